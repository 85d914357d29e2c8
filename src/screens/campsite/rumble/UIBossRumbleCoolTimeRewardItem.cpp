/*
 * Shows one chest slot as empty, locked, waiting or ready, and turns a tap into an action. SetInfo
 * sets the chest, and OnFrame derives the state and the price from it on each frame. A tap takes a
 * ready chest at once and otherwise opens the popup of choices, whose answers come back here and
 * mostly go on to the lobby with this slot as the argument.
 */
#include "screens/campsite/rumble/UIBossRumbleCoolTimeRewardItem.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/effects/EffectManager.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/rumble/UIBossRumbleCoolTimeReward.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

QUORVI_COMPONENT(UIBossRumbleCoolTimeRewardItem);

void UIBossRumbleCoolTimeRewardItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelCoolTime", m_labelCoolTime);
    fields.Add("m_labelStopWatch", m_labelStopWatch);
    fields.Add("m_labelBottom", m_labelBottom);
    fields.Add("m_labelCostImmediately", m_labelCostImmediately);
    fields.Add("m_objOpen", m_objOpen);
    fields.Add("m_objLock", m_objLock);
    fields.Add("m_objOpenImmediately", m_objOpenImmediately);
    fields.Operation("OnClickReward", &UIBossRumbleCoolTimeRewardItem::OnClickReward);
}

void UIBossRumbleCoolTimeRewardItem::SetInfo(std::shared_ptr<COpenCoolTimeItemInfo> chest) {
    m_dataRewardItem = chest ? CorvaneDataManager::Row<rtDataRandomBox>(chest->m_nDataIndex) : nullptr;
    // Chest and box are set or cleared together, so the rest of the class tests only the chest
    // before it uses both.
    m_CoolTimeItemInfo = m_dataRewardItem ? std::move(chest) : nullptr;
    SetActive(m_labelBottom, !m_dataRewardItem);
    SetActive(m_spriteIcon, m_dataRewardItem != nullptr);
    UIFuntion::ShowItemIcon(m_spriteIcon, m_dataRewardItem);
    // Updating now keeps a tap before the next frame from acting on the previous chest's state and
    // price.
    OnFrame();
}

void UIBossRumbleCoolTimeRewardItem::OnFrame() {
    // An empty slot gets the default wait, which is not openable and costs 0, so all the state
    // markers below go off.
    const ChestWait wait = m_CoolTimeItemInfo ? ChestWait::Of(*m_CoolTimeItemInfo, *m_dataRewardItem) : ChestWait();
    const bool bLocked = m_CoolTimeItemInfo && !m_CoolTimeItemInfo->m_bOpenStart;
    // At most one of locked, waiting and ready holds: an unstarted chest is locked, and a started
    // one waits until its time has run out.
    const bool bWaiting = m_CoolTimeItemInfo && !bLocked && !wait.m_bOpenAble;
    m_bOpenAble = wait.m_bOpenAble;
    m_nTimeCost = wait.m_nTimeCost;
    SetActive(m_objLock, bLocked);
    SetActive(m_labelCoolTime, bLocked);
    SetActive(m_labelStopWatch, bWaiting);
    SetActive(m_objOpenImmediately, bWaiting);
    SetActive(m_objOpen, m_bOpenAble);
    if (!bLocked && !bWaiting) return;
    // A locked chest shows the whole wait ahead of it, a waiting one the time left.
    SetLabelText(bLocked ? m_labelCoolTime : m_labelStopWatch, ClockText(wait.m_remainTime));
    SetLabelText(m_labelCostImmediately, m_nTimeCost);
}

void UIBossRumbleCoolTimeRewardItem::ShowUnlockEffect() {
    EffectManager::AddEffectInPool("FX_UI_bossrumble_box", &m_spriteIcon->GetNode());
}

void UIBossRumbleCoolTimeRewardItem::OnClickReward() {
    if (!m_CoolTimeItemInfo) return;
    if (m_bOpenAble) return OnCoolTimeRewardEvent(this);
    if (auto* popup =
            PopUpManager::Instance()->OpenPopUpUI<UIBossRumbleCoolTimeRewardCheck>(UI_BOSSRUMBLECOOLTIMEREWARDCHECK)) {
        popup->SetEvent({this, &UIBossRumbleCoolTimeRewardItem::OnCoolTimeRewardUnlock},
                        {this, &UIBossRumbleCoolTimeRewardItem::OnCoolTimeRewardOpenImmediately},
                        {this, &UIBossRumbleCoolTimeRewardItem::OnCoolTimeRewardADSFinish},
                        {this, &UIBossRumbleCoolTimeRewardItem::OnRewardOpend});
        // The flag is handed over as it stands when the popup opens; the popup does not follow
        // later changes to it.
        popup->SetInfo(m_CoolTimeItemInfo, m_dataRewardItem, m_bAnotherOpened);
    }
}

void UIBossRumbleCoolTimeRewardItem::OnCoolTimeRewardUnlock() {
    // The chest is tested again, since the slot may have been refilled while the popup was open.
    if (m_CoolTimeItemInfo) OnCoolTimeRewardUnlockEvent(this);
}

void UIBossRumbleCoolTimeRewardItem::OnCoolTimeRewardOpenImmediately() {
    if (m_CoolTimeItemInfo) OnCoolTimeRewardOpenImmedialtyEvent(this);
}

// The popup has already raised the chest's video count, so only saving is left; OnFrame picks up
// the shorter wait by itself.
void UIBossRumbleCoolTimeRewardItem::OnCoolTimeRewardADSFinish() { PlayerGameInfo::Instance()->SaveData(); }

void UIBossRumbleCoolTimeRewardItem::OnRewardOpend() {
    // The popup shows its open button only for a started chest whose wait is over; the start is
    // tested again in case the slot holds another chest by now.
    if (m_CoolTimeItemInfo && m_CoolTimeItemInfo->m_bOpenStart) OnCoolTimeRewardEvent(this);
}
