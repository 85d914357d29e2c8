/*
 * Counts the time of a hold and then calls the listener at intervals; letting go clears both
 * timers.
 */
#include "ui/controls/UIButtonPressed.h"

#include "engine/scene/World.h"

QUORVI_COMPONENT(UIButtonPressed);

void UIButtonPressed::Describe(engine::Fields& fields) {
    fields.Add("m_PreesedTime", m_PreesedTime);
    fields.Add("m_AutoCallBackTime", m_AutoCallBackTime);
}

void UIButtonPressed::OnPress(bool isPressed) {
    m_bPressed = isPressed;
    if (!isPressed) m_fElapsedPressTime = m_fElapsedAutoCallBackTime = 0;
}

void UIButtonPressed::OnFrame() {
    if (!m_bPressed) return;
    m_fElapsedPressTime = std::min(m_fElapsedPressTime + engine::UnscaledDeltaTime(), m_PreesedTime);
    // With the defaults, the first call comes about 0.4 seconds after the press, 0.3 of hold and
    // 0.1 of interval, and later ones every 0.1.
    if (m_fElapsedPressTime < m_PreesedTime) return;
    m_fElapsedAutoCallBackTime += engine::UnscaledDeltaTime();
    if (m_fElapsedAutoCallBackTime < m_AutoCallBackTime) return;
    m_fElapsedAutoCallBackTime = 0;
    OnCallBackEvent();
}
