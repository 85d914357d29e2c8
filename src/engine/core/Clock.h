#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace engine {

/// Frame time and the device's wall clock.
class Clock {
public:
    /// However long a frame took, the game moves on by no more than this.
    static constexpr float kLongestStep = 1.0f / 3;
    static constexpr float kFixedStep = 0.02f;

    /// Begins a frame, that many real seconds after the last one.
    void Advance(float seconds);

    /// This frame's step, times the time scale.
    float Delta() const { return m_delta; }
    float UnscaledDelta() const { return m_unscaledDelta; }
    /// The sums of those steps.
    double Time() const { return m_time; }
    double UnscaledTime() const { return m_unscaledTime; }
    /// Seconds since the start, uncapped.
    double RealTime() const { return m_realTime; }
    int64_t Frame() const { return m_frame; }

    float TimeScale() const { return m_timeScale; }
    /// Takes effect from the next frame.
    void SetTimeScale(float scale) { m_timeScale = scale > 0 ? scale : 0; }

    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    /// How far local time is ahead of UTC.
    Duration LocalOffset() const;
    /// A date of unspecified kind is taken to be of the other kind.
    DateTime ToLocal(DateTime date) const;
    DateTime ToUtc(DateTime date) const;

    /// Replaces the system's clock by one that moves only with the frames.
    void SetWallClock(DateTime utc, Duration localOffset = {});

private:
    float m_delta = 0, m_unscaledDelta = 0, m_timeScale = 1;
    double m_time = 0, m_unscaledTime = 0, m_realTime = 0;
    int64_t m_frame = 0;
    std::optional<DateTime> m_steppedWallClock;
    Duration m_steppedOffset;
};

}  // namespace engine
