#pragma once

#include <string>
#include <string_view>

#include "foundation/CorvaneEventListener.h"
#include "presentation/cameras/CameraBase.h"
#include "presentation/effects/ManagedParticleRes.h"

namespace engine {
class Camera;
class ClipPlayer;
class Saturation;
}  // namespace engine
class AniEventInfo;
class TerrainManager;

/// The battle's camera rig: it follows a unit, shakes, makes room for menus and carries the weather.
class CameraManager : public engine::Component {
public:
    /// None outside a battle.
    static CameraManager* Instance();
    void Describe(engine::Fields& fields) override;

    /// Follows the unit from that far away, turned by those Euler angles.
    void Init(PresentedUnit* unitTarget, const engine::Vec3& vCameraDir, float fDist, float fHeightOffset);
    /// Follows another unit, and swings round to see it from the front.
    void ChangeTarget(PresentedUnit* unitTarget);
    void UpdateCamera(const engine::Vec3& vPos, const engine::Vec3& vDir);

    /// Replaces the weather; an empty name removes it.
    void CreateEnvironmentEffect(std::string_view strEffectName);
    /// Slides to the pose for hero menus, or back, on unscaled time.
    void ChangeCameraForUI(bool bChange, float fTime, VelmorMath::EaseType eEaseType);

    bool OnEvent_PlayCameraEffect(const AniEventInfo& eventInfo);
    /// Plays a shake clip, if the rig has one of that name.
    void PlayCameraEffect(std::string_view strAni);
    bool IsPlayCameraEffect(std::string_view strAni) const;

    /// Drains the colour from the picture, until it is ended.
    void StartDeadCameraEffect();
    void EndDeadCameraEffect();

    engine::Handle<engine::Camera> m_InGameCamera;
    engine::Handle<engine::ClipPlayer> m_AniCameraEffect;
    /// Raised in each frame once the camera stands where it will be drawn from.
    CorvaneEventListener OnPlaced;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFieldsSet() override;

    /// Whom scenery must not hide: the unit given to `Init` or named by the scene, whomever the camera follows.
    engine::Handle<PresentedUnit> target;
    InGameCamera m_curCamera;
    engine::Handle<TerrainManager> m_getTerrainManager;

    engine::Handle<engine::Node> m_tranInGameCameraForUI;
    Fader m_FaderCameraForUI;
    engine::Vec3 m_vMoveStart, m_vMoveDir;

    engine::Handle<engine::Node> m_transEnvironmentEffectParent;
    EffectUse m_objEvnironmentEffect;
    std::string m_strEvnironmentEffectName;

    engine::Handle<engine::Saturation> m_ColorCorrectionCurves;
    Fader m_faderDeadCameraEffect;
};
