/*
 * Lets handles outlive their target through a small shared state, made for the first lifeline and
 * deleted by its last user, be it target or lifeline.
 */
#include "engine/core/Handle.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void Tracked::ExpireHandles() {
    m_expired = true;
    // Null if no handle was taken, or when the destructor repeats an earlier call.
    if (!m_state) return;
    m_state->alive = false;
    Lifeline::Release(std::exchange(m_state, nullptr));
}

Lifeline::Lifeline(const Tracked* target) {
    if (!target || target->m_expired) return;
    if (!target->m_state) target->m_state = new Tracked::State;
    m_state = target->m_state;
    ++m_state->users;
}

void Lifeline::Release(Tracked::State* state) {
    if (--state->users == 0) delete state;
}

void FailOnEmptyHandle() {
    LogError("[Handle] Used while empty");
    std::abort();
}

}  // namespace engine
