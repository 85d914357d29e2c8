/*
 * Shows the pieces that can be composed, one row per stack, with the number of copies owned and
 * the number already placed in slots. The list picks the stacks by grade and level and rebuilds
 * its rows each time. The popup raises a row's count when it places a copy, and `SubSelectItem`
 * lowers it when a slot is emptied.
 */
#include "screens/campsite/inventory/UIEquipComposeList.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerTypes.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/CampsiteViews.h"
#include "ui/RUITools.h"
#include "ui/lists/UIListItemBase.h"

using namespace RUITools;

QUORVI_COMPONENT(UIEquipComposeItem);

void UIEquipComposeItem::Describe(engine::Fields& fields) {
    UIItem::Describe(fields);
    fields.Add("m_progressCount", m_progressCount);
    fields.Add("m_spriteSelectCount", m_spriteSelectCount);
    fields.Add("m_labelSelectCount", m_labelSelectCount);
}

// The target comes from grade and level and must be set before `SetItemCount`, which draws the
// owned copies against it.
void UIEquipComposeItem::SetInfo(std::shared_ptr<ItemInfo> itemInfo) {
    UIItem::SetInfo(itemInfo);
    if (!itemInfo) return;
    m_nItemTargetCount = CopiesForEnchant(itemInfo->GetEquipGrade(), itemInfo->GetItemLevel());
    SetItemCount(itemInfo->GetItemCount());
}

void UIEquipComposeItem::SetItemCount(double dCount, bool, bool) {
    ShowCopies(m_labelItemCount, m_progressCount, dCount, m_nItemTargetCount, "0");
}

void UIEquipComposeItem::UpdateSelectCount(int nCount) {
    // Never goes below zero, so giving back one copy too many leaves the count at 0.
    m_nSelectCount = std::max(0, nCount);
    // The badge is faded out by its alpha when nothing is chosen.
    m_spriteSelectCount->SetAlpha(m_nSelectCount > 0 ? 1 : 0);
    SetLabelText(m_labelSelectCount, m_nSelectCount);
}

QUORVI_COMPONENT(UIEquipComposeList);

void UIEquipComposeList::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_objEmpty", m_objEmpty);
}

// Only equipment of exactly this grade, with at least one copy and at or above the minimum level,
// gets a row. With a minimum of 10, a level 10 piece is listed and a level 9 piece is not.
void UIEquipComposeList::UpdateList(const PlayerGameInfo& gameInfo, EQUIP_GRADE eSortType, int nMinLevel) {
    ItemList pieces;
    std::ranges::copy_if(gameInfo.m_listItems, std::back_inserter(pieces), [&](const auto& item) {
        return item->GetItemType() == IT_EQUIP && item->GetEquipGrade() == eSortType && item->GetItemCount() > 0 &&
               item->GetItemLevel() >= nMinLevel;
    });
    FillAll<UIEquipComposeItem>(pieces.size(), [&](UIEquipComposeItem& row, int i) {
        row.GetNode().SetName(engine::ToText(pieces[i]->GetItemIndex()));
        // Rows may have served another item before, so the chosen count is reset for each.
        row.InitSelectCount();
        row.SetInfo(pieces[i]);
    });
    SetActive(m_objEmpty, pieces.empty());
    InitScrollView();
}

// Finds the row by the identity of the shared item, not by its index, and stops at the first
// match. If no row holds the item, nothing changes.
void UIEquipComposeList::SubSelectItem(const std::shared_ptr<ItemInfo>& item) {
    for (UIListItemBase* row : m_listItem)
        if (auto* piece = static_cast<UIEquipComposeItem*>(row); piece->GetItemInfo() == item)
            return piece->DelSelectCount();
}

// The base class may select no row, and then no event is sent. Otherwise the event passes the row
// on to the listener, which is the popup's `SelectEquipComposeItem`.
UIListItemBase* UIEquipComposeList::SelectItemByIndex(int nIndex) {
    auto* row = static_cast<UIItem*>(UIListBase::SelectItemByIndex(nIndex));
    if (row) OnSelectItemEvent(row);
    return row;
}
