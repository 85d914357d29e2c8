#pragma once

#include <string_view>
#include <vector>

#include "presentation/PresentedUnit.h"
#include "presentation/effects/ManagedParticleRes.h"

class AniEventInfo;

/// Shows pooled effects at one unit, pauses them with it and returns them. Its static functions serve effects that
/// belong to no unit. An empty name, a missing template and an exhausted pool all show nothing.
class EffectManager : public engine::Tracked {
public:
    EffectManager();
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    void Init(PresentedUnit& ownerUnit) { m_OwnerUnit = &ownerUnit; }
    /// Returns the effects that have ended, unless the unit is paused.
    void OnUpdate();

    /// At the unit, facing its way.
    void CreateEffect(std::string_view strEffectName, bool bFollow = true);
    /// At the bone if the model has it, else at `vPos`. With `bFollow` it moves with the bone or the unit.
    void CreateEffect(std::string_view strEffectName, std::string_view strEffectBone, const engine::Vec3& vPos,
                      const engine::Quat& qRot, bool bFollow);
    void CreateEffect(std::string_view strEffectName, std::string_view strEffectBone, const engine::Vec3& vPos,
                      const engine::Vec3& vDir, bool bFollow) {
        CreateEffect(strEffectName, strEffectBone, vPos, engine::Facing(vDir), bFollow);
    }
    void CreateEffect(std::string_view strEffectName, const engine::Vec3& vPos, const engine::Quat& qRot,
                      bool bFollow) {
        CreateEffect(strEffectName, {}, vPos, qRot, bFollow);
    }
    void CreateEffect(std::string_view strEffectName, const engine::Vec3& vPos, const engine::Vec3& vDir,
                      bool bFollow) {
        CreateEffect(strEffectName, {}, vPos, vDir, bFollow);
    }

    /// These two are about the oldest effect of that name.
    void StopEffect(std::string_view strEffectName);
    bool IsEffectPlay(std::string_view strEffectName) const;
    void SetPause(bool bPause);
    /// Returns one of this unit's effects to the pool.
    void DeleteEffect(ManagedParticleRes* effectRes);

    /// Handlers of animation events; false for a record of the wrong kind.
    bool OnEvent_CreateEffect(const AniEventInfo& eventInfo);
    bool OnEvent_DeleteEffect(const AniEventInfo& eventInfo);
    bool OnEvent_PlayCameraEffect(const AniEventInfo& eventInfo);
    bool OnEvent_SoundPlay(const AniEventInfo& eventInfo);
    bool OnEvent_SoundStop(const AniEventInfo& eventInfo);

    /// An effect that goes back to the pool by itself when it ends. Hold it as an `EffectUse` if it may.
    static engine::Node* AddEffectInPool(std::string_view strEffectName, const engine::Vec3& vPos,
                                         const engine::Quat& qRot);
    static engine::Node* AddEffectInPool(std::string_view strEffectName, const engine::Vec3& vPos,
                                         const engine::Vec3& vDir) {
        return AddEffectInPool(strEffectName, vPos, engine::Facing(vDir));
    }
    static engine::Node* AddEffectInPool(std::string_view strEffectName, engine::Node* tranParent);
    /// Returns one early. With `bDeactivate` an effect that has no pool is destroyed at once.
    static void DelEffectInPool(engine::Node* objEffect, bool bDeactivate = true);

private:
    ManagedParticleRes* FindEffect(std::string_view strEffectName) const;

    engine::Handle<PresentedUnit> m_OwnerUnit;
    /// In the order shown. An entry whose effect has gone back is empty until the next step drops it.
    std::vector<EffectUse> m_listEffect;
};
