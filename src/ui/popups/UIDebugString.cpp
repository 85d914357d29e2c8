/*
 * Each SetInfo adds to one kept string and shows all of it again, until SetInitString empties the
 * string.
 */
#include "ui/popups/UIDebugString.h"

QUORVI_COMPONENT(UIDebugString);

void UIDebugString::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelDebugString", m_labelDebugString);
}

void UIDebugString::SetInfo(std::string_view strText) {
    m_strDebug.append("\n").append(strText);
    RUITools::SetLabelText(m_labelDebugString, m_strDebug);
}
