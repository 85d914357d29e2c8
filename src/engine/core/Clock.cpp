/*
 * Keeps scaled, unscaled and real time side by side and reads the date from the system or from a
 * stepped clock. Once SetWallClock has been called, date and offset come from the stored values,
 * and Advance moves that date on with each frame.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {

void Clock::Advance(float seconds) {
    m_unscaledDelta = std::clamp(seconds, 0.0f, kLongestStep);
    m_delta = m_unscaledDelta * m_timeScale;
    m_time += m_delta;
    m_unscaledTime += m_unscaledDelta;
    m_realTime += seconds;
    ++m_frame;
    if (m_steppedWallClock)
        m_steppedWallClock = *m_steppedWallClock + Duration{std::llround(double{seconds} * Duration::kTicksPerSecond)};
}

DateTime Clock::UtcNow() const {
    if (m_steppedWallClock) return *m_steppedWallClock;
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return DateTime(1970, 1, 1, 0, 0, 0, DateKind::Utc) +
           Duration{now.tv_sec * Duration::kTicksPerSecond + now.tv_nsec / 100};
}

Duration Clock::LocalOffset() const {
    if (m_steppedWallClock) return m_steppedOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * Duration::kTicksPerSecond};
}

// Adding a duration keeps the old kind, so the new one has to be set afterwards.
DateTime Clock::ToLocal(DateTime date) const {
    return date.Kind() == DateKind::Local ? date : (date + LocalOffset()).WithKind(DateKind::Local);
}

DateTime Clock::ToUtc(DateTime date) const {
    return date.Kind() == DateKind::Utc ? date : (date - LocalOffset()).WithKind(DateKind::Utc);
}

void Clock::SetWallClock(DateTime utc, Duration localOffset) {
    m_steppedWallClock = utc.WithKind(DateKind::Utc);
    m_steppedOffset = localOffset;
}

}  // namespace engine
