/*
 * Activates one node and deactivates the other in the same call. Either field may be empty and is
 * then skipped.
 */
#include "ui/controls/NUIToggle.h"

#include "ui/RUITools.h"

QUORVI_COMPONENT(NUIToggle);

void NUIToggle::Describe(engine::Fields& fields) {
    fields.Add("m_objSelect", m_objSelect);
    fields.Add("m_objNonSelect", m_objNonSelect);
}

void NUIToggle::ChangeToggle(bool bSelect) {
    RUITools::SetActive(m_objSelect, bSelect);
    RUITools::SetActive(m_objNonSelect, !bSelect);
}
