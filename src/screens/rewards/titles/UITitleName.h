/*
 * Declares the titles popup, its tabs and its list. The popup owns the choice of tab and hands
 * that tab's state to the list, which keeps its own sorted copy of the titles to fill rows from.
 */
#pragma once

#include "player/items/TitleNameManager.h"
#include "ui/controls/UITab.h"
#include "ui/lists/UIListBase.h"
#include "ui/popups/UIPopUp.h"

class UITitleNameItem;

class UITitleNameTab : public UITabEx {
public:
    void SetInfo(TitleNameStateType eType) { m_eTitleNameSortType = eType; }
    TitleNameStateType GetSortType() const { return m_eTitleNameSortType; }

private:
    TitleNameStateType m_eTitleNameSortType = TNST_ALL;
};

/// A recycled list of the titles in one state.
class UITitleNameList : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void UpdateList(TitleNameStateType eSortType);
    void UpdateDragList(int nStartIndex) override;

private:
    void OnTitleNameDetailInfo(UITitleNameItem* item);

    // The titles of the chosen state in display order; a row's data index is an index into this.
    std::vector<stTitleNameInfo> m_listShowTitleName;
    engine::Handle<engine::Node> m_objEmpty;
};

/// The catalogue of titles, in four tabs.
class UITitleName : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_TITLENAME; }
    void OnLanguageChange() override;
    /// Starts on the tab of all titles.
    void SetInfo(PlayerGameInfo*);
    void OnClickTab(UITitleNameTab* tab);

private:
    // Gives the tabs their states, so it has to run before a tab is selected; until then a tab
    // stands for TNST_ALL.
    void OnCreated() override;
    void SelectTab(UITitleNameTab& tab);
    void SetTitleNameCount();

    engine::Handle<UITitleNameList> m_TitleNameList;
    engine::Handle<engine::Label> m_labelTitleNameCount;
    std::array<engine::Handle<UITitleNameTab>, 4> m_UITab;
    // Empty until SetInfo selects the first tab, which is why a change of language checks it.
    engine::Handle<UITitleNameTab> m_SelectTab;
};
