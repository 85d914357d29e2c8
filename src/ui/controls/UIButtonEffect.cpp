/*
 * Keeps a button, its click sound and its look in step. Switching sets the button and the sound at
 * once, while the dimming follows in the next frame.
 */
#include "ui/controls/UIButtonEffect.h"

QUORVI_COMPONENT(UIButtonEffect);

void UIButtonEffect::Describe(engine::Fields& fields) {
    fields.Add("m_Btn", m_Btn);
    fields.Add("m_widgetBtn", m_widgetBtn);
    fields.Add("m_spriteBtn", m_spriteBtn);
    fields.Add("m_ClickSound", m_ClickSound);
}

void UIButtonEffect::OnFieldsSet() {
    if (!m_Btn) m_Btn = GetNode().Get<engine::Button>();
    if (!m_ClickSound) m_ClickSound = GetNode().Get<UIClickSound>();
}

void UIButtonEffect::OnCreated() {
    if (m_Btn) m_strButtonDefaultName = m_Btn->NormalSprite();
}

void UIButtonEffect::OnFrame() {
    // Written in every frame, so an alpha that other code gives these widgets does not last.
    RUITools::SetAlpha(m_widgetBtn, m_bEnable ? 1 : 0.5f);
    RUITools::SetAlpha(m_spriteBtn, m_bEnable ? 1 : 0.3f);
}

void UIButtonEffect::SetEnable(bool bEnable) {
    m_bEnable = bEnable;
    RUITools::SetEnable(m_Btn, bEnable);
    if (m_ClickSound) m_ClickSound->SetEnable(bEnable);
}
