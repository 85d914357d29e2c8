#pragma once

#include "engine/widgets/Touch.h"
#include "foundation/CorvaneEventListener.h"

/// Repeats a listener while its node is held, whatever the game speed. A tap raises nothing.
class UIButtonPressed : public engine::Component, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;

    void SetEvent(CorvaneEventListener callback) { OnCallBackEvent = std::move(callback); }
    void OnPress(bool isPressed) override;

    bool m_bPressed = false;

private:
    /// Hidden while it is held, it must not go on by itself at its next showing.
    void OnDisabled() override { OnPress(false); }
    void OnFrame() override;

    float m_PreesedTime = 0.3f, m_AutoCallBackTime = 0.1f;
    float m_fElapsedPressTime = 0, m_fElapsedAutoCallBackTime = 0;
    CorvaneEventListener OnCallBackEvent;
};
