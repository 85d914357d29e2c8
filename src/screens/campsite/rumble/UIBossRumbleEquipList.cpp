/*
 * Lists the owned equipment whose grade the rumble's limit record allows, and on the UITT_OTHER
 * tab puts two fixed rows selling potions and holy bullets in its place. SetEvent and SetInfo have
 * to come before UpdateList, which returns at once while the limit is null. UpdateList ends in
 * ShowOtherItems, which makes the two rows when that tab is first shown and hands them their
 * offers again at each later update. Taps and purchases go out through the two listeners.
 */
#include "screens/campsite/rumble/UIBossRumbleEquipList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "data/records/rtDataStage.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Panel.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/GameItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/lists/UIListItemBase.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

constexpr int kPotionOffer = 9000, kHolyBulletOffer = 9001;

}  // namespace

QUORVI_COMPONENT(UIBossRumbleOtherItem);

void UIBossRumbleOtherItem::SetOffer(const rtDataShop* shopData, std::shared_ptr<GameItemInfo> gameItem,
                                     double dMaxCount, CorvaneEventListeneItemBuyCountParam buyEvent) {
    // The item is copied into SetInfo first and moved into the member afterwards; the other way
    // round, SetInfo would get an empty pointer. SetLocalize comes last because it prints
    // m_dMaxCount.
    SetInfo(shopData, gameItem);
    m_getGameItemInfo = std::move(gameItem);
    m_dMaxCount = dMaxCount;
    OnItemBuyEvent = std::move(buyEvent);
    SetLocalize();
}

void UIBossRumbleOtherItem::SetLocalize() {
    if (m_rtShopData) m_labelName->SetKey(m_rtShopData->m_strName);
    SetBuyCount();
    SetLabelText(m_labelDescription, ToLocalize("$strKey_UI_BossRumble_Item_MaxHave", m_dMaxCount));
}

void UIBossRumbleOtherItem::OnClickBuy() {
    if (!m_bBuyEnable) return;
    OnItemBuyEvent(m_getGameItemInfo->GetGameItemType(), 1);
    ShowBuyEffect();
}

// Tested on each frame, so the row follows the gem balance by itself: a cost of 30 is enabled at
// 30 gems and disabled at 29.
void UIBossRumbleOtherItem::OnFrame() {
    ShowStock();
    SetEnable(m_rtShopData && m_getGameItemInfo && m_dCost <= PlayerGameInfo::Instance()->GetGem());
}

QUORVI_COMPONENT(UIBossRumbleEquipList);

void UIBossRumbleEquipList::Describe(engine::Fields& fields) {
    UIInventoryItemList::Describe(fields);
    fields.Add("m_prefabsOtherItem", m_prefabsOtherItem);
}

void UIBossRumbleEquipList::SetEvent(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
                                     CorvaneEventListeneItemBuyCountParam buyItemEvent) {
    OnEquipItemEvent = std::move(equipItemEvent);
    OnBuyItemEvent = std::move(buyItemEvent);
}

void UIBossRumbleEquipList::SetInfo(PlayerGameInfo* gameInfo, const rtDataLimitUnitAbility* limit) {
    SetItemData(gameInfo);
    m_limitUnitAbilityData = limit;
}

UIListItemBase* UIBossRumbleEquipList::SelectItemByIndex(int nIndex) {
    UIInventoryItem* slot = GetSlot(nIndex);
    if (slot) OnEquipItemEvent(slot);
    return slot;
}

void UIBossRumbleEquipList::UpdateList() {
    if (!m_limitUnitAbilityData) return;
    const rtDataLimitUnitAbility& limit = *m_limitUnitAbilityData;
    // Both the result of Find and the entry it points to may be null, so both are tested below
    // before the item indexes are compared.
    const auto* worn = m_getPlayerGameInfo->GetBossRumbleEquipItemInfo()->Find(SlotOfTab(m_curTabType));
    CollectEquipment();
    int nIndex = 0, x = 0, y = 0;
    for (const auto& item : m_listHaveEquip) {
        // With m_EquipGradeApply the grade is a ceiling, without it an exact match: for
        // m_EquipGrade 3, grades 1 to 3 pass in the first case and only 3 in the second. A skipped
        // piece does not reach SetListEquipItem, so it takes no slot.
        if (limit.m_EquipGradeApply ? item->GetEquipGrade() > limit.m_EquipGrade
                                    : item->GetEquipGrade() != limit.m_EquipGrade)
            continue;
        UIInventoryItem* slot = SetListEquipItem(item, nullptr, nIndex, x, y);
        slot->SetAbilityUp(false);
        slot->ShowEquiped(worn && *worn && (*worn)->GetItemIndex() == item->GetItemIndex());
    }
    HideSlotsFrom(nIndex);
    ShowOtherItems(m_curTabType == UITT_OTHER);
}

void UIBossRumbleEquipList::ShowOtherItems(bool bShow) {
    m_ScrollView->SetEnabled(!bShow);
    for (const auto& row : m_listOtherItem) SetActive(row, bShow);
    if (!bShow) return;
    SetActive(m_objEmpty, false);
    m_ScrollView->GetPanel()->MoveContent(m_ScrollView->GetPanel()->ClipOffset());
    for (const auto& [name, y] : {std::pair{"Potions", 68}, {"HolyBullets", -46}}) {
        // The rows are made once and then reused. The order of the pairs makes index 0 the potions
        // and index 1 the holy bullets, which the SetOffer calls below count on.
        if (m_listOtherItem.size() == 2) break;
        m_listOtherItem.emplace_back(&engine::Instantiate(*m_prefabsOtherItem, &m_ScrollView->GetNode()));
        m_listOtherItem.back()->GetNode().SetName(name);
        m_listOtherItem.back()->GetNode().SetLocalPosition({0, y, 0});
    }
    m_listOtherItem[0]->SetOffer(CorvaneDataManager::Row<rtDataShop>(kPotionOffer),
                                 m_getPlayerGameInfo->GetPotionItem(), m_limitUnitAbilityData->m_PosionMaxCount,
                                 OnBuyItemEvent);
    m_listOtherItem[1]->SetOffer(CorvaneDataManager::Row<rtDataShop>(kHolyBulletOffer),
                                 m_getPlayerGameInfo->GetHolyBulletItem(),
                                 m_limitUnitAbilityData->m_HollyBulletMaxCount, OnBuyItemEvent);
}
