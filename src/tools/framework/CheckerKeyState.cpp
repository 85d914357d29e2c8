/*
 * Polls the engine's input and keeps a small picture of it for the editors: one held key, the Alt
 * key and the last mouse button event. The key fields are worked out afresh in each update, while
 * the button fields change only when an event occurs. Pointer and wheel movement is not stored but
 * read on demand.
 */
#include "tools/framework/CheckerKeyState.h"

#include "engine/scene/World.h"
#include "engine/widgets/Inspection.h"

using engine::Key;

namespace CorvaneTool {

namespace {

constexpr float kAxisPerStep = 0.1f;

}  // namespace

void CheckerKeyState::UpdateKeyMouseControl() {
    const engine::Input& input = engine::TheWorld().GetInput();
    m_LeftAltKeyDown = input.IsHeld(Key::LeftAlt);
    m_KeyDown.reset();
    // The order is the priority: with W and R both held, W is reported.
    for (const Key key : {Key::W, Key::E, Key::R, Key::Z, Key::Delete})
        if (!m_KeyDown && !input.IsTyping() && input.IsHeld(key)) m_KeyDown = key;
    UpdateMouse(input);
}

// Takes one event per call, trying left, then right, then middle. A press clears the up field and
// a release clears the down field, so at most one of them names a button.
void CheckerKeyState::UpdateMouse(const engine::Input& input) {
    constexpr std::pair<Key, MouseButtonCode> kButtons[] = {
        {Key::MouseLeft, MBC_LEFT}, {Key::MouseRight, MBC_RIGHT}, {Key::MouseMiddle, MBC_MIDDLE}};
    for (const auto& [key, code] : kButtons) {
        const bool down = input.WentDown(key);
        // A click within one frame shows as a press, and its release must follow in the next.
        const bool up = input.WentUp(key) || (m_MouseBtnDown == code && !input.IsHeld(key));
        if (!down && !up) continue;
        m_MouseBtnDown = down ? code : MBC_NONE;
        m_MouseBtnUp = down ? MBC_NONE : code;
        return;
    }
}

engine::Vec2 CheckerKeyState::MouseAxes() { return engine::TheWorld().GetInput().PointerDelta() * kAxisPerStep; }

float CheckerKeyState::WheelAxis() { return engine::TheWorld().GetInput().Wheel() * kAxisPerStep; }

bool CheckerKeyState::IsPointerOverWindow() {
    return engine::TouchedNodeAt(engine::TheWorld().GetInput().Pointer()) != nullptr;
}

}  // namespace CorvaneTool
