/*
 * Steps the running state of a graph, or two of them during a fade, and turns them into poses and
 * events. Requests only fill `m_request`; `Evaluate` applies it, advances the runs, ends or begins
 * a fade, poses and then sends events. A run holds an index into the graph's states and clips
 * alike, so it means nothing once the graph changes.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(Animator);

namespace {

// In a looping state an exit up to 1 is due once a pass, as the evaluation crosses it: for 0.75,
// going from 1.7 to 1.8 lifts the floor from 0 to 1. Past 1, or without a loop, it stays due, so a
// flag set later can still let it through.
bool HasReachedExit(float exitTime, bool loops, double before, double now) {
    if (now < exitTime) return false;
    return !loops || exitTime > 1 || std::floor(now - exitTime) > std::floor(before - exitTime);
}

}  // namespace

void Animator::Describe(Fields& fields) {
    fields.Add("graph", m_graph);
    fields.Add("unscaledTime", m_unscaledTime);
}

void Animator::OnFieldsSet() {
    if (!m_graph || !GetNode().IsTemplate()) return;
    for (const auto& clip : m_graph->clips) Poser::Check(GetNode(), *clip);
}

// The runs and flags hold indices and bits of the old graph, so `Reset` must follow before they
// are looked up in the new one.
void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    m_poser.Unbind();
    m_graph = std::move(graph);
    Reset();
}

void Animator::Reset() {
    m_current = {};
    m_next.reset();
    m_request.reset();
    m_shown.reset();
    m_flags = 0;
    ++m_resets;
}

bool Animator::HasState(std::string_view state) const { return m_graph && m_graph->FindState(state); }

bool Animator::Play(std::string_view state) {
    // A state that runs outside a transition goes on untouched; only a waiting request is dropped.
    if (!m_graph || m_next || m_graph->states[m_current.state].name != state) return Play(state, 0);
    m_request.reset();
    return true;
}

bool Animator::Play(std::string_view state, float normalizedTime) { return Ask(state, normalizedTime, std::nullopt); }

bool Animator::CrossFade(std::string_view state, float normalizedDuration) { return Ask(state, 0, normalizedDuration); }

bool Animator::Ask(std::string_view state, float passes, std::optional<float> fadePasses) {
    const auto index = m_graph ? m_graph->FindState(state) : std::nullopt;
    if (index) m_request = Request{{*index, passes > 0 ? passes : 0}, fadePasses};
    return index.has_value();
}

void Animator::SetFlag(std::string_view flag, bool value) {
    const uint32_t bit = m_graph ? m_graph->FlagBit(flag) : 0;
    m_flags = value ? m_flags | bit : m_flags & ~bit;
}

bool Animator::Flag(std::string_view flag) const { return m_graph && m_flags & m_graph->FlagBit(flag); }

AnimatorStateInfo Animator::InfoOf(const Run& run) const {
    if (!m_graph) return {};
    const AnimatorGraph::State& state = m_graph->states[run.state];
    return {state.hash, static_cast<float>(run.passes), state.length, state.loops};
}

void Animator::OnAnimate() { Evaluate(m_unscaledTime ? UnscaledDeltaTime() : DeltaTime(), TheWorld().GetSurface()); }

void Animator::Evaluate(float seconds, bool poseJoints) {
    if (!m_graph) return;
    // A fade begun by a request counts this evaluation's time but may not end in it, so even one
    // of 0 seconds shows in `NextState` for a frame.
    const bool mayEndFade = m_next && !m_request;
    ApplyRequest();

    seconds *= m_speed;
    // During a fade the state being entered leads, and only its clip sends events. The copy keeps
    // the passes from before the step, where the exit test and the events begin.
    const Run leading = m_next.value_or(m_current);
    for (Run* run : {&m_current, m_next ? &*m_next : nullptr})
        if (run) *run = {run->state, run->passes + seconds / m_graph->states[run->state].length, false};
    const double passesNow = m_next.value_or(m_current).passes;

    m_fadeElapsed += seconds;
    if (mayEndFade && m_fadeElapsed >= m_fadeSeconds) m_current = *std::exchange(m_next, std::nullopt);
    if (!m_next) TakeDueTransition(leading.passes);

    const uint32_t resets = m_resets;
    const Clip& clip = *m_graph->clips[leading.state];
    m_poseOwed = true;
    if (poseJoints || !clip.isSkeletal) SettlePose();
    if (clip.events.empty() || resets != m_resets) return;

    // An event may swap the graph that holds its clip.
    const auto graph = m_graph;
    clip.FireEvents(GetNode(), leading.passes, passesNow, graph->states[leading.state].loops, leading.fresh, m_resets);
}

void Animator::ApplyRequest() {
    if (!m_request) return;
    if (m_request->fadePasses) {
        // A fade of 0.25 away from a state of 2 seconds lasts 0.5 seconds. If a fade was on, its
        // target is replaced and `m_current` stays.
        BeginFade(m_request->run.state, *m_request->fadePasses * m_graph->states[m_current.state].length);
    } else {
        m_current = m_request->run;
        m_next.reset();
        m_shown.reset();
    }
    m_request.reset();
}

void Animator::BeginFade(size_t state, float seconds) {
    m_next = Run{state};
    m_fadeSeconds = seconds;
    m_fadeElapsed = 0;
}

void Animator::TakeDueTransition(double passesBefore) {
    const AnimatorGraph::State& state = m_graph->states[m_current.state];
    // The order of the list is the priority: the first way whose flags and exit both fit is taken,
    // and only that one clears its flags.
    for (const AnimatorGraph::Transition& way : state.transitions) {
        if ((m_flags & way.needsSet) != way.needsSet || m_flags & way.needsClear) continue;
        if (way.exitTime && !HasReachedExit(*way.exitTime, state.loops, passesBefore, m_current.passes)) continue;
        m_flags &= ~way.clears;
        return BeginFade(way.target, way.seconds);
    }
}

Poser::Moment Animator::MomentOf(const Run& run) const {
    return {run.state, m_graph->clips[run.state]->SecondsAt(run.passes, m_graph->states[run.state].loops)};
}

void Animator::SettlePose() {
    if (std::exchange(m_poseOwed, false) && m_graph) Pose();
}

void Animator::Pose() {
    if (!m_poser.IsBound()) m_poser.Bind(GetNode(), m_graph->clips);
    const Poser::Moment current = MomentOf(m_current);
    if (m_next) {
        // A blend is no single moment, so the first pose after it must be written again.
        m_shown.reset();
        const float share = m_fadeSeconds > 0 ? Clamp01(m_fadeElapsed / m_fadeSeconds) : 1;
        m_poser.Blend(current, MomentOf(*m_next), share);
    } else if (m_shown != current) {
        m_shown = current;
        m_poser.Blend(current, current, 1);
    }
}

}  // namespace engine
