#pragma once

#include "engine/platform/Input.h"

namespace CorvaneTool {

/// How long a key has been held, counted by the frames in which its owner asks.
class KeyPress {
public:
    explicit KeyPress(engine::Key eKey) : m_eKey(eKey) {}

    /// Adds this frame's time while the key is held, and starts again from nothing once it is not.
    void Update();

    engine::Key GetKey() const { return m_eKey; }
    float PressTime() const { return m_PressTime; }

private:
    engine::Key m_eKey;
    float m_PressTime = 0;
};

}  // namespace CorvaneTool
