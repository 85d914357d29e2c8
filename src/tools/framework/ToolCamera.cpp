/*
 * Places a camera at a distance from a centre point, looking along a direction at that point. Each
 * frame first settles the centre, from the followed node or from the last pan, then reads the
 * controls, and finally writes position and rotation to m_TransCamera. The buttons and Alt come
 * from CheckerKeyState, whose fields an editor has to update each frame.
 */
#include "tools/framework/ToolCamera.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "tools/framework/CheckerKeyState.h"

namespace CorvaneTool {

namespace {

// The pitch limit in radians, about 69 degrees, stops short of the vertical, where yaw would no
// longer change the direction.
constexpr float kMaxPitch = 1.2f, kLeastDistance = 1, kTopViewDistance = 10;

}  // namespace

QUORVI_COMPONENT(ToolCamera);

void ToolCamera::Describe(engine::Fields& fields) {
    fields.Add("m_vCameraTargetPosOffset", m_vCameraTargetPosOffset);
    fields.Add("m_vWheelMoveScale", m_vWheelMoveScale);
    fields.Add("m_fZoomScale", m_fZoomScale);
    fields.Add("m_fZoomSpeed", m_fZoomSpeed);
    fields.Add("m_fMoveSpeed", m_fMoveSpeed);
    fields.Add("m_TransCamera", m_TransCamera);
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_bUsableControl", m_bUsableControl);
}

void ToolCamera::OnFirstFrame() {
    if (!m_Camera) m_Camera = GetNode().GetBelow<engine::Camera>();
    InitToolCamera();
}

// The follow target goes first, or the next frame would move the centre back to it.
void ToolCamera::InitToolCamera() {
    DisableFollowTarget();
    m_vCenter = m_vCameraTargetPosOffset;
    m_vCameraDir = engine::kForward;
    m_fCameraDis = kLeastDistance;
    UpdateCameraTransform();
}

void ToolCamera::OnFrame() {
    // A pan gathered in one frame is applied in the next, and then cleared so that it counts once.
    // While a node is followed the centre is taken from it, and pans have no effect.
    m_vCenter = m_transTarget ? m_transTarget->Position() + m_vCameraTargetPosOffset : m_vCenter + m_vCameraMoveOffset;
    m_vCameraMoveOffset = {};
    if (m_bUsableControl) UpdateCameraControl();
    UpdateCameraTransform();
}

void ToolCamera::UpdateCameraControl() {
    const float dt = engine::DeltaTime();
    // With a wheel of 0.1, a frame of 0.02 s and the default scale and speed, the distance shrinks
    // by 0.6, but not below 1.
    if (const float wheel = CheckerKeyState::WheelAxis(); wheel * m_fZoomScale != 0)
        m_fCameraDis = std::max(kLeastDistance, m_fCameraDis - wheel * m_fZoomScale * dt * m_fZoomSpeed);

    const engine::Vec2 way = CheckerKeyState::MouseAxes() * dt;
    if (way == engine::Vec2(0)) return;
    const CheckerKeyState& keys = *CheckerKeyState::Instance();
    if (keys.m_LeftAltKeyDown && keys.m_MouseBtnDown == MBC_LEFT) {
        // Ten pixels make an axis of 1, which in a frame of 0.02 s turns the camera by 3 degrees.
        m_fRadiansRotY -= way.x * kRadiansPerSecond;
        m_fRadiansRotX = std::clamp(m_fRadiansRotX - way.y * kRadiansPerSecond, -kMaxPitch, kMaxPitch);
        m_vCameraDir = DirectionOf(m_fRadiansRotY, m_fRadiansRotX);
    } else if (keys.m_MouseBtnDown == MBC_MIDDLE) {
        const engine::Vec2 pan = way * m_fMoveSpeed * m_vWheelMoveScale;
        // Panning runs along the camera's own right and up, so the view shifts the same way on
        // screen from every angle.
        m_vCameraMoveOffset += m_TransCamera->Right() * pan.x + m_TransCamera->Up() * pan.y;
    }
}

void ToolCamera::UpdateCameraTransform() {
    m_vCameraPos = m_vCenter - m_vCameraDir * m_fCameraDis;
    m_TransCamera->SetPosition(m_vCameraPos);
    m_TransCamera->SetRotation(engine::Facing(m_vCameraDir));
}

void ToolCamera::SetCameraPosition(const engine::Vec3& vPos, float fCameraDis) {
    m_vCenter = vPos;
    if (fCameraDis > kLeastDistance) m_fCameraDis = fCameraDis;
    UpdateCameraTransform();
}

// Looks down at the steepest allowed pitch, not straight down, and keeps the yaw. At distance 10
// the camera stands about 9.3 above the centre.
void ToolCamera::SetTopView() {
    m_fRadiansRotX = -kMaxPitch;
    m_vCameraDir = DirectionOf(m_fRadiansRotY, m_fRadiansRotX);
    SetCameraPosition(m_vCenter, kTopViewDistance);
}

void ToolCamera::EnableFollowTarget(engine::Node* transform) { m_transTarget = transform; }

engine::Ray ToolCamera::RayThroughPointer() const {
    return m_Camera->RayThrough(engine::TheWorld().GetInput().Pointer());
}

// Gives a vector of length 1, so m_fCameraDis is the true distance. Yaw -pi/2 with pitch 0 points
// along +z, and a negative pitch points down.
engine::Vec3 ToolCamera::DirectionOf(float yaw, float pitch) {
    return {-std::cos(yaw) * std::cos(pitch), std::sin(pitch), -std::sin(yaw) * std::cos(pitch)};
}

}  // namespace CorvaneTool
