#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// The base of whatever a `Handle` or a `Listener` may refer to. A copy is a new object with handles of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    // Copies nothing, so assigning an object to itself is safe.
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

protected:
    ~Tracked() { ExpireHandles(); }
    /// Makes every handle to this object read as empty, also those taken later.
    void ExpireHandles();

private:
    friend class Lifeline;
    struct State {
        uint32_t users = 1;
        bool alive = true;
    };
    mutable State* m_state = nullptr;
    bool m_expired = false;
};

/// Knows whether a tracked object still lives.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Tracked* target);
    Lifeline(const Lifeline& other) : m_state(other.m_state) {
        if (m_state) ++m_state->users;
    }
    Lifeline(Lifeline&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~Lifeline() {
        if (m_state) Release(m_state);
    }

    bool IsAlive() const { return m_state && m_state->alive; }

private:
    friend class Tracked;
    static void Release(Tracked::State* state);
    Tracked::State* m_state = nullptr;
};

[[noreturn]] void FailOnEmptyHandle();

/// A reference that reads as empty once its target is destroyed. Keep handles in members; pass plain pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_lifeline(target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_lifeline.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!m_lifeline.IsAlive()) FailOnEmptyHandle();
        return m_target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_target = nullptr;
    Lifeline m_lifeline;
};

}  // namespace engine
