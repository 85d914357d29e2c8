#pragma once

#include "engine/widgets/Touch.h"
#include "foundation/CorvaneEventListener.h"

/// Tells a listener when its node is pressed and let go.
class UIButtonPress : public engine::Component, public engine::TouchListener {
public:
    void SetEvent(CorvaneEventListenerBoolParam callback) { OnCallBackEvent = std::move(callback); }
    void OnPress(bool isPressed) override;

    bool m_bPressed = false;

private:
    CorvaneEventListenerBoolParam OnCallBackEvent;
};
