#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace CorvaneTool {

/// Orbits a point with Alt and the left button, pans with the middle button and zooms with the wheel.
class ToolCamera : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void InitToolCamera();
    /// Centres the view there. A distance of 1 or less keeps the present one.
    void SetCameraPosition(const engine::Vec3& vPos, float fCameraDis);
    void SetTopView();
    virtual void EnableFollowTarget(engine::Node* transform);
    void DisableFollowTarget() { EnableFollowTarget(nullptr); }

    void SetUsableCameraControl(bool bUsable) { m_bUsableControl = bUsable; }
    bool GetUsableCameraControl() const { return m_bUsableControl; }
    const engine::Vec3& GetPosition() const { return m_vCameraPos; }
    const engine::Vec3& GetDirection() const { return m_vCameraDir; }
    float GetZoomSpeed() const { return m_fZoomSpeed; }
    void SetZoomSpeed(float fSpeed) { m_fZoomSpeed = fSpeed; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    void SetMoveSpeed(float fSpeed) { m_fMoveSpeed = fSpeed; }
    engine::Ray RayThroughPointer() const;

    /// How fast a drag turns things, for each unit of the mouse's axis.
    static constexpr float kRadiansPerSecond = 150 * engine::kRadiansPerDegree;
    static engine::Vec3 DirectionOf(float yaw, float pitch);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    virtual void UpdateCameraControl();
    virtual void UpdateCameraTransform();

    engine::Vec3 m_vCenter, m_vCameraPos, m_vCameraDir, m_vCameraMoveOffset, m_vCameraTargetPosOffset;
    float m_fCameraDis = 1;
    engine::Vec2 m_vWheelMoveScale{1};
    float m_fZoomScale = 1, m_fRadiansRotX = 0, m_fRadiansRotY = -engine::kPi / 2;
    float m_fZoomSpeed = 300, m_fMoveSpeed = 300;
    engine::Handle<engine::Node> m_TransCamera, m_transTarget;
    engine::Handle<engine::Camera> m_Camera;
    bool m_bUsableControl = true;
};

}  // namespace CorvaneTool
