/*
 * A click plays the named sound unless switched off; the template can set both fields.
 */
#include "ui/controls/UIClickSound.h"

#include "ui/UISound.h"

QUORVI_COMPONENT(UIClickSound);

void UIClickSound::Describe(engine::Fields& fields) {
    fields.Add("m_strClickSoune", m_strClickSoune);
    fields.Add("m_bEnable", m_bEnable);
}

void UIClickSound::OnClick() {
    if (m_bEnable) PlayUISound(m_strClickSoune);
}
