/*
 * Shows either the boss or the normal look, never both, with the number; a day of 0 hides the node
 * but still sets its label.
 */
#include "ui/hud/UIDay.h"

#include "engine/scene/Fields.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIDay);

void UIDay::Describe(engine::Fields& fields) {
    fields.Add("m_objBoss", m_objBoss);
    fields.Add("m_objNormal", m_objNormal);
    fields.Add("m_labelDay", m_labelDay);
}

void UIDay::SetInfo(int nDay, bool bBoss) {
    GetNode().SetActive(nDay > 0);
    RUITools::SetActive(m_objBoss, bBoss);
    RUITools::SetActive(m_objNormal, !bBoss);
    RUITools::SetLabelText(m_labelDay, nDay);
}
