#pragma once

#include <optional>

#include "engine/platform/Input.h"
#include "foundation/singletons/Singleton.h"

namespace CorvaneTool {

QUORVI_ENUM(EditState, EDIT_MOVE, EDIT_ROTATION, EDIT_SCALE);
enum MouseButtonCode { MBC_NONE, MBC_LEFT, MBC_RIGHT, MBC_MIDDLE };
enum TouchState { TS_NONE, TS_DOWN, TS_UP };

/// The keys and mouse buttons that the editors poll.
class CheckerKeyState : public Singleton<CheckerKeyState> {
public:
    /// An editor calls it once a frame, before it reads the fields.
    virtual void UpdateKeyMouseControl();

    /// The mouse's way and the wheel's turn in this frame, at a tenth for each pixel or notch.
    static engine::Vec2 MouseAxes();
    static float WheelAxis();
    static bool IsPointerOverWindow();

    /// The last button event, which stays until the next one.
    MouseButtonCode m_MouseBtnDown = MBC_NONE, m_MouseBtnUp = MBC_NONE;
    /// The first of W, E, R, Z and Delete that is held. None while text is being typed.
    std::optional<engine::Key> m_KeyDown;
    bool m_LeftAltKeyDown = false;

private:
    void UpdateMouse(const engine::Input& input);
};

}  // namespace CorvaneTool
