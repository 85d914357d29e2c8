/*
 * Moves the battle camera rig and runs the effects attached to it. The rig's node takes the pose
 * that `m_curCamera` works out in the late frame, while the slide for menus moves the camera's own
 * node relative to the rig, so the two add up. The menu slide and the loss of colour each run on a
 * fader that `OnFrame` advances. Weather comes from the effect pool and goes back there when it is
 * replaced.
 */
#include "presentation/cameras/CameraManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/scene/World.h"
#include "foundation/math/VelmorMath.h"
#include "foundation/math/VelmorMatrix.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/cameras/TerrainManager.h"
#include "presentation/effects/EffectManager.h"

using engine::Vec3;

QUORVI_COMPONENT(CameraManager);

namespace {

struct CurrentRig {
    engine::Handle<CameraManager> m_Instance;
};

}  // namespace

CameraManager* CameraManager::Instance() { return engine::TheWorld().Get<CurrentRig>().m_Instance; }

void CameraManager::Describe(engine::Fields& fields) {
    fields.Add("m_InGameCamera", m_InGameCamera);
    fields.Add("m_tranInGameCameraForUI", m_tranInGameCameraForUI);
    fields.Add("m_AniCameraEffect", m_AniCameraEffect);
    fields.Add("m_transEnvironmentEffectParent", m_transEnvironmentEffectParent);
    fields.Add("m_ColorCorrectionCurves", m_ColorCorrectionCurves);
    fields.Add("target", target);
}

void CameraManager::OnFieldsSet() {
    // The methods below use these without testing them. `target` is not demanded, as a rig may
    // start without one.
    if (!m_InGameCamera || !m_tranInGameCameraForUI || !m_AniCameraEffect || !m_transEnvironmentEffectParent ||
        !m_ColorCorrectionCurves)
        throw engine::DataError("A CameraManager needs all of its fields: use the template CameraRig.");
}

void CameraManager::OnCreated() {
    engine::TheWorld().Get<CurrentRig>().m_Instance = this;
    // A scene may name whom to follow before a battle names one.
    m_curCamera.Init(GetNode(), target, 0);
    m_getTerrainManager = engine::TheWorld().FindInScene<TerrainManager>();
    // Puts the picture in its normal state: full saturation, with the effect switched off.
    EndDeadCameraEffect();
}

void CameraManager::Init(PresentedUnit* unitTarget, const Vec3& vCameraDir, float fDist, float fHeightOffset) {
    target = unitTarget;
    GetNode().SetRotation(engine::FromEuler(vCameraDir));
    // The node must be turned and placed before `m_curCamera.Init`, which reads the direction and
    // distance to keep from it.
    if (target) GetNode().SetPosition(target->GetPosition() - GetNode().Forward() * fDist);
    m_curCamera.Init(GetNode(), target, fHeightOffset);
    if (!m_getTerrainManager) m_getTerrainManager = engine::TheWorld().FindInScene<TerrainManager>();
}

void CameraManager::ChangeTarget(PresentedUnit* unitTarget) {
    m_curCamera.ChangeTarget(unitTarget);
    if (!unitTarget) return;
    const Vec3 wanted = VelmorMath::NomalizeYZero(-unitTarget->GetDirection());
    const Vec3 present = VelmorMath::NomalizeYZero(m_curCamera.m_vDir);
    // The sign of the cross product picks the shorter way round. If the unit faces +z and the view
    // runs along +x, the wanted view is -z and the product's y is -1, which gives a quarter turn
    // about `kUp`.
    const Vec3 axis = glm::cross(wanted, present).y > 0 ? -engine::kUp : engine::kUp;
    const engine::Mat4 turn = VelmorMatrix::AxisAngle(engine::AngleBetween(wanted, present), axis);
    // Turning about the vertical keeps the camera's tilt. Base and output direction are set
    // together, so the view jumps there without a blend.
    m_curCamera.m_vOrgDir = m_curCamera.m_vDir = turn * engine::Vec4(m_curCamera.m_vDir, 0);
}

void CameraManager::UpdateCamera(const Vec3& vPos, const Vec3& vDir) {
    GetNode().SetPosition(vPos);
    GetNode().SetRotation(engine::Facing(vDir));
}

void CameraManager::OnFrame() {
    if (m_FaderCameraForUI.IsDoing()) {
        m_FaderCameraForUI.Update(engine::UnscaledDeltaTime());
        // Applied in the same pass as the update that may finish the fader, so the final position
        // is reached too.
        m_InGameCamera->GetNode().SetLocalPosition(m_vMoveStart + m_vMoveDir * m_FaderCameraForUI.GetCurValue());
    }
    if (m_faderDeadCameraEffect.IsDoing()) {
        m_faderDeadCameraEffect.Update(engine::UnscaledDeltaTime());
        m_ColorCorrectionCurves->m_saturation = m_faderDeadCameraEffect.GetCurValue();
    }
}

void CameraManager::OnLateFrame() {
    m_curCamera.OnUpdate();
    // The order matters: the pose is computed, the rig is moved, scenery is tested against the new
    // position, and only then do the listeners of `OnPlaced` hear of it.
    UpdateCamera(m_curCamera.m_vPos, m_curCamera.m_vDir);
    if (m_getTerrainManager && target)
        m_getTerrainManager->TestTransparent(m_curCamera.m_vPos, target->GetPosition(), target->GetColRadius());
    OnPlaced();
}

void CameraManager::CreateEnvironmentEffect(std::string_view strEffectName) {
    // A preload phase may have taken the effect back.
    if (strEffectName == m_strEvnironmentEffectName && m_objEvnironmentEffect.Get()) return;
    // The old effect goes back before the new one is taken; the name is stored for the comparison
    // above.
    EffectManager::DelEffectInPool(m_objEvnironmentEffect.GetObject());
    m_strEvnironmentEffectName = strEffectName;
    m_objEvnironmentEffect = EffectUse(EffectManager::AddEffectInPool(strEffectName, m_transEnvironmentEffectParent));
}

void CameraManager::ChangeCameraForUI(bool bChange, float fTime, VelmorMath::EaseType eEaseType) {
    // Starting from the present position lets a slide be reversed midway without a jump. Halfway
    // to (2,0,0) the camera is at (1,0,0); sent back from there, it moves by (-1,0,0) to the rig's
    // origin.
    m_vMoveStart = m_InGameCamera->GetNode().LocalPosition();
    m_vMoveDir = (bChange ? m_tranInGameCameraForUI->LocalPosition() : Vec3(0)) - m_vMoveStart;
    m_FaderCameraForUI.Start(0, 1, fTime, eEaseType);
}

bool CameraManager::OnEvent_PlayCameraEffect(const AniEventInfo& eventInfo) {
    if (const auto* event = eventInfo.As<AniEvent_String>()) PlayCameraEffect(event->m_strValue);
    // Events that carry no string are passed over, and the answer is still true.
    return true;
}

void CameraManager::PlayCameraEffect(std::string_view strAni) {
    if (!strAni.empty()) m_AniCameraEffect->Play(strAni);
}

bool CameraManager::IsPlayCameraEffect(std::string_view strAni) const { return m_AniCameraEffect->IsPlaying(strAni); }

void CameraManager::StartDeadCameraEffect() {
    m_ColorCorrectionCurves->SetEnabled(true);
    // Saturation falls from 1 to 0, slowly at first. The effect stays enabled after the fade, so
    // the picture remains grey until `EndDeadCameraEffect`.
    m_faderDeadCameraEffect.Start(1, 0, 4, VelmorMath::easeInCubic);
}

void CameraManager::EndDeadCameraEffect() {
    // The fader has to stop first, or the next `OnFrame` would overwrite the restored saturation.
    m_faderDeadCameraEffect.ForceEnd();
    m_ColorCorrectionCurves->m_saturation = 1;
    m_ColorCorrectionCurves->SetEnabled(false);
}
