/*
 * Runs the lobby's key counter and its row of chest slots. The slots are created once, then
 * matched to the player's chests by slot number, and their taps are passed on to the screen's own
 * listeners. Opening a chest refills the slots as soon as the listener returns, while unlocking
 * refills them from a done callback.
 */
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "player/economy/ContentsManager.h"
#include "player/items/GoodsItemInfo.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/rumble/UIBossRumble.h"
#include "screens/campsite/rumble/UIBossRumbleBuyKey.h"
#include "screens/campsite/rumble/UIBossRumbleCoolTimeRewardItem.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/UIFuntion.h"

// Null without player data, or when the key goods are not a ChargeItemInfo; OnFrame then leaves
// the labels as they are.
std::shared_ptr<ChargeItemInfo> UIBossRumble::GetKeys() const {
    return m_getPlayerGameInfo
               ? std::dynamic_pointer_cast<ChargeItemInfo>(m_getPlayerGameInfo->GetItemGoods(GT_NOMAL_KEY))
               : nullptr;
}

void UIBossRumble::OnFrame() {
    if (const auto keys = GetKeys()) ShowKeyStock(m_labelNormalKeyCount, m_labelNormalKeyChargeRemainTime, *keys);
}

void UIBossRumble::OnOpenChargeNormalKey() {
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBossRumbleBuyKey>(UI_BOSSRUMBLEBUYKEY);
    if (!popup) return;
    popup->SetEvent({ContentsManager::Instance(), &ContentsManager::OnShopItemBuy},
                    {ContentsManager::Instance(), &ContentsManager::OnCheckGoods});
    popup->SetInfo(GetKeys());
}

void UIBossRumble::CreateRewardItemList() {
    constexpr int kSlotCount = 4, kSlotWidth = 174;
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Node& node = *UIFuntion::CreateUIObject("UI_CoolTimeRewardItem", m_transSlot);
        node.SetName(engine::Format("Chest{0}", i + 1));
        // The four slots stand at x = 0, 174, 348 and 522.
        node.SetLocalPosition({i * kSlotWidth, 0, 0});
        const auto& slot = m_listRewardItem.emplace_back(node.Get<UIBossRumbleCoolTimeRewardItem>());
        slot->OnCoolTimeRewardUnlockEvent = {this, &UIBossRumble::OnCoolTimeRewardUnlock};
        slot->OnCoolTimeRewardOpenImmedialtyEvent = {this, &UIBossRumble::OnImmediatelyCoolTimeRewardItem};
        slot->OnCoolTimeRewardEvent = {this, &UIBossRumble::OnCoolTimeRewardItem};
    }
}

void UIBossRumble::SetCoolTimeRewardInfo() {
    if (m_listRewardItem.empty()) CreateRewardItemList();
    // A chest that cannot be shown can never be opened, so it must not hold up the others.
    bool bUnlocking = false;
    // Slot numbers in the player's data start at 1, so the first list entry asks for slot 1.
    for (int nSlot = 1; const auto& slot : m_listRewardItem) {
        slot->SetInfo(FindShared(m_getPlayerGameInfo->GetBossRumbleOpenCoolTimeRewardItem(), nSlot++,
                                 &COpenCoolTimeItemInfo::m_nSlot));
        // A chest whose wait is over still counts while its start flag is set, as the time left is
        // not looked at here.
        bUnlocking |= slot->GetChest() && slot->GetChest()->m_bOpenStart;
    }
    // This needs a second pass: if only the last chest is unlocking, the first slot must hear of
    // it too. The unlocking chest's own slot is also marked.
    for (const auto& slot : m_listRewardItem) slot->m_bAnotherOpened = bUnlocking;
}

void UIBossRumble::OnCoolTimeRewardUnlock(UIBossRumbleCoolTimeRewardItem* slot) {
    OnCoolTimeRewardUnlockEvent(slot->GetChest(), {this, &UIBossRumble::OnCoolTimeRewardUnlockDone});
}

void UIBossRumble::OnCoolTimeRewardUnlockDone(const std::shared_ptr<COpenCoolTimeItemInfo>& chest) {
    SetCoolTimeRewardInfo();
    // Refilling comes first so that GetChest is current; the effect then plays on the slot that
    // holds this very object.
    for (const auto& slot : m_listRewardItem)
        if (slot->GetChest() == chest) slot->ShowUnlockEffect();
}

void UIBossRumble::OnImmediatelyCoolTimeRewardItem(UIBossRumbleCoolTimeRewardItem* slot) {
    // The price is the one the slot worked out on its last update.
    OnCoolTimeRewardOpenImmedialtyEvent(slot->GetChest(), slot->m_nTimeCost);
    SetCoolTimeRewardInfo();
}

void UIBossRumble::OnCoolTimeRewardItem(UIBossRumbleCoolTimeRewardItem* slot) {
    OnCoolTimeRewardEvent(slot->GetChest());
    SetCoolTimeRewardInfo();
}
