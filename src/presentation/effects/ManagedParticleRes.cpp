/*
 * Plays the effect on its first frame and again whenever it is enabled later, then watches each
 * frame for the particles to stop. Once they have, Deactivate tells the listener and gives the
 * node to its pool group, or destroys it if it has none. The pool answers by calling OnParked,
 * which closes the use for all who held it.
 */
#include "presentation/effects/ManagedParticleRes.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/pools/PoolGroup.h"

using engine::ParticleSystem;

QUORVI_COMPONENT(ManagedParticleRes);

void ManagedParticleRes::Describe(engine::Fields& fields) {
    fields.Add("m_bAutoDestory", m_bAutoDestory);
    fields.Add("m_bAutoPlay", m_bAutoPlay);
    fields.Operation("Play", &ManagedParticleRes::Play);
}

ParticleSystem* ManagedParticleRes::Particles() const {
    if (!mParticleSystem) mParticleSystem = GetNode().GetBelow<ParticleSystem>();
    return mParticleSystem;
}

void ManagedParticleRes::OnFirstFrame() {
    isStarted = true;
    // The enabling before the first frame did nothing, as isStarted was still false, so it is made
    // up for here.
    OnEnabled();
}

void ManagedParticleRes::OnEnabled() {
    if (isStarted && m_bAutoPlay) Play();
}

void ManagedParticleRes::OnDisabled() {
    if (isStarted) ClearResource();
}

void ManagedParticleRes::OnFrame() {
    // Without a particle system IsStopped is false, so such an effect never ends by itself.
    if (IsStopped()) Deactivate();
}

void ManagedParticleRes::Play() {
    if (ParticleSystem* particles = Particles()) particles->Play();
}

void ManagedParticleRes::Pause() {
    if (ParticleSystem* particles = Particles()) particles->Pause();
}

void ManagedParticleRes::Stop(bool bClear) {
    if (ParticleSystem* particles = Particles()) {
        particles->Stop();
        if (bClear) particles->Clear();
    }
    // An effect without a pool is left for OnFrame to end.
    if (m_bAutoDestory && m_resourcePoolGroup) m_resourcePoolGroup->PopUseResource(&GetNode());
}

void ManagedParticleRes::ClearResource() {
    if (ParticleSystem* particles = Particles()) {
        particles->Stop();
        particles->Clear();
    }
}

void ManagedParticleRes::Deactivate() {
    if (!m_bAutoDestory) return;
    // The listener must be told before the pool gets the node, because OnParked clears it.
    // Emptying it first keeps a nested call from raising it twice.
    std::exchange(OnDestroyEvent, nullptr)(this);
    if (m_resourcePoolGroup) {
        m_resourcePoolGroup->PopUseResource(&GetNode());
    } else {
        GetNode().Destroy();
    }
}

bool ManagedParticleRes::IsPlaying() const { return Particles() && Particles()->IsPlaying(); }
bool ManagedParticleRes::IsPaused() const { return Particles() && Particles()->IsPaused(); }
bool ManagedParticleRes::IsStopped() const { return Particles() && Particles()->IsStopped(); }

bool ManagedParticleRes::IsAlive() const {
    bool alive = false;
    GetNode().VisitBelow<ParticleSystem>([&alive](const ParticleSystem& system) { alive |= system.IsAlive(); });
    return alive;
}

void ManagedParticleRes::JoinPoolGroup(PoolGroup* newPool) { m_resourcePoolGroup = newPool; }

void ManagedParticleRes::OnParked() {
    OnDestroyEvent = nullptr;
    // An EffectUse taken at count 3 reads as empty from count 4 on, even if the same instance is
    // shown again.
    ++m_nParkCount;
}
