/*
 * Runs a particle system on its own clock, and draws what it has emitted. Each `OnAnimate` calls
 * `Advance`, which finds the passes touched by the elapsed time; `EmitPass` finds what falls due
 * in them and `Emit` makes the particles. How long the system lives is reckoned from the recipe,
 * not from the particles, so it also holds when none are made. `Show` passes the live ones to a
 * `ParticlePainter`.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/particles/ParticlePainter.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(ParticleSystem);

namespace {

/// The interface's cameras see two world units from bottom to top, which its design divides into 1280.
constexpr float kInterfaceUnit = 2.0f / 1280;

/// Keeps what is only for show apart from the draws of the rules.
struct ParticleSeeds {
    Random random{0x5EED};
};

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    m_recipe.Describe(fields);
    fields.Add("playOnEnable", m_playOnEnable);
    fields.Add("leads", m_leads);
}

void ParticleSystem::OnFieldsSet() {
    Renderer::OnFieldsSet();
    // Must precede the checks, since it replaces the duration, and for looping effects the life,
    // that they look at.
    if (m_leads) TakeTheLead();
    const ParticleRecipe& r = m_recipe;
    // Both serve as divisors later: the duration in `Advance` and `Emit`, the life in the painter.
    if (r.duration <= 0 || r.life.low <= 0) throw DataError("a particle system's duration and life must be above 0");
    if (r.colors.empty()) throw DataError("a particle system needs a colour");
    // `tiles.y` needs no test of its own: at 0 the product is 0, and every tile from 0 up is
    // refused.
    if (r.tiles.x < 1 || r.tile < 0 || r.tile >= r.tiles.x * r.tiles.y)
        throw DataError("a particle's tile is not there");
    for (const ParticleRecipe::Burst& burst : r.bursts)
        if (burst.time < 0 || burst.time >= r.duration) throw DataError("a burst lies outside its system's duration");
}

void ParticleSystem::TakeTheLead() {
    float end = 0.01f, longestLoopingLife = 0;
    GetNode().VisitBelow<ParticleSystem>(
        [&](ParticleSystem& system) {
            // Passes over whatever leads, so a leader's stretched duration never feeds into the
            // reckoning.
            if (system.m_leads) return;
            ParticleRecipe& led = system.m_recipe;
            led.interfaceScale = m_recipe.interfaceScale;
            led.unscaledTime = m_recipe.unscaledTime;
            const bool emitsAtOnce = led.rate <= 0 && led.bursts.empty();
            // A delay of 0.5, a duration of 2 and lives of up to 1 end at 3.5. With neither rate
            // nor bursts everything starts with the pass, so the same system ends at 1.5.
            end = std::max(end, led.delay + (emitsAtOnce ? 0 : led.duration) + led.life.high);
            if (led.loop) longestLoopingLife = std::max(longestLoopingLife, led.life.high);
        },
        Search::IncludeHidden);

    m_recipe.duration = end;
    // A largest size of 0 makes `Emit` return before it creates a particle, but after it has
    // prolonged the system's life.
    m_recipe.size = {};
    if (longestLoopingLife <= 0) return;
    // Unseen particles keep it playing after a stop, until those of the others have died.
    m_recipe.loop = true;
    m_recipe.rate = 30;
    m_recipe.life = {longestLoopingLife, longestLoopingLife};
}

void ParticleSystem::Play() {
    // Resuming must not set off again what had already burnt out.
    GetNode().VisitBelow<ParticleSystem>([resuming = m_paused](ParticleSystem& system) {
        if (!std::exchange(system.m_paused, false) && !resuming) system.PlayAlone();
    });
}

void ParticleSystem::Stop() {
    // Clearing the pause as well lets the clock run on, so the remaining particles can die.
    GetNode().VisitBelow<ParticleSystem>([](ParticleSystem& system) { system.m_emitting = system.m_paused = false; });
}

void ParticleSystem::Pause() {
    // A system that has already ended is not marked, so a later `Play` doesn't take it for a
    // paused one.
    GetNode().VisitBelow<ParticleSystem>([](ParticleSystem& system) { system.m_paused = system.IsAlive(); });
}

void ParticleSystem::Clear() {
    GetNode().VisitBelow<ParticleSystem>([](ParticleSystem& system) { system.ClearAlone(); });
}

void ParticleSystem::PlayAlone() {
    if (m_emitting) return;
    m_emitting = true;
    m_startedAt = m_now;
    // Forgets the old place, or the first particles after a restart would be strewn along the way
    // from there.
    m_lastSeen.reset();
    if (m_recipe.prewarm && m_recipe.loop) m_warmUpDue = true;
}

void ParticleSystem::ClearAlone() {
    m_particles.clear();
    m_aliveUntil = m_now;
    // Without particles or emission nothing is left to resume, so the pause goes too.
    m_paused &= m_emitting;
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    m_drawn = TheWorld().GetSurface() != nullptr;
    if (m_drawn) m_random = Random(TheWorld().Get<ParticleSeeds>().random.Bits());
    if (m_playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    // Must come before `ClearAlone`, which keeps a pause for as long as the system still emits.
    m_emitting = false;
    ClearAlone();
}

void ParticleSystem::OnAnimate() {
    if (!IsPlaying()) return;
    // Not before now, because an effect is put in its place after it has been switched on.
    if (std::exchange(m_warmUpDue, false)) Advance(m_recipe.delay + m_recipe.life.high);
    Advance(m_recipe.unscaledTime ? UnscaledDeltaTime() : DeltaTime());
}

void ParticleSystem::Advance(double seconds) {
    const double before = m_now;
    m_now += seconds;
    if (m_emitting) {
        const double start = m_startedAt + m_recipe.delay, duration = m_recipe.duration;
        // Skips passes that ended before this step: with a duration of 2 and 5 seconds gone, it
        // begins at pass 2, which started at 4. During the delay it stays at 0.
        const int64_t firstPass = before > start ? static_cast<int64_t>((before - start) / duration) : 0;
        for (int64_t pass = firstPass; start + pass * duration < m_now && (m_recipe.loop || pass == 0); ++pass)
            EmitPass(start + pass * duration, before);
        m_emitting = m_recipe.loop || m_now < start + duration;
    }
    if (!m_drawn) return;
    // Set only after emission, because `Emit` still needs the previous time and place.
    m_lastSeen = {m_now, CurrentPose().position};
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.birth + particle.life <= m_now; });
}

void ParticleSystem::EmitPass(double start, double from) {
    const auto emitWhenDue = [&](double offset, int count) {
        // The span includes its beginning and leaves out its end, so what is due exactly now waits
        // for the next step and is emitted once.
        if (count > 0 && start + offset >= from && start + offset < m_now) Emit(start + offset, count);
    };
    emitWhenDue(0, m_recipe.count);
    for (const ParticleRecipe::Burst& burst : m_recipe.bursts) emitWhenDue(burst.time, burst.count);

    const double rate = m_recipe.rate, end = std::min<double>(m_now - start, m_recipe.duration);
    if (rate <= 0) return;
    // Rounding down may begin with a particle that is already out, which `emitWhenDue` drops. At
    // rate 10, from 0.25 to 0.45, it tries 0.2, 0.3 and 0.4 and emits the last two. Times come
    // from the count rather than a running sum, so the length of a frame doesn't shift them.
    for (double i = std::floor(std::max(from - start, 0.0) * rate); i / rate < end; ++i) emitWhenDue(i / rate, 1);
}

void ParticleSystem::Emit(double time, int count) {
    // Uses the longest life instead of the one drawn, and comes before the early return, so the
    // end is the same whatever the random numbers and with drawing off.
    m_aliveUntil = std::max(m_aliveUntil, time + m_recipe.life.high);
    if (!m_drawn || m_recipe.size.high <= 0) return;

    EmitterPose pose = CurrentPose();
    // The test also rules out a division by zero. Only the position is blended: a birth halfway
    // between two steps lies halfway along the move, with the present rotation and scale.
    if (m_lastSeen && m_lastSeen->first < m_now) {
        const auto part = static_cast<float>((time - m_lastSeen->first) / (m_now - m_lastSeen->first));
        pose.position = Lerp(m_lastSeen->second, pose.position, part);
    }
    for (int i = 0; i < count; ++i) {
        // A stream that is spaced evenly sweeps its shape once in each pass.
        const double swept = std::fmod((time - m_startedAt - m_recipe.delay) / m_recipe.duration, 1.0);
        // A burst of 4 takes the places 0.125, 0.375, 0.625 and 0.875.
        const float place = count == 1 && m_recipe.rate > 0 ? static_cast<float>(swept) : (i + 0.5f) / count;
        Particle& particle = m_particles.emplace_back(Particle::Draw(m_recipe, m_random, place));
        particle.birth = time;
        particle.birthPose = pose;
    }
}

std::vector<Vec3> ParticleSystem::Reach(int paths, int ages) const {
    std::vector<Vec3> points;
    if (m_leads || m_recipe.size.high <= 0 || paths <= 0 || ages <= 0) return points;
    // Its own generator with a fixed seed gives the same paths for the same recipe on each call,
    // and leaves the system's own stream untouched.
    Random random(0x5EED);
    const EmitterPose pose = CurrentPose();
    for (int path = 0; path < paths; ++path) {
        const Particle particle = Particle::Draw(m_recipe, random, (static_cast<float>(path) + 0.5f) / paths);
        // Includes both birth and death, so 3 paths at 4 ages give 15 points.
        for (int age = 0; age <= ages; ++age)
            points.push_back(particle.PositionAt(particle.life * static_cast<float>(age) / ages, m_recipe, pose));
    }
    return points;
}

EmitterPose ParticleSystem::CurrentPose() const {
    const Node& node = GetNode();
    const Quat rotation = node.Rotation();
    // An `interfaceScale` of 640 gives a scale of 1. Otherwise the length of the node's x axis in
    // the world stands for all three.
    const float scale = m_recipe.interfaceScale > 0 ? m_recipe.interfaceScale * kInterfaceUnit
                                                    : glm::length(Vec3(node.WorldMatrix()[0]));
    // `turn` changes the way particles fly but not where the offset leads.
    return {node.Position() + rotation * m_recipe.offset * scale, rotation * m_recipe.turn, scale};
}

void ParticleSystem::Show(DrawQueue& queue, const Placement& placement) {
    if (m_particles.empty()) return;
    const Material* material = SharedMaterials().empty() ? nullptr : SharedMaterials()[0].get();
    ParticlePainter painter(queue, m_recipe, material, placement.opacity);
    const EmitterPose pose = CurrentPose();
    if (m_recipe.mesh) {
        // Solids hide one another, and they move little enough for their starting places to settle the order.
        const Vec3 away = Inverse(pose.rotation) * queue.GetCamera().GetNode().Forward();
        // Farthest first along the view, so nearer meshes are drawn over them. Starting places are
        // in the emitter's space, which is why the view direction was brought there. Reordering
        // the list is harmless to `Advance`, which tests each particle by its own birth and life.
        std::ranges::sort(m_particles, {},
                          [&away](const Particle& particle) { return -glm::dot(particle.origin, away); });
    }
    for (const Particle& particle : m_particles)
        painter.Add(particle, static_cast<float>(m_now - particle.birth),
                    m_recipe.leftBehind ? particle.birthPose : pose);
    painter.Finish(placement);
}

}  // namespace engine
