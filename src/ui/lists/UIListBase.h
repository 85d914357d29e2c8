#pragma once

#include <functional>
#include <vector>

#include "ui/UIBase.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/lists/UIScrollViewOptimize.h"

/// Lays rows out in a grid and keeps the selection. A long list recycles a window of rows:
///
///     void SetInfo() { ShowRows(static_cast<int>(m_listQuest.size())); }
///     void UpdateDragList(int nStartIndex) override {
///         FillWindow<UIQuestItem>(nStartIndex, m_listQuest.size(),
///                                 [this](UIQuestItem& row, int i) { row.SetInfo(m_listQuest[i]); });
///     }
class UIListBase : public UIBase {
public:
    void Describe(engine::Fields& fields) override;

    /// Hooks it to its scroll view and sizes the window. The owner calls it before filling the list.
    virtual void Init();
    virtual void CalNextItemPosition(int& x, int& y, int nWidth, int nHeight, int nIndex);
    /// While the list moves, in every frame: `nStartIndex` is the first data row in view.
    virtual void UpdateDragList(int /*nStartIndex*/) {}
    /// A row just created for the window, before it shows data row `nDataIndex`: a list that names its rows after
    /// their data does it here.
    virtual void NameNewRow(UIListItemBase& /*row*/, int /*nDataIndex*/) {}
    /// `Custom` without a scroll view.
    virtual engine::Movement GetScrollViewMovement() const;
    /// Numbers the rows afresh and lays them out from the start.
    virtual void RePosition();
    /// None when no row has the index; then nothing is selected.
    virtual UIListItemBase* SelectItemByIndex(int nIndex);
    /// A row was confirmed by a double tap.
    virtual void SelectItem() {}
    virtual UIListItemBase* GetItem(int nIndex);

    /// Adds a row at (x, y), and advances the index and the position. None without a template.
    UIListItemBase* CreateItem(std::string_view strName, int& nIndex, int& x, int& y);
    UIListItemBase* CreateItem(const engine::Node* source, std::string_view strName, int& nIndex, int& x, int& y,
                               int nWidth, int nHeight);
    /// Places a row that is used again, and advances the position.
    void RePosition(UIListItemBase* row, int& x, int& y);
    int GetItemCount() const { return static_cast<int>(m_listItem.size()); }
    void AllDelItem();
    void OnLanguageChange();

    /// Makes the content as long as that many rows, or columns.
    void SetScrollViewBounds(UIScrollViewOptimize* scrollViewOptimize, int nListFullCount);
    /// Scrolls back to the start.
    void InitScrollView();

    /// After a change of the data: fills the window from the first row, sets the bounds and scrolls to the start.
    void ShowRows(int nDataCount);
    /// Fills the window again where it stands, after the data changed under it.
    void RefreshRows(int nDataCount);
    /// Shows the window's rows from that data row on, has `fill` fill each from its data row, and hides the others.
    template <class Row, class Fill>
    void FillWindow(int nStartIndex, size_t nDataCount, const Fill& fill) {
        const int nCount = PlaceWindow(nStartIndex, static_cast<int>(nDataCount));
        for (int nSlot = 0; nSlot < nCount; ++nSlot)
            if (auto* row = dynamic_cast<Row*>(GetItem(nSlot))) fill(*row, nStartIndex + nSlot);
    }

    /// For a short list: a row of its own for each data row, with no recycling.
    template <class Row, class Fill>
    void FillAll(size_t nDataCount, const Fill& fill) {
        m_nShowFullCount = std::max(static_cast<int>(nDataCount), GetItemCount());
        FillWindow<Row>(0, nDataCount, fill);
    }

    void ShowListBox(bool bShow);
    void ShowHideListBox() { ShowListBox(!m_bShowListBox); }
    bool IsShowListBox() const { return m_bShowListBox; }

    std::vector<engine::Handle<UIListItemBase>> m_listItem;
    /// Shown and hidden as a drop-down box.
    engine::Handle<engine::Node> m_ListBox;
    engine::Handle<engine::ScrollView> m_ScrollView;
    /// The rows' parent, which stands where the first row does.
    engine::Handle<engine::Node> m_ScrollViewItems;
    /// A template, or a hidden node of the list's own.
    engine::Handle<engine::Node> m_ItemTemplate;
    engine::Handle<engine::Label> m_SelectItemLabel;
    int m_nItemHeight = 40, m_nItemWidth = 40;
    /// The items in a row of a vertical list, and in a column of a horizontal one.
    int m_nHorizontalCount = 1, m_nVerticalCount = 0;
    /// The size of the window. It follows from the clip's height, also in a horizontal list.
    int m_nShowFullCount = 0;
    int m_nSelectItemIndex = -1;

protected:
    void OnLateFrame() override;
    int FirstRowInView() const;

    bool m_bShowListBox = false, m_bDrag = false;

private:
    /// Answers how many rows it placed.
    int PlaceWindow(int nStartIndex, int nDataCount);
    bool IsVertical() const { return GetScrollViewMovement() == engine::Movement::Vertical; }

    /// The list stopped, and its window has yet to follow the last step.
    bool m_bSettled = false;
};
