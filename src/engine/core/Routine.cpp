/*
 * Runs coroutines that can await one another. A run remembers the innermost suspended frame and
 * what it waits for; Start and the two resume methods continue that frame until it waits again,
 * and a finished inner routine hands control straight back to its caller. Stopping or failing only
 * sets a flag, and the run stays allocated until Sweep erases it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"

namespace engine {

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    RoutineRun* run = caller.promise().run;
    if (run->m_ended) return std::noop_coroutine();
    m_frame.promise().run = run;
    m_frame.promise().caller = caller;
    return m_frame;
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame frame) noexcept {
    promise_type& promise = frame.promise();
    if (promise.caller && !promise.run->m_ended) return promise.caller;
    promise.run->m_ended = true;
    return std::noop_coroutine();
}

// The failure is kept for Resume, which rethrows it outside the coroutine. With m_ended set,
// Finish does not go back to the awaiting routine, so one failure ends the whole chain.
void Routine::promise_type::unhandled_exception() {
    run->m_failure = std::current_exception();
    run->m_ended = true;
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineRun& run = *frame.promise().run;
    run.m_innermost = frame;
    run.m_wait = *this;
}

RunningRoutine RoutineRunner::Start(Routine routine, const void* owner) {
    RoutineRun& run = *m_runs.emplace_back(new RoutineRun(std::move(routine), owner));
    run.m_innermost = run.m_routine.m_frame;
    run.m_innermost.promise().run = &run;
    Resume(run);
    return RunningRoutine(&run);
}

void RoutineRunner::StopAll(const void* owner) {
    for (const auto& run : m_runs) run->m_ended |= run->m_owner == owner;
}

void RoutineRunner::ResumeDue() {
    // The count is fixed beforehand, so routines started during the pass are not resumed in it,
    // and indexing still works when m_runs grows.
    for (size_t i = 0, count = m_runs.size(); i < count; ++i)
        if (RoutineRun& run = *m_runs[i]; !run.m_ended && IsDue(run)) Resume(run);
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (size_t i = 0, count = m_runs.size(); i < count; ++i)
        if (RoutineRun& run = *m_runs[i]; !run.m_ended && run.m_wait.m_kind == Wait::Kind::EndOfFrame) Resume(run);
}

void RoutineRunner::Sweep() {
    std::erase_if(m_runs, [](const auto& run) { return run->m_ended; });
}

bool RoutineRunner::IsDue(RoutineRun& run) const {
    // Thirty steps of a thirtieth of a second must make a second, although floats add up to a hair less.
    constexpr double kSlack = 1e-5;
    // A wait checked here is not due in the frame it began in, so that frame's delta is not
    // counted.
    if (run.m_waitingSince == m_clock.Frame()) return false;
    Wait& wait = run.m_wait;
    switch (wait.m_kind) {
        case Wait::Kind::NextFrame: return true;
        // Each check uses up the frame's delta, so a run may be checked only once a frame.
        case Wait::Kind::Seconds: return !((wait.m_remaining -= m_clock.Delta()) > kSlack);
        case Wait::Kind::UnscaledSeconds: return !((wait.m_remaining -= m_clock.UnscaledDelta()) > kSlack);
        case Wait::Kind::Condition: return wait.m_test(wait.m_condition);
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

void RoutineRunner::Resume(RoutineRun& run) {
    run.m_waitingSince = m_clock.Frame();
    run.m_innermost.resume();
    if (run.m_failure) std::rethrow_exception(std::exchange(run.m_failure, nullptr));
}

}  // namespace engine
