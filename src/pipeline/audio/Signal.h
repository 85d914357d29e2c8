#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pipeline {

/// The three outputs of a two-pole filter whose frequency may change from sample to sample.
class Filter {
public:
    struct Output {
        float low, band, high;
    };
    /// The frequency is in cycles per sample.
    void Tune(float frequency, float resonance = 0.707f);
    Output Run(float sample);

private:
    float m_gain = 0, m_damping = 1, m_scale = 1, m_band = 0, m_low = 0;
};

inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

/// Stereo sound being made. Full scale is 1.
struct Signal {
    struct Loudness {
        /// Root mean squares, weighted as the ear hears: of the loudest moment, and of all that is not a pause.
        float loudest = 0, usual = 0;
    };

    size_t FrameAt(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate)); }
    float Peak() const;
    Loudness Measure() const;

    /// Grows as needed. `pan` is -1 for left to 1 for right.
    void Add(const Signal& other, double seconds, float gain = 1, float pan = 0);
    void Scale(float gain);
    /// Adds that share of a room's echo, which takes that long to die away.
    void Reverberate(float share, float seconds);
    /// Makes a loop of that length, in which what rang on past the end sounds over the beginning.
    void Fold(double seconds);
    /// Cuts off the end that is too faint to hear, and fades out what is left of it.
    void Trim();
    /// Turns the volume down smoothly around each peak that would pass the ceiling.
    void Limit(float ceiling);

    int rate = 44100;
    std::vector<engine::Vec2> frames;
};

}  // namespace pipeline
