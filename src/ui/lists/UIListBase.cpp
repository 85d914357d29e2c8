/*
 * Lays out rows, tracks the selected one and reuses a small window of rows for long lists.
 * ShowRows and RefreshRows call UpdateDragList, whose override is expected to call FillWindow;
 * that has PlaceWindow move, create or hide rows before they are filled. While the list moves,
 * OnLateFrame takes the same path with the first row in view. In such a list GetItem and the
 * selection go by slot in the window, not by data row.
 */
#include "ui/lists/UIListBase.h"

#include <algorithm>

using engine::Movement;

QUORVI_COMPONENT(UIListBase);

namespace {

/// Rows of the window beyond those that fit the view.
constexpr int kSpareRows = 3;

}  // namespace

void UIListBase::Describe(engine::Fields& fields) {
    fields.Add("m_ListBox", m_ListBox);
    fields.Add("m_ScrollView", m_ScrollView);
    fields.Add("m_ScrollViewItems", m_ScrollViewItems);
    fields.Add("m_ItemTemplate", m_ItemTemplate);
    fields.Add("m_SelectItemLabel", m_SelectItemLabel);
    fields.Add("m_nItemHeight", m_nItemHeight);
    fields.Add("m_nItemWidth", m_nItemWidth);
    fields.Add("m_nHorizontalCount", m_nHorizontalCount);
    fields.Add("m_nVerticalCount", m_nVerticalCount);
    fields.Operation("ShowHideListBox", &UIListBase::ShowHideListBox);
}

void UIListBase::Init() {
    ShowListBox(false);
    if (!m_ScrollView) return;
    // The flag stays set from the start of the drag until the view stops, so the window also
    // follows the glide after release.
    m_ScrollView->OnDragStarted = {this, [this] { m_bDrag = true; }};
    m_ScrollView->OnStoppedMoving = {this, [this] {
                                         m_bDrag = false;
                                         // Hiding a list that glides stops it too, which is no time to make rows.
                                         m_bSettled = true;
                                     }};
    // A clip 410 high with rows of 40 gives 10 whole rows and 3 spare, 13 in all. The height must
    // not be zero.
    m_nShowFullCount = static_cast<int>(m_ScrollView->GetPanel()->FinalClipRegion().w / m_nItemHeight) + kSpareRows;
}

Movement UIListBase::GetScrollViewMovement() const {
    return m_ScrollView ? m_ScrollView->GetMovement() : Movement::Custom;
}

// Advances by one cell. In a vertical list of two columns, 100 wide, x goes 0, 100, then back to 0
// with y one height lower. In a horizontal list an m_nVerticalCount of 0 works like 1. With other
// movements the position stays put.
void UIListBase::CalNextItemPosition(int& x, int& y, int nWidth, int nHeight, int) {
    if (IsVertical()) {
        x += nWidth;
        if (x < nWidth * m_nHorizontalCount) return;
        x = 0;
        y -= nHeight;
    } else if (GetScrollViewMovement() == Movement::Horizontal) {
        y -= nHeight;
        if (y > -nHeight * m_nVerticalCount) return;
        y = 0;
        x += nWidth;
    }
}

UIListItemBase* UIListBase::CreateItem(std::string_view strName, int& nIndex, int& x, int& y) {
    return CreateItem(m_ItemTemplate, strName, nIndex, x, y, m_nItemWidth, m_nItemHeight);
}

UIListItemBase* UIListBase::CreateItem(const engine::Node* source, std::string_view strName, int& nIndex, int& x,
                                       int& y, int nWidth, int nHeight) {
    // Leaves before the index and position advance, so a failed creation uses up no cell.
    if (!source || !source->Get<UIListItemBase>()) return nullptr;
    engine::Node& node = engine::Instantiate(*source, m_ScrollViewItems);
    node.SetLocalPose({x, y, 0}, engine::kNoRotation, engine::Vec3(1));
    node.SetActive(true);
    auto* row = node.Get<UIListItemBase>();
    row->SetInfo(nIndex++, strName, {this, &UIListBase::SelectItemByIndex}, {this, &UIListBase::SelectItem});
    row->NonSelectItem();
    m_listItem.emplace_back(row);
    CalNextItemPosition(x, y, nWidth, nHeight, nIndex);
    return row;
}

void UIListBase::RePosition(UIListItemBase* row, int& x, int& y) {
    if (!row) return;
    if (const engine::Vec3 position(x, y, 0); position != row->GetLocalPosition()) row->SetLocalPosition(position);
    CalNextItemPosition(x, y, m_nItemWidth, m_nItemHeight, row->m_Index + 1);
}

void UIListBase::RePosition() {
    int nIndex = 0, x = 0, y = 0;
    for (UIListItemBase* row : m_listItem) {
        if (row) row->m_Index = nIndex++;
        RePosition(row, x, y);
    }
}

UIListItemBase* UIListBase::GetItem(int nIndex) {
    for (UIListItemBase* row : m_listItem)
        if (row && row->m_Index == nIndex) return row;
    return nullptr;
}

// The old row is cleared before the new one is set, so choosing the same row again leaves it
// selected. An unknown index stores -1 and empties the label.
UIListItemBase* UIListBase::SelectItemByIndex(int nIndex) {
    if (UIListItemBase* previous = GetItem(m_nSelectItemIndex)) previous->NonSelectItem();
    UIListItemBase* row = GetItem(nIndex);
    m_nSelectItemIndex = row ? nIndex : -1;
    if (row) row->SelectItem();
    RUITools::SetLabelText(m_SelectItemLabel, row && row->m_NameLabel ? row->m_NameLabel->Text() : std::string());
    return row;
}

void UIListBase::AllDelItem() {
    for (UIListItemBase* row : std::exchange(m_listItem, {})) {
        if (!row) continue;
        // It lives to the end of the frame, and must not count as content of the list that is built next.
        row->GetNode().SetActive(false);
        row->GetNode().Destroy();
    }
}

void UIListBase::OnLanguageChange() {
    for (UIListItemBase* row : m_listItem)
        if (row) row->OnLanguageChange();
}

void UIListBase::SetScrollViewBounds(UIScrollViewOptimize* scrollViewOptimize, int nListFullCount) {
    if (!scrollViewOptimize) return;
    const engine::Vec4 region = scrollViewOptimize->GetPanel()->BaseClipRegion();
    if (IsVertical()) {
        const auto fLength = static_cast<float>(nListFullCount * m_nItemHeight);
        // Keeps the content's top edge on the clip's top edge. With a clip centred on 0 and 400
        // high, 20 rows of 40 make 800: the centre is -200 and the top -200 + 400 = 200, the same
        // as the clip's.
        scrollViewOptimize->SetBounds({0, region.y + (region.w - fLength) / 2, 0}, {region.z, fLength, 0});
    } else {
        const auto fLength = static_cast<float>(nListFullCount * m_nItemWidth);
        scrollViewOptimize->SetBounds({region.x + (fLength - region.z) / 2, 0, 0}, {fLength, region.w, 0});
    }
}

void UIListBase::InitScrollView() {
    if (m_ScrollView) m_ScrollView->ResetPosition();
}

void UIListBase::ShowRows(int nDataCount) {
    // Zero means that the window was never sized. The call names the base version, so an override
    // of Init does not run here.
    if (m_nShowFullCount == 0) UIListBase::Init();
    UpdateDragList(0);
    SetScrollViewBounds(dynamic_cast<UIScrollViewOptimize*>(m_ScrollView.Get()), nDataCount);
    InitScrollView();
}

void UIListBase::RefreshRows(int nDataCount) {
    if (m_nShowFullCount == 0) return ShowRows(nDataCount);
    SetScrollViewBounds(dynamic_cast<UIScrollViewOptimize*>(m_ScrollView.Get()), nDataCount);
    // Has to come after the new bounds and before FirstRowInView, so that a list that became
    // shorter is not filled from a row past its end.
    if (m_ScrollView) m_ScrollView->RestrictWithinBounds(true);
    UpdateDragList(FirstRowInView());
}

int UIListBase::PlaceWindow(int nStartIndex, int nDataCount) {
    // With 20 data rows, a window of 13 and a start at 15, 5 slots are filled and the other 8
    // hidden. A start past the end gives 0.
    const int nCount = std::clamp(nDataCount - nStartIndex, 0, m_nShowFullCount);
    // The start assumes one data row per step: row 15 at a height of 40 begins at y = -600.
    int x = IsVertical() ? 0 : nStartIndex * m_nItemWidth;
    int y = IsVertical() ? -nStartIndex * m_nItemHeight : 0;
    for (int nSlot = 0; nSlot < m_nShowFullCount; ++nSlot) {
        UIListItemBase* row = GetItem(nSlot);
        RUITools::SetActive(row, nSlot < nCount);
        if (nSlot >= nCount) continue;
        // CreateItem advances the index it is given, so it gets a copy of the slot number and the
        // loop's own stays intact.
        if (int nIndex = nSlot; !row) {
            if (UIListItemBase* created = CreateItem(engine::ToText(nSlot), nIndex, x, y))
                NameNewRow(*created, nStartIndex + nSlot);
        } else {
            RePosition(row, x, y);
        }
    }
    return nCount;
}

int UIListBase::FirstRowInView() const {
    if (!m_ScrollView) return 0;
    const engine::Vec2 offset = m_ScrollView->GetPanel()->ClipOffset();
    // An offset of -130 with rows of 40 gives 3.25, so row 3 is the first in view. Pulling the
    // list beyond its start would give a negative row, hence the floor of 0.
    return std::max(0, static_cast<int>(IsVertical() ? -offset.y / m_nItemHeight : offset.x / m_nItemWidth));
}

void UIListBase::OnLateFrame() {
    // The exchange stands first so that it runs even during a drag; behind m_bDrag it could be
    // skipped and leave the flag set.
    if (std::exchange(m_bSettled, false) || m_bDrag) UpdateDragList(FirstRowInView());
}

void UIListBase::ShowListBox(bool bShow) {
    m_bShowListBox = bShow;
    RUITools::SetActive(m_ListBox, bShow);
}
