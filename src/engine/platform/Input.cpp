/*
 * Makes the events queued since the last frame the current ones and derives the held, pressed and
 * released keys from them.
 */
#include "engine/platform/Input.h"

namespace engine {

void Input::BeginFrame() {
    m_events.swap(m_queued);
    m_queued.clear();
    m_down.reset();
    m_up.reset();
    m_wheel = 0;
    m_pointerDelta = {};

    using Kind = InputEvent::Kind;
    for (const InputEvent& event : m_events) {
        const bool isButton = event.kind == Kind::Down || event.kind == Kind::Up;
        if (isButton) {
            m_held[Index(event.key)] = event.kind == Kind::Down;
            (event.kind == Kind::Down ? m_down : m_up).set(Index(event.key));
        }
        // Added before the pointer moves on, so moves from 10 to 12 to 15 sum to 5, while a press
        // elsewhere adds nothing.
        if (event.kind == Kind::Move) m_pointerDelta += event.position - m_pointer;
        if (event.kind == Kind::Move || (isButton && event.key <= Key::MouseMiddle)) m_pointer = event.position;
        m_wheel += event.wheel;
    }
}

}  // namespace engine
