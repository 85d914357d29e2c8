#pragma once

#include "foundation/pools/MemPoolManager.h"
#include "presentation/effects/ManagedParticleRes.h"

class CSkillSlotInfo;

/// One pooled effect.
class EffectPool : public ResourcePool {
public:
    void Instantiate(const engine::Node& source) override;
    void Deactive() override;
    ManagedParticleRes* GetParticleRes() const { return m_ParticleRes; }

private:
    engine::Handle<ManagedParticleRes> m_ParticleRes;
    /// The template's: a screen that borrows the effect moves it to its own.
    engine::Layer m_layer;
};

/// The pool of one effect. Its maximum never shrinks.
class EffectPoolGroup : public PoolGroup {
public:
    void Init(int nMaxCount, bool bOverCreate, bool bNonDestroy) override;
    std::unique_ptr<ResourcePool> CreateResourcePool(std::string_view strResourceName) override;
};

/// The pools of all effects. Effects are taken and returned through `EffectManager`.
class EffectMemPoolManager : public MemPoolManager<EffectMemPoolManager> {
public:
    /// An effect that every battle uses, and that is kept across loads.
    struct CommonEffect {
        std::string_view name;
        int count;
        bool overCreate;
    };
    static constexpr CommonEffect kCommonEffects[] = {{"hero_sword_backblast_frontWave", 1, true},
                                                      {"hero_sword_backblast_Trail", 1, true},
                                                      {"hero_sword_trail", 1, true},
                                                      {"hero_revival", 2, true},
                                                      {"FX_Heal", 1, true},
                                                      {"hero_levelup", 1, true},
                                                      {"FX_spawn", 5, true},
                                                      {"FX_holybullet", 1, true},
                                                      {"FX_Shot_Nomal", 5, false},
                                                      {"FX_Shot_Critical", 5, false},
                                                      {"hero_sword_backblast_Hit", 5, false},
                                                      {"FX_Blood", 3, false},
                                                      {"FX_UI_acquire_success", 1, true}};

    /// These three belong inside a preload phase.
    void CreateEffectPreResource(std::string_view strEffectName, int nCount, bool bOverCreate, bool bNonDestroy);
    void CreateCommonEffectPreResource();
    /// The effect of the slot's chosen rune.
    void CreateSlotActiveSkillEffectPreResource(const CSkillSlotInfo& skillInfo);

    /// Returns an effect to its group, or destroys it when the group is gone.
    void SubEffectResource(ManagedParticleRes& res);

private:
    PoolGroup& CreatePoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate,
                               bool bNonDestroy) override;
};
