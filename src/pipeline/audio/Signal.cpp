/*
 * Provides the sound processing behind recipes and scores: a filter that yields low, band and high
 * parts at once, and operations that change a signal's stereo frames in place. Adding and
 * reverberating can lengthen the signal, while folding and trimming settle where it ends.
 * Measuring weighs the sound roughly as it is heard, and limiting holds its peaks under a ceiling.
 */
#include "pipeline/audio/Signal.h"

#include <algorithm>
#include <array>

namespace pipeline {
namespace {

using engine::Vec2;

float PeakOf(const Vec2& frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

/// One of the delays that feed each other to make a room.
struct Echo {
    // Used as a ring: `position` is both the oldest sample, read first, and the place where the
    // new one goes. `dulled` is the smoothed output, carried from frame to frame.
    std::vector<float> line;
    float feedback = 0, dulled = 0;
    size_t position = 0;
};

}  // namespace

void Filter::Tune(float frequency, float resonance) {
    // The frequency is a share of the sample rate, such as 80.0f / rate. The cap keeps it away
    // from 0.5, where the tangent grows without bound.
    m_gain = std::tan(engine::kPi * std::min(frequency, 0.45f));
    m_damping = 1 / resonance;
    m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
}

// Carries its state in `m_band` and `m_low`, so samples must come in order and each stream needs a
// filter of its own.
Filter::Output Filter::Run(float sample) {
    // The tiny offset keeps a dying filter out of the processor's slow subnormal numbers.
    const float high = (sample + 1e-18f - (m_gain + m_damping) * m_band - m_low) * m_scale;
    const float band = m_gain * high + m_band, low = m_gain * band + m_low;
    m_band = 2 * band - m_band + 1e-18f;
    m_low = 2 * low - m_low;
    return {low, band * m_damping, high};
}

float Signal::Peak() const {
    float peak = 0;
    for (const Vec2& frame : frames) peak = std::max(peak, PeakOf(frame));
    return peak;
}

Signal::Loudness Signal::Measure() const {
    Filter rumble, presence;
    rumble.Tune(80.0f / rate, 0.5f);
    presence.Tune(1500.0f / rate, 0.5f);
    const size_t blockSize = FrameAt(0.05);
    // Room for a last, partial block and for two empty ones, so that the average over three blocks
    // below stays inside.
    std::vector<float> powers(frames.size() / blockSize + 3);
    for (size_t i = 0; i < frames.size(); ++i) {
        const float body = rumble.Run((frames[i].x + frames[i].y) / 2).high;
        // Rumble is already gone from `body`; what lies above about 1500 Hz is added once more at
        // 60%, as it stands out more to the ear.
        const float heard = body + 0.6f * (body - presence.Run(body).low);
        powers[i / blockSize] += heard * heard / blockSize;
    }

    float loudest = 0, sum = 0, count = 0;
    for (size_t i = 0; i + 2 < powers.size(); ++i) {
        // Works in place because it reads only blocks ahead, which are not yet averaged.
        powers[i] = (powers[i] + powers[i + 1] + powers[i + 2]) / 3;
        loudest = std::max(loudest, powers[i]);
    }
    for (const float power : powers) {
        // Leaves out blocks 20 dB or more below the loudest, so that rests don't lower the result.
        // In full silence no block is left out, which keeps `count` above 0.
        if (power < loudest / 100) continue;
        sum += power;
        ++count;
    }
    return {std::sqrt(loudest), std::sqrt(sum / count)};
}

void Signal::Add(const Signal& other, double seconds, float gain, float pan) {
    const size_t first = FrameAt(seconds);
    // A pan of 0 leaves both sides alone; 1 silences the left and doubles the right.
    const Vec2 gains = gain * Vec2(1 - pan, 1 + pan);
    frames.resize(std::max(frames.size(), first + other.frames.size()));
    for (size_t i = 0; i < other.frames.size(); ++i) frames[first + i] += other.frames[i] * gains;
}

void Signal::Scale(float gain) {
    for (Vec2& frame : frames) frame *= gain;
}

void Signal::Reverberate(float share, float seconds) {
    if (share <= 0) return;
    constexpr std::array kDelays{0.0233, 0.0297, 0.0371, 0.0411, 0.0533, 0.0619, 0.0731, 0.0893};
    std::array<Echo, kDelays.size()> echoes;
    // The feedback makes a sound fall by 60 dB within `seconds`, whatever the delay: with 1.7
    // seconds, the 0.0233 second line loses about 0.82 dB on each pass.
    for (size_t i = 0; i < echoes.size(); ++i)
        echoes[i] = {std::vector<float>(FrameAt(kDelays[i])),
                     FromDecibels(static_cast<float>(-60 * kDelays[i] / seconds))};
    Filter mud;
    mud.Tune(180.0f / rate);

    // Silence for the tail to ring into.
    frames.resize(frames.size() + FrameAt(seconds));
    for (Vec2& frame : frames) {
        const float input = mud.Run((frame.x + frame.y) / 2).high + 1e-18f;
        float sum = 0;
        // Smoothing takes off some treble on each pass, so the room grows duller as it fades. All
        // outputs are needed for the sum before any line is written.
        for (Echo& echo : echoes) sum += echo.dulled += (echo.line[echo.position] * echo.feedback - echo.dulled) * 0.6f;
        for (size_t i = 0; i < echoes.size(); ++i) {
            Echo& echo = echoes[i];
            // Even lines sound on the left and odd ones on the right, which makes the room stereo
            // from a mono input.
            frame[i % 2] += echo.dulled * share / 2;
            // Subtracting a quarter of the sum feeds every line into all the others without adding
            // energy: eight outputs of 1 go back as 1 - 2 = -1 each.
            echo.line[echo.position] = (i & 2 ? input : -input) + echo.dulled - sum * 2 / echoes.size();
            if (++echo.position == echo.line.size()) echo.position = 0;
        }
    }
}

void Signal::Fold(double seconds) {
    const size_t length = FrameAt(seconds);
    // Lays what rings past the end over the start, so that the loop goes round without losing its
    // tail. A tail longer than the loop wraps several times.
    for (size_t i = length; i < frames.size(); ++i) frames[i % length] += frames[i];
    frames.resize(length);
}

void Signal::Trim() {
    // About half a percent of the peak. In a silent signal this is 0, all frames go, and the fade
    // below has nothing to do.
    const float faint = Peak() * FromDecibels(-46);
    while (!frames.empty() && PeakOf(frames.back()) <= faint) frames.pop_back();
    const size_t fade = std::min(frames.size() / 4, FrameAt(0.05));
    // Counts from the end backwards, so the last frame becomes exactly 0.
    for (size_t i = 0; i < fade; ++i) frames[frames.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Signal::Limit(float ceiling) {
    std::vector<float> gains(frames.size());
    float gain = 1;
    // Runs backwards so that the gain comes down before a peak instead of at it. With a ceiling of
    // 0.72, a peak of 1.44 needs a gain of 0.5, and the descent begins 0.5 / 200 = 2.5 ms ahead.
    for (size_t i = frames.size(); i-- > 0;)
        gains[i] = gain = std::min(gain + 200.0f / rate, ceiling / std::max(ceiling, PeakOf(frames[i])));
    // Going forwards, the gain recovers more slowly, by 12 a second, so 0.5 takes about 42 ms to
    // return to 1. Taking the smaller value keeps every frame under the ceiling.
    for (size_t i = 0; i < frames.size(); ++i) frames[i] *= gain = std::min(gain + 12.0f / rate, gains[i]);
}

}  // namespace pipeline
