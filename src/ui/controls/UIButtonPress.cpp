/*
 * Records the press before the call, so the listener finds it current.
 */
#include "ui/controls/UIButtonPress.h"

QUORVI_COMPONENT(UIButtonPress);

void UIButtonPress::OnPress(bool isPressed) {
    m_bPressed = isPressed;
    OnCallBackEvent(isPressed);
}
