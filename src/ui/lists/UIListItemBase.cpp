/*
 * Passes taps on a row to its list and shows the result. Selected reports the index through
 * OnSelected, and the list answers with SelectItem or NonSelectItem, which only switch the
 * highlight. SetInfo supplies the index and both listeners.
 */
#include "ui/lists/UIListItemBase.h"

QUORVI_COMPONENT(UIListItemBase);

void UIListItemBase::Describe(engine::Fields& fields) {
    fields.Add("m_Index", m_Index);
    fields.Add("m_NameLabel", m_NameLabel);
    fields.Add("m_SelectColor", m_SelectColor);
    fields.Add("m_UIButton", m_UIButton);
    fields.Add("m_objSelected", m_objSelected);
    fields.Add("m_labelLocalize", m_labelLocalize);
    fields.Operation("Selected", &UIListItemBase::Selected);
}

void UIListItemBase::OnCreated() {
    m_tran = &GetNode();
    SetLocalize();
}

void UIListItemBase::SetInfo(int nIndex, std::string_view strName, CorvaneEventListenerUIListItemBase selectEvent,
                             CorvaneEventListener selectOK) {
    m_Index = nIndex;
    RUITools::SetLabelText(m_NameLabel, strName);
    OnSelected = std::move(selectEvent);
    OnOK = std::move(selectOK);
}

void UIListItemBase::ShowSelected(bool bSelected) {
    RUITools::SetActive(m_objSelected, bSelected);
    m_bSelected = bSelected;
}

void UIListItemBase::OnDoubleClick() {
    // Selects the row first, so that the list already has it as its selection when OnOK runs.
    if (!m_bSelected) Selected();
    OnOK();
}
