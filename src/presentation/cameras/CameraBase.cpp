/*
 * Keeps two poses, a base pose that the kind of camera computes and an output pose that is read by
 * the rig. Each update advances the blend fader, then either mixes the output from the stored
 * start towards the base or copies the base outright.
 */
#include "presentation/cameras/CameraBase.h"

#include "engine/scene/World.h"

void CameraBase::Init(engine::Node& owner, PresentedUnit* target, float fHeightOffset) {
    m_Owner = &owner;
    m_Target = target;
    m_vOrgDir = owner.Forward();
    m_vOrgPos = owner.Position();
    // Without a target the distance keeps its former value.
    if (target) m_fDist = glm::distance(m_vOrgPos, target->GetPosition());
    m_CalDist = m_fDist;
    m_fHeightOffset = fHeightOffset;
    UpdateTransform();
}

void CameraBase::OnUpdate() {
    m_faderBlend.Update(engine::DeltaTime());
    if (IsBlend()) CalBlend(m_faderBlend.GetCurValue());
    UpdateTransform();
}

void CameraBase::BlendingCamera(bool bBlend, float fBlendTime, VelmorMath::EaseType eBlendType) {
    if (fBlendTime == 0 || !m_Owner) return;
    if (!bBlend) return m_faderBlend.ForceEnd();
    m_vBlendStartPos = m_Owner->Position();
    m_vBlendStartDir = m_Owner->Forward();
    m_faderBlend.Start(0, 1, fBlendTime, eBlendType);
}

void CameraBase::CalBlend(float fValue) {
    m_vPos = engine::Lerp(m_vBlendStartPos, m_vOrgPos, fValue);
    m_vDir = engine::Lerp(m_vBlendStartDir, m_vOrgDir, fValue);
}

void CameraBase::UpdateTransform() {
    if (IsBlend()) return;
    m_vPos = m_vOrgPos;
    m_vDir = m_vOrgDir;
}

void InGameCamera::OnUpdate() {
    if (!m_Target) return;
    // The base pose comes first, since the blend heads for it and would otherwise trail the target
    // by one update.
    UpdateCameraPos();
    CameraBase::OnUpdate();
}

void InGameCamera::UpdateCameraPos() {
    // With an offset of 2 and a distance of 10, the rig stands 10 back along its direction from a
    // point 2 above the target.
    m_vOrgPos = m_Target->GetPosition() + engine::kUp * m_fHeightOffset - m_vOrgDir * m_CalDist;
}
