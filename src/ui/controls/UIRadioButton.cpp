/*
 * A click and a call from code meet in UpdateRadioButton, but only a click on an unchecked button
 * goes on to the listener, and the mark is already on when the listener hears of it.
 */
#include "ui/controls/UIRadioButton.h"

QUORVI_COMPONENT(UIRadioButton);

void UIRadioButton::Describe(engine::Fields& fields) {
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_objCheck", m_objCheck);
    fields.Operation("OnClickOnButton", &UIRadioButton::OnClickOnButton);
}

void UIRadioButton::Init(CorvaneEventListeneUIRadioButtonParam callback, std::string_view strName) {
    OnCheckEvent = std::move(callback);
    if (!strName.empty()) RUITools::SetLabelText(m_labelName, strName);
}

void UIRadioButton::UpdateRadioButton(bool bOn) {
    m_bOn = bOn;
    RUITools::SetActive(m_objCheck, bOn);
}

void UIRadioButton::OnClickOnButton() {
    if (m_bOn) return;
    UpdateRadioButton(true);
    OnCheckEvent(this);
}
