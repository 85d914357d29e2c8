/*
 * Draws one equipment slot in one of three states: an owned item, a greyed row for a piece not
 * owned, or empty. Show is the usual way in and picks between the first two. The states share the
 * same marks, so each path sets them in an order where the later call wins, and the count shown
 * always relies on a target worked out beforehand from grade and level.
 */
#include "screens/campsite/inventory/UIInventoryItem.h"

#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ProgressBar.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemInfo.h"
#include "presentation/effects/EffectManager.h"
#include "screens/campsite/CampsiteViews.h"
#include "ui/RUITools.h"

using namespace RUITools;

QUORVI_COMPONENT(UIInventoryItem);

void UIInventoryItem::Describe(engine::Fields& fields) {
    UIItem::Describe(fields);
    fields.Add("m_objEquiped", m_objEquiped);
    fields.Add("m_objSelectEquiped", m_objSelectEquiped);
    fields.Add("m_objNew", m_objNew);
    fields.Add("m_objEquipDisable", m_objEquipDisable);
    fields.Add("m_objAbilityUp", m_objAbilityUp);
    fields.Add("m_progressCount", m_progressCount);
    fields.Operation("OnClickShowDetailInfo", &UIInventoryItem::OnClickShowDetailInfo);
    fields.Operation("OnClickEquip", &UIInventoryItem::OnClickEquip);
}

void UIInventoryItem::Init(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
                           CorvaneEventListenerUIInventoryItemParam showDetailInfoEvent) {
    OnEquipItemEvent = std::move(equipItemEvent);
    OnShowDetailInfoEvent = std::move(showDetailInfoEvent);
}

void UIInventoryItem::SetInfo(std::shared_ptr<ItemInfo> itemInfo) {
    UIItem::SetInfo(itemInfo);
    // With a null item only the base class is updated; Show follows up with SetData to draw the
    // grey row.
    if (!itemInfo) return;
    SetActive(m_objEquipDisable, false);
    // The target must be set before the count, because SetItemCount draws the count against it.
    SetItemTargetCount(itemInfo->GetEquipGrade(), itemInfo->GetItemLevel());
    SetItemCount(itemInfo->GetItemCount());
    CheckAbilityUp();
}

void UIInventoryItem::SetData(const rtDataItem* itemData) {
    UIItem::SetData(itemData);
    SetActive(m_objNew, false);
    m_ItemData = itemData;
    if (!itemData) return;
    // ShowEquiped(false) also clears m_objEquipDisable, so the grey has to be switched on after
    // it, not before.
    ShowEquiped(false);
    SetActive(m_objEquipDisable, true);
    // A piece not owned counts as level 1 with 0 copies, so the bar shows what the first enchant
    // would take.
    if (const auto* equip = dynamic_cast<const rtDataEquip*>(itemData)) SetItemTargetCount(equip->m_Grade, 1);
    SetItemCount(0);
    NonSelectItem();
}

// Worn state is applied after SetInfo, which clears the disable mark that a worn piece needs. The
// new mark comes last because SetData switches it off.
void UIInventoryItem::Show(std::shared_ptr<ItemInfo> itemInfo, const rtDataItem* itemData) {
    SetInfo(itemInfo);
    itemInfo ? ShowEquiped(itemInfo->GetEquiped()) : SetData(itemData);
    ShowExist(itemInfo != nullptr);
    ShowNewGetItem();
}

void UIInventoryItem::EmptySlot() {
    UIItem::EmptySlot();
    ShowEquiped(false);
    SetAbilityUp(false);
    SetActive(m_objNew, false);
    SetActive(m_objEquipDisable, true);
}

// Both flags are ignored here: equipment shows its copies against the target, whatever the caller
// asks for.
void UIInventoryItem::SetItemCount(double dCount, bool, bool) {
    ShowCopies(m_labelItemCount, m_progressCount, dCount, m_nItemTargetCount, "MAX");
}

void UIInventoryItem::SetItemTargetCount(EQUIP_GRADE eGrade, int nLevel) {
    m_nItemTargetCount = CopiesForEnchant(eGrade, nLevel);
}

void UIInventoryItem::CheckAbilityUp() {
    // An empty slot or an item that is not equipment casts to null and gets no mark.
    const auto* equip = dynamic_cast<const EquipItemInfo*>(m_ItemInfo.get());
    SetAbilityUp(equip && equip->HasNextEnchantLevel() && equip->GetRateEnchantCount() >= 1);
}

void UIInventoryItem::SetAbilityUp(bool bUp) { SetActive(m_objAbilityUp, bUp); }

void UIInventoryItem::ShowEquiped(bool bEquiped) {
    // The disable mark is lit for a worn piece too, not only for one that is not owned.
    for (engine::Node* mark : {m_objEquiped, m_objSelectEquiped, m_objEquipDisable}) SetActive(mark, bEquiped);
}

void UIInventoryItem::ShowNewGetItem() { SetActive(m_objNew, m_ItemInfo && m_ItemInfo->GetNewItem()); }

// Clears the flag on the item itself, so the mark stays off when the slot is drawn again.
void UIInventoryItem::HideNewGetItem() {
    if (m_ItemInfo) m_ItemInfo->SetNewGetItem(false);
    ShowNewGetItem();
}

EQUIP_DETAIL_TYPE UIInventoryItem::GetEquipDeatilType() const {
    const auto* equip = dynamic_cast<const rtDataEquip*>(m_ItemData);
    return equip ? equip->m_equipDetailType : EDT_NONE;
}

void UIInventoryItem::ShowEnchantEffect() { EffectManager::AddEffectInPool("FX_UI_armor_enchant", &m_Icon->GetNode()); }
