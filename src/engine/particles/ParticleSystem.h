#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"

namespace engine {

/// Emits and draws particles. Its timing depends on its recipe alone, so it is the same with drawing off, when no
/// particle is made at all.
///
/// `Play`, `Stop`, `Pause` and `Clear` reach the systems on all active nodes below too; the questions are about this
/// one.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Resumes a paused system, restarts one that has stopped emitting and leaves a running one alone.
    void Play();
    /// Emits no more. It plays on until its particles have died.
    void Stop();
    void Pause();
    /// Takes the particles away.
    void Clear();

    /// In its start delay, emitting or with live particles, and not paused.
    bool IsPlaying() const { return IsAlive() && !m_paused; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return !IsAlive(); }
    /// Playing or paused.
    bool IsAlive() const { return m_emitting || m_now < m_aliveUntil; }

    /// The longest that a particle lives.
    float StartLifetime() const { return m_recipe.life.high; }
    float StartDelay() const { return m_recipe.delay; }
    /// Always 0 while drawing is off.
    size_t ParticleCount() const { return m_particles.size(); }
    /// Where its particles pass, in the world: each of `paths` drawn as it would draw them, at `ages` + 1 even steps
    /// of its life, from where the system stands now. Nothing is drawn for it, so that it tells what an effect may
    /// cover with drawing off too; one that leads, or shows nothing, passes nowhere.
    std::vector<Vec3> Reach(int paths, int ages) const;

    ParticleRecipe m_recipe;
    /// It plays whenever it becomes live. Hiding it always stops and clears it.
    bool m_playOnEnable = true;
    /// It shows nothing, and plays for as long as the systems below it do. They take its `interfaceScale` and
    /// `unscaledTime`.
    bool m_leads = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;
    void OnFieldsSet() override;

private:
    void Show(DrawQueue& queue, const Placement& placement) override;
    void TakeTheLead();
    void PlayAlone();
    void ClearAlone();
    void Advance(double seconds);
    /// Emits what the pass that begins at `start` holds between `from` and now.
    void EmitPass(double start, double from);
    void Emit(double time, int count);
    EmitterPose CurrentPose() const;

    bool m_emitting = false, m_paused = false, m_drawn = false, m_warmUpDue = false;
    /// On its own clock, which stands while it is paused.
    double m_now = 0, m_startedAt = 0, m_aliveUntil = 0;
    /// Where it stood when it last moved on, so that a fast emitter leaves an even wake.
    std::optional<std::pair<double, Vec3>> m_lastSeen;
    std::vector<Particle> m_particles;
    Random m_random;
};

}  // namespace engine
