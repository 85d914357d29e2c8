/*
 * Fills a grid with the equipment of one slot, the owned pieces first and the others under them. A
 * tab change sets the tab and runs through UpdateInventory to UpdateList, which sorts the rows,
 * places the pieces, sizes the drag area and hides the slots left over. Slots are reused by index
 * from one build to the next, so the index runs on across both groups. SetItemData has to come
 * before UpdateInventory, which does nothing without a player, and Init before the first build,
 * because a slot is handed its listeners only when it is made.
 */
#include "screens/campsite/inventory/UIInventoryItemList.h"

#include "data/records/rtDataItem.h"
#include "engine/collision/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/lists/UIListItemBase.h"

using namespace RUITools;

QUORVI_COMPONENT(UIInventoryItemList);

void UIInventoryItemList::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_objEmpty", m_objEmpty);
    fields.Add("m_colDrag", m_colDrag);
}

void UIInventoryItemList::Init(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
                               CorvaneEventListenerUIInventoryItemParam showDetailInfoEvent,
                               CorvaneEventListenerUIInventoryItemParam selectItemEvent) {
    OnEquipItemEvent = std::move(equipItemEvent);
    OnShowDetailInfoEvent = std::move(showDetailInfoEvent);
    OnSelectItemEvent = std::move(selectItemEvent);
}

void UIInventoryItemList::SetInventorySort(UIInventoryTabType eTabType) {
    m_curTabType = eTabType;
    UpdateInventory();
}

void UIInventoryItemList::UpdateInventory() {
    if (!m_getPlayerGameInfo) return;
    // Has to run while the slots still hold the pieces of the last build; after UpdateList it
    // would take the marks off the new ones.
    DeActiveNewIcon();
    UpdateList();
    if (m_ScrollView->IsEnabled()) InitScrollView();
}

void UIInventoryItemList::RefreshItemInfo(bool bAllRefresh) {
    if (bAllRefresh) return UpdateInventory();
    // The index is -1 after each build, so a null slot has to be expected here.
    if (UIInventoryItem* slot = GetSlot(m_nSelectItemIndex)) slot->RefreshInfo();
}

void UIInventoryItemList::DeActiveNewIcon() {
    for (int i = 0; i < GetItemCount(); ++i) GetSlot(i)->HideNewGetItem();
}

bool UIInventoryItemList::CollectEquipment() {
    m_listHaveEquip.clear();
    m_listNotHaveEquip.clear();
    const auto* rows = m_getPlayerGameInfo->m_dicInventoryEquipItemInfo.Find(SlotOfTab(m_curTabType));
    // Both lists are empty by now, so a slot without rows keeps no pieces of the tab before it.
    if (!rows) return false;
    for (const rtDataEquip* row : *rows) {
        auto item = m_getPlayerGameInfo->GetItem(row->Index);
        // A piece without an item in the player's data keeps only its table row, which is all
        // there is to show of it.
        item ? m_listHaveEquip.push_back(std::move(item)) : m_listNotHaveEquip.push_back(row);
    }
    return true;
}

// `y` is 0 or below. With pieces 100 high and the last row at -215, the area is 315 high around
// -107.5, so it reaches from 50 to -265, half a piece past the first and the last row.
void UIInventoryItemList::SizeDragArea(int y) {
    constexpr float kDragWidth = 720;
    if (!m_ScrollViewItems) return;
    if (!m_colDrag) m_colDrag = &m_ScrollViewItems->Add<engine::BoxCollider>();
    // The pieces' parent stands left of the view's centre; the area is centred on the view.
    m_colDrag->SetSize({kDragWidth, static_cast<float>(m_nItemHeight - y), 1});
    m_colDrag->SetCenter({-m_ScrollViewItems->LocalPosition().x, y * 0.5f, 0});
}

void UIInventoryItemList::UpdateList() {
    constexpr int kGroupGap = 15;
    int nIndex = 0, x = 0, y = 0;
    if (CollectEquipment()) {
        for (const auto& item : m_listHaveEquip) SetListEquipItem(item, nullptr, nIndex, x, y);
        // An x above 0 means that the last owned row is only partly filled, so y has to step past
        // it: from -100 to -215 with pieces 100 high. With no owned pieces x is still 0 and the
        // second group starts at the top.
        if (std::exchange(x, 0) > 0) y -= m_nItemHeight + kGroupGap;
        for (const rtDataEquip* row : m_listNotHaveEquip) SetListEquipItem(nullptr, row, nIndex, x, y);
        SizeDragArea(y);
    }
    // When the slot has no rows the index is still 0, which hides every piece and shows the empty
    // note.
    HideSlotsFrom(nIndex);
}

void UIInventoryItemList::HideSlotsFrom(int nIndex) {
    SetActive(m_objEmpty, nIndex == 0);
    for (; nIndex < GetItemCount(); ++nIndex) SetActive(GetSlot(nIndex), false);
    // The same index may stand for another piece after a build, so the selection cannot be kept.
    m_nSelectItemIndex = -1;
}

// The caller gives either an item or a row and passes null for the other. CreateItem gets all
// three counters itself, so `nIndex` is counted up by hand only where a slot is reused.
UIInventoryItem* UIInventoryItemList::SetListEquipItem(std::shared_ptr<ItemInfo> item, const rtDataEquip* row,
                                                       int& nIndex, int& x, int& y) {
    UIInventoryItem* slot = GetSlot(nIndex);
    if (slot) {
        SetActive(slot, true);
        RePosition(slot, x, y);
        ++nIndex;
    } else {
        slot = static_cast<UIInventoryItem*>(CreateItem({}, nIndex, x, y));
        slot->Init(OnEquipItemEvent, OnShowDetailInfoEvent);
    }
    // Show comes before the naming, which reads the index back from the data that the slot holds.
    slot->Show(std::move(item), row);
    slot->GetNode().SetName(engine::ToText(slot->GetItemData()->Index));
    return slot;
}

UIListItemBase* UIInventoryItemList::SelectItemByIndex(int nIndex) {
    const bool bLetGo = GetSlot(nIndex) && GetSlot(nIndex)->IsSelectItem();
    auto* slot = static_cast<UIInventoryItem*>(UIListBase::SelectItemByIndex(bLetGo ? -1 : nIndex));
    if (slot) {
        // Rounds up to whole lines: with 4 pieces a line, 8 pieces take 2 lines and 9 take 3. The
        // cast comes before the subtraction because an unsigned 0 - 1 would wrap to a huge count.
        const auto linesOf = [this](size_t nCount) { return (static_cast<int>(nCount) - 1) / m_nHorizontalCount + 1; };
        // The piece's line counts from 1. At y = -215 with pieces 100 high it is 215 / 100 + 1 =
        // 3, as the division drops the gap between the groups.
        VelmorFuntion::AutoScroll(m_ScrollView->GetNode(), *m_ScrollView->GetPanel(), m_nItemHeight,
                                  static_cast<int>(-slot->GetLocalPosition().y) / m_nItemHeight + 1,
                                  linesOf(m_listHaveEquip.size()) + linesOf(m_listNotHaveEquip.size()), 100);
    } else {
        m_ScrollView->RestrictWithinBounds(false);
    }
    // Also called with null when the piece was let go, so the listener has to expect that.
    OnSelectItemEvent(slot);
    return slot;
}
