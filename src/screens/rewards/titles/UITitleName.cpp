/*
 * Shows the titles the player owns, knows of or has yet to uncover, one state to a tab. Selecting
 * a tab makes the list copy that state's titles from TitleNameManager, sort them and show its
 * rows; UpdateDragList then fills the rows in view from that copy. A click on a row comes back to
 * the list, which opens the detail popup with what the row holds. The count label is taken from
 * the manager, so it does not depend on the chosen tab.
 */
#include "screens/rewards/titles/UITitleName.h"

#include <algorithm>

#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "screens/rewards/titles/UITitleNameDetailInfo.h"
#include "screens/rewards/titles/UITitleNameItem.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UITitleNameTab);
QUORVI_COMPONENT(UITitleNameList);
QUORVI_COMPONENT(UITitleName);

namespace {

// Returns a reference into the manager, with no copy made. TNST_ALL has no case of its own and
// takes the default.
const TitleNameManager::Titles& GetTitleNameList(TitleNameStateType eSortType) {
    const TitleNameManager& titles = *TitleNameManager::Instance();
    switch (eSortType) {
        case TNST_GET: return titles.GetTitleNameGetList();
        case TNST_CONFIRM: return titles.GetTitleNameConfirmList();
        case TNST_UNCONFIRM: return titles.GetTitleNameUnConfirmList();
        default: return titles.GetTitleNameDataList();
    }
}

}  // namespace

void UITitleNameList::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_objEmpty", m_objEmpty);
}

void UITitleNameList::UpdateList(TitleNameStateType eSortType) {
    m_listShowTitleName.clear();
    for (const auto& [nIndex, title] : GetTitleNameList(eSortType)) m_listShowTitleName.push_back(title);
    // Stable, so titles of equal m_Order keep the order the manager gave them.
    std::ranges::stable_sort(m_listShowTitleName, {}, [](const auto& title) { return title.m_TitleNameData->m_Order; });
    // Comes after the sort, because rows are filled by index from m_listShowTitleName.
    ShowRows(static_cast<int>(m_listShowTitleName.size()));
    RUITools::SetActive(m_objEmpty, m_listShowTitleName.empty());
}

void UITitleNameList::UpdateDragList(int nStartIndex) {
    FillWindow<UITitleNameItem>(nStartIndex, m_listShowTitleName.size(), [this](UITitleNameItem& row, int i) {
        const auto& [eState, title] = m_listShowTitleName[i];
        // Rows are reused as the list scrolls, so the listener is bound just once, on a row's
        // first fill.
        if (!row.OnTitleNameDetailInfoEvent)
            row.OnTitleNameDetailInfoEvent = {this, &UITitleNameList::OnTitleNameDetailInfo};
        // The state becomes two flags: TNST_GET gives true and true, TNST_CONFIRM false and true,
        // TNST_UNCONFIRM false and false.
        row.SetData(title, eState == TNST_GET, eState != TNST_UNCONFIRM);
    });
}

void UITitleNameList::OnTitleNameDetailInfo(UITitleNameItem* item) {
    if (auto* detail = PopUpManager::Instance()->OpenPopUpUI<UITitleNameDetailInfo>(UI_TITLENAME_DETAIL_INFO))
        detail->SetInfo(*item->GetTitleNameData(), item->GetTitleNameAbilityString(), item->GetConfirm());
}

void UITitleName::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_TitleNameList", m_TitleNameList);
    fields.Add("m_labelTitleNameCount", m_labelTitleNameCount);
    fields.Add("m_UITab", m_UITab);
    fields.Operation("OnClickTab", &UITitleName::OnClickTab);
}

void UITitleName::OnCreated() {
    UIPopUp::OnCreated();
    // A tab's place in m_UITab is cast straight to its state, so the tabs in the scene must stand
    // in the order of the enum's values.
    for (size_t i = 0; i < m_UITab.size(); ++i) m_UITab[i]->SetInfo(static_cast<TitleNameStateType>(i));
}

void UITitleName::OnLanguageChange() {
    // Goes past OnClickTab, which would ignore the tab already chosen. The refill is needed
    // because a row's bonus text is built when the row is filled.
    if (m_SelectTab) SelectTab(*m_SelectTab);
}

void UITitleName::SetInfo(PlayerGameInfo*) {
    SelectTab(*m_UITab.front());
    SetTitleNameCount();
}

void UITitleName::OnClickTab(UITitleNameTab* tab) {
    if (tab != m_SelectTab) SelectTab(*tab);
}

void UITitleName::SelectTab(UITitleNameTab& tab) {
    m_SelectTab = &tab;
    for (UITitleNameTab* other : m_UITab) other->SetSelect(other == &tab);
    m_TitleNameList->UpdateList(tab.GetSortType());
}

void UITitleName::SetTitleNameCount() {
    const auto count = [](TitleNameStateType eType) { return static_cast<int>(GetTitleNameList(eType).size()); };
    // With 3 titles owned out of 40 this reads "[3/40]".
    m_labelTitleNameCount->SetText(engine::Format("[{0}/{1}]", count(TNST_GET), count(TNST_ALL)));
}
