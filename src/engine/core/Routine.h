#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Clock;
class RoutineRun;

/// A sequence that takes several frames, written as a coroutine. It does nothing until it is started
/// (`Component::StartRoutine`) or awaited by a running one.
///
/// Take parameters by value, and never make a capturing lambda a routine: references and captures are gone after the
/// first wait. Make texts, handles and lambdas that own things in a statement of their own before a `co_await`: GCC 12
/// destroys braced temporaries inside that expression twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineRun* run = nullptr;
        Frame caller;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RoutineRun;
    friend class RoutineRunner;
    explicit Routine(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

/// What a routine is waiting for.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0) : m_kind(kind), m_remaining(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

protected:
    friend class RoutineRunner;
    Kind m_kind;
    double m_remaining;
    bool (*m_test)(const void* condition) = nullptr;
    const void* m_condition = nullptr;
};

inline Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
/// Resumes after this frame is drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Game time, counted from the next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait UnscaledSeconds(float seconds) { return Wait(Wait::Kind::UnscaledSeconds, seconds); }

/// Waits until a condition holds, looked at once a frame; not at all when it holds already.
template <class Condition>
class Until : public Wait {
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine keeps its locals.");

public:
    explicit Until(Condition condition) : Wait(Kind::Condition), m_holds(condition) {}

    bool await_ready() const { return static_cast<bool>(m_holds()); }
    void await_suspend(Routine::Frame frame) {
        m_condition = &m_holds;
        m_test = [](const void* holds) { return static_cast<bool>((*static_cast<const Condition*>(holds))()); };
        Wait::await_suspend(frame);
    }

private:
    Condition m_holds;
};

/// Waits for anything that has `IsDone()`: a request, a scene load, a routine started elsewhere.
template <class Work>
auto Finished(const Work& work) {
    return Until([&work] { return work.IsDone(); });
}

/// One started routine.
class RoutineRun : public Tracked {
    friend class Routine;
    friend class Wait;
    friend class RoutineRunner;
    friend class RunningRoutine;

    RoutineRun(Routine routine, const void* owner) : m_routine(std::move(routine)), m_owner(owner) {}

    Routine m_routine;
    const void* m_owner;
    Routine::Frame m_innermost;
    Wait m_wait{Wait::Kind::NextFrame};
    int64_t m_waitingSince = 0;
    bool m_ended = false;
    std::exception_ptr m_failure;
};

/// Names a started routine, to stop it or to wait for it. An empty one counts as done.
class RunningRoutine {
public:
    RunningRoutine() = default;

    bool IsDone() const { return !m_run || m_run->m_ended; }
    /// A routine that stops itself runs on to its next wait.
    void Stop() {
        if (m_run) m_run->m_ended = true;
    }

private:
    friend class RoutineRunner;
    explicit RunningRoutine(RoutineRun* run) : m_run(run) {}
    Handle<RoutineRun> m_run;
};

/// Resumes routines in the order they were started. An exception ends its routine and passes to the caller.
class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : m_clock(clock) {}

    /// Runs the routine to its first wait.
    RunningRoutine Start(Routine routine, const void* owner);
    void StopAll(const void* owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that ended. None may be running.
    void Sweep();

private:
    bool IsDue(RoutineRun& run) const;
    void Resume(RoutineRun& run);

    const Clock& m_clock;
    std::vector<std::unique_ptr<RoutineRun>> m_runs;
};

}  // namespace engine
