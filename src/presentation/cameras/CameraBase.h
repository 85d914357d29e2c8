#pragma once

#include "foundation/math/Fader.h"
#include "presentation/PresentedUnit.h"

QUORVI_ENUM_CLASS(CAMERA_TYPE, CT_NONE, CT_GAMEPLAY);

/// Works out where a camera rig should stand. A kind of camera sets the base pose; the output pose may blend to it.
class CameraBase {
public:
    virtual ~CameraBase() = default;

    virtual CAMERA_TYPE GetCameraType() const { return CAMERA_TYPE::CT_NONE; }
    /// Takes the rig's present direction and distance from the target as those to keep.
    void Init(engine::Node& owner, PresentedUnit* target, float fHeightOffset);
    virtual void OnUpdate();

    void ChangeTarget(PresentedUnit* target) { m_Target = target; }
    PresentedUnit* GetTartget() const { return m_Target; }
    float GetHeightOffset() const { return m_fHeightOffset; }
    /// Blends from where the rig stands now.
    void BlendingCamera(bool bBlend, float fBlendTime, VelmorMath::EaseType eBlendType);
    bool IsBlend() const { return m_faderBlend.IsDoing(); }

    engine::Vec3 m_vOrgPos, m_vOrgDir = engine::kForward;
    engine::Vec3 m_vPos, m_vDir = engine::kForward;

protected:
    engine::Handle<PresentedUnit> m_Target;
    /// How far the rig stood from its target at `Init`; the follow distance in use starts from it.
    float m_fDist = 300, m_CalDist = 300, m_fHeightOffset = 0;

private:
    void CalBlend(float fValue);
    void UpdateTransform();

    engine::Handle<engine::Node> m_Owner;
    engine::Vec3 m_vBlendStartPos, m_vBlendStartDir;
    Fader m_faderBlend;
};

/// Follows its target from a fixed direction and distance. Without a target it stays where it is.
class InGameCamera : public CameraBase {
public:
    CAMERA_TYPE GetCameraType() const override { return CAMERA_TYPE::CT_GAMEPLAY; }
    void OnUpdate() override;

private:
    void UpdateCameraPos();
};
