#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// Keys and mouse buttons. Escape is the back key, and the first finger counts as the left button.
QUORVI_ENUM_CLASS(Key, MouseLeft, MouseRight, MouseMiddle, Escape, Home, End, Menu, Enter, Backspace, Delete, Tab, Left,
                  Right, Up, Down, LeftAlt, Control, Shift, Space, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R,
                  S, T, U, V, W, X, Y, Z, Count);

struct InputEvent {
    enum class Kind {
        /// `key` went down or up; for a mouse button or finger, at `position`.
        Down,
        Up,
        /// A held key repeats.
        Repeat,
        Move,
        /// `wheel` notches; positive is away from the user.
        Wheel,
        /// `text` was typed or pasted.
        Text,
        /// The input method shows `text`, not yet confirmed.
        Composition,
    };

    Kind kind = Kind::Move;
    Key key = Key::MouseLeft;
    /// Pixels of the game's view, from its bottom left corner.
    Vec2 position;
    float wheel = 0;
    std::string text;
};

/// What the player did since the last frame, as events and as state to poll.
class Input {
public:
    /// Queues an event for the next frame. The window and the test driver both come in here.
    void Push(InputEvent event) { m_queued.push_back(std::move(event)); }
    void BeginFrame();

    const std::vector<InputEvent>& Events() const { return m_events; }
    /// A key pressed and let go between two frames still counts as held for one.
    bool IsHeld(Key key) const { return m_held[Index(key)] || WentDown(key); }
    bool WentDown(Key key) const { return m_down[Index(key)]; }
    bool WentUp(Key key) const { return m_up[Index(key)]; }
    Vec2 Pointer() const { return m_pointer; }
    Vec2 PointerDelta() const { return m_pointerDelta; }
    float Wheel() const { return m_wheel; }

    /// Whether a text field has the focus. The window turns the input method on and off by it.
    bool IsTyping() const { return m_typing; }
    void SetTyping(bool typing) { m_typing = typing; }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::vector<InputEvent> m_queued, m_events;
    std::bitset<static_cast<size_t>(Key::Count)> m_held, m_down, m_up;
    Vec2 m_pointer, m_pointerDelta;
    float m_wheel = 0;
    bool m_typing = false;
};

}  // namespace engine
