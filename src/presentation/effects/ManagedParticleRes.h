#pragma once

#include <string>

#include "engine/core/Listener.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}
class ManagedParticleRes;
class PoolGroup;

using EventDestroy = engine::Listener<void(ManagedParticleRes*)>;

/// Runs an effect by its first particle system, and returns it to its pool, or destroys it, when that has ended.
class ManagedParticleRes : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Play();
    void Pause();
    /// A pooled effect goes back at once, without `OnDestroyEvent`.
    void Stop(bool bClear);
    /// Stops the particles and takes them away.
    void ClearResource();
    /// Ends the effect as if its particles had run out.
    void Deactivate();

    /// All are false without a particle system.
    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsStopped() const;
    /// Whether any of its particle systems is playing or paused.
    bool IsAlive() const;
    /// Shown, but without a frame yet in which to start.
    bool IsAboutToPlay() const { return !isStarted && m_bAutoPlay && IsLive(); }

    void SetAutoPlay(bool bAuto) { m_bAutoPlay = bAuto; }
    void SetResourceName(std::string_view strResourceName) { m_strResourceName = strResourceName; }
    const std::string& GetResourceName() const { return m_strResourceName; }
    void JoinPoolGroup(PoolGroup* newPool);

    /// Its pool calls this. Whoever held the effect until now no longer does.
    void OnParked();
    uint32_t GetParkCount() const { return m_nParkCount; }

    /// Raised once, when the effect ends by itself.
    EventDestroy OnDestroyEvent;
    /// Whether it ends with its particles. Turn it off for an effect that a screen keeps and replays.
    bool m_bAutoDestory = true;

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    /// Found on first use, so that an effect can be asked before it was ever shown.
    engine::ParticleSystem* Particles() const;

    mutable engine::Handle<engine::ParticleSystem> mParticleSystem;
    engine::Handle<PoolGroup> m_resourcePoolGroup;
    std::string m_strResourceName;
    uint32_t m_nParkCount = 0;
    bool isStarted = false, m_bAutoPlay = true;
};

/// One use of a pooled effect. It reads as empty once the effect is parked or destroyed, so that its holder cannot
/// reach into somebody else's later use of the same instance.
class EffectUse {
public:
    EffectUse() = default;
    explicit EffectUse(const engine::Node* objEffect)
        : m_res(objEffect ? objEffect->Get<ManagedParticleRes>() : nullptr),
          m_nParkCount(m_res ? m_res->GetParkCount() : 0) {}

    ManagedParticleRes* Get() const { return m_res && m_res->GetParkCount() == m_nParkCount ? m_res.Get() : nullptr; }
    engine::Node* GetObject() const { return Get() ? &m_res->GetNode() : nullptr; }

private:
    engine::Handle<ManagedParticleRes> m_res;
    uint32_t m_nParkCount = 0;
};
