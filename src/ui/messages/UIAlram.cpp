/*
 * Times a notice and fades it. One fader serves both directions, and m_bClosing tells OnFrame
 * which of them has just ended.
 */
#include "ui/messages/UIAlram.h"

#include "engine/scene/World.h"

QUORVI_COMPONENT(UIAlram);

void UIAlram::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_AlramAnimator", m_AlramAnimator);
    fields.Add("m_panel", m_panel);
}

void UIAlram::Init(CorvaneEventListenerPopUpUIParam eventClose) {
    UIPopUp::Init(std::move(eventClose));
    if (m_AlramAnimator) m_PopupAnimator = m_AlramAnimator;
}

void UIAlram::OpenWindow() {
    UIPopUp::OpenWindow();
    // A notice opened again may still be partly faded from its last closing, so opacity, timer and
    // fader all start afresh.
    RUITools::SetAlpha(m_panel, 1);
    m_fCloseElapsedTime = 0;
    m_faderAni.ForceEnd();
}

void UIAlram::OpenAnimation() {
    if (m_AlramData.m_eOpenType != AOAT_Fade) return UIPopUp::OpenAnimation();
    m_faderAni.Start(0, 1, kFadeSeconds);
    // Sets the starting opacity at once, so that the panel is not drawn opaque before the first
    // update.
    RUITools::SetAlpha(m_panel, m_faderAni.GetCurValue());
}

void UIAlram::OnFrame() {
    if (m_faderAni.IsDoing()) {
        m_faderAni.Update(engine::DeltaTime());
        RUITools::SetAlpha(m_panel, m_faderAni.GetCurValue());
        if (!m_faderAni.IsDoing() && m_bClosing) OnCloseAnimationComplete();
    } else if (!m_bClosing) {
        m_fCloseElapsedTime += engine::DeltaTime();
        if (m_fCloseElapsedTime >= m_AlramData.m_fCloseTime) Close();
    }
}
