/*
 * Turns a recipe's list of layers into one finished stereo Signal. A layer with `notes` is played
 * by an Orchestra; any other is made by Tone, which runs an oscillator sample by sample through
 * gliding filters and an envelope. Each layer is scaled by its own measured loudness before it
 * joins the mix, and the echo, the loop or trim, and the final loudness follow in that order. One
 * Random serves the tone layers in turn, so adding or moving one shifts the random draws of those
 * after it.
 */
#include "pipeline/audio/SoundRecipe.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "pipeline/audio/Orchestra.h"

namespace pipeline {
namespace {

using namespace engine;

QUORVI_ENUM_CLASS(Wave, sine, saw, square, metal, noise, crackle);

constexpr int kRate = 44100;
// Decibels against full scale, then seconds twice. The last one bounds a layer's time and also the
// step between notes.
constexpr float kEffectLoudness = -16, kRoomSeconds = 0.9f, kLongestLayer = 10;
/// The overtones of a struck bar, as multiples of its pitch.
constexpr float kMetalPartials[] = {1, 1.51f, 2.32f, 2.76f, 4.07f, 5.4f};

/// A frequency that glides through evenly spaced values in the course of a layer.
class Sweep {
public:
    // A lone number is treated as a list of one, which gives a constant frequency.
    Sweep(const Value& source, float factor) {
        for (const Value& value : source.IsList() ? source.AsList() : Value::List{source}) {
            if (value.AsFloat() <= 0) value.Refuse("a frequency above 0");
            // Stored as logarithms, so a glide is even in pitch: halfway from 440 to 1760 lies
            // 880, not 1100.
            m_octaves.push_back(std::log2(value.AsFloat() * factor / kRate));
        }
        if (m_octaves.empty()) source.Refuse("a frequency, or a list of them");
        // The last value is stored twice so that At may read index + 1 when progress is exactly 1.
        // Two values make three entries: progress 1 gives place 1, which reads entries 1 and 2.
        m_octaves.push_back(m_octaves.back());
    }

    /// In cycles per sample.
    float At(float progress) const {
        const float place = progress * static_cast<float>(m_octaves.size() - 2);
        const auto index = static_cast<size_t>(place);
        return std::exp2(Lerp(m_octaves[index], m_octaves[index + 1], place - static_cast<float>(index)));
    }

private:
    std::vector<float> m_octaves;
};

/// A filter on a sweep.
struct Shaper {
    Sweep frequency;
    float resonance;
    Filter filter;

    // The filter carries its state from sample to sample, so a Shaper belongs to a single signal
    // and must be given its samples in order.
    Filter::Output Run(float sample, float progress) {
        filter.Tune(frequency.At(progress), resonance);
        return filter.Run(sample);
    }
};

/// A rise from -1 to 1, with its drop rounded off so that high notes do not alias.
float Saw(float phase, float step) {
    // Within one step of the drop a parabola bends both sides to meet at 0. With a step of 0.1,
    // phase 0.05 gives an edge of 0.5 and a result of -0.9 + 0.25 = -0.65.
    const float edge = phase < step ? 1 - phase / step : phase > 1 - step ? (1 - phase) / step - 1 : 0;
    return 2 * phase - 1 + edge * std::abs(edge);
}

/// One wave through its filters and its envelope. All its frequencies are multiplied by a factor.
class Tone {
public:
    Tone(const Value& layer, float factor, Random& random)
        : m_layer(layer), m_random(random), m_pitch(layer.Get("pitch", 440), factor) {
        if (m_seconds <= 0 || m_seconds > kLongestLayer) layer.Refuse("a time above 0, up to 10");
        // The filters move by the same factor as the pitch, so a repeat that is raised keeps its
        // colour.
        if (const Value* low = layer.Find("low")) m_low = Shaper{{*low, factor}, 0.9f};
        if (const Value* high = layer.Find("high")) m_high = Shaper{{*high, factor}, 0.7f};
        const Value bands = layer.Get("bands", Value::List{});
        for (const Value& band : bands.AsList()) m_bands.push_back({{band, factor}, layer.Get("q", 2).AsFloat()});
    }

    Signal Render() {
        Signal signal{kRate};
        signal.frames.resize(signal.FrameAt(m_seconds));
        for (size_t i = 0; i < signal.frames.size(); ++i) {
            const float time = static_cast<float>(i) / kRate, progress = time / m_seconds;
            signal.frames[i] = Vec2(Shape(Oscillate(time, progress), progress) * Envelope(time));
        }
        if (m_drive > 0) {
            // Dividing by the peak makes the drive independent of how loud the wave came out: with
            // a drive of 3 the highest sample becomes tanh(3), about 0.995. Reading x is enough
            // because Render made each frame from one number.
            const float gain = m_drive / signal.Peak();
            for (Vec2& frame : signal.frames) frame = Vec2(std::tanh(frame.x * gain));
        }
        return signal;
    }

private:
    float Oscillate(float time, float progress) {
        // Smoothed noise: each sample goes a hundredth of the way to a new random target. The draw
        // is made even when `rough` is 0, so setting that does not shift the later draws.
        m_wander += (m_random.Float(-1, 1) * 17 - m_wander) * 0.01f;
        // In semitones. The vibrato's x is its rate in cycles per second and its y its depth, so a
        // y of 1 multiplies the pitch by up to about 1.059.
        const float bend = m_vibrato.y * std::sin(2 * kPi * m_vibrato.x * time) + m_roughness * m_wander;
        const float step = m_pitch.At(progress) * std::exp2(bend / 12);
        // Cycles are summed up rather than computed as time times frequency, because the latter
        // would make the phase jump whenever the pitch changes.
        m_cycles += step;
        // The multiple is applied to the whole count before wrapping. Were the count wrapped
        // first, a partial such as 1.51 would jump at the end of each cycle.
        const auto phase = [this](double multiple, double offset = 0) {
            return static_cast<float>(std::fmod(m_cycles * multiple + offset, 1));
        };
        switch (m_wave) {
            case Wave::sine: return std::sin(2 * kPi * phase(1));
            case Wave::saw: return Saw(phase(1), step);
            // Two saws half a cycle apart cancel each other's slope: at phase 0.25 this is -0.5 -
            // 0.5 = -1, and at 0.75 it is 1.
            case Wave::square: return Saw(phase(1), step) - Saw(phase(1, 0.5), step);
            case Wave::noise: return m_random.Float(-1, 1);
            // Here the pitch is how many sparks come per second on average: 440 gives a chance of
            // about 0.01 per sample. Between sparks the last one dies away by a tenth per sample.
            case Wave::crackle: return m_spark = m_random.Float(0, 1) < step ? m_random.Float(-1, 1) : m_spark * 0.9f;
            case Wave::metal: break;
        }
        float sum = 0;
        // Partials at 0.4 cycles per sample or above are left out, away from the limit of 0.5
        // where they would alias. Higher ones are weaker and die sooner: by the end the first is
        // down to about 0.37 of its start, the last to 0.0045.
        for (const float partial : kMetalPartials)
            if (partial * step < 0.4f)
                sum += std::sin(2 * kPi * phase(partial)) * std::exp(-progress * partial) / std::sqrt(partial);
        return sum;
    }

    // The low and high filters work one after the other, while the bands all hear the same input
    // and are summed. Once there is a band, the unfiltered sample is no longer heard.
    float Shape(float sample, float progress) {
        if (m_low) sample = m_low->Run(sample, progress).low;
        if (m_high) sample = m_high->Run(sample, progress).high;
        float resonant = 0;
        for (Shaper& band : m_bands) resonant += band.Run(sample, progress).band;
        return m_bands.empty() ? sample : resonant;
    }

    // The attack rises as a square, so half of it gives 0.25. The rest falls to 0 at the end of
    // the tone; a larger `fall` drops faster, the default 2.5 leaving about 0.18 halfway.
    float Envelope(float time) const {
        const float level = time < m_attack ? std::pow(time / m_attack, 2.0f)
                                            : std::pow(Clamp01((m_seconds - time) / (m_seconds - m_attack)), m_fall);
        // The tremolo only takes away: with a depth of 0.5 the level swings between full and half,
        // starting at full.
        return level * (1 - m_tremolo.y * (1 - std::cos(2 * kPi * m_tremolo.x * time)) / 2);
    }

    // Must stay declared before the members below, whose initialisers read from it. It is a
    // reference, so the layer has to outlive the tone.
    const Value& m_layer;
    Random& m_random;
    const Sweep m_pitch;
    const Wave m_wave = m_layer.At("wave").AsEnum<Wave>();
    const float m_seconds = m_layer.At("time").AsFloat(), m_attack = m_layer.Get("attack", 0.002).AsFloat();
    const float m_fall = m_layer.Get("fall", 2.5).AsFloat(), m_drive = m_layer.Get("drive", 0).AsFloat();
    const float m_roughness = m_layer.Get("rough", 0).AsFloat();
    const Vec2 m_vibrato = m_layer.Get("vibrato", 0).AsVec2(), m_tremolo = m_layer.Get("tremolo", 0).AsVec2();
    std::optional<Shaper> m_low, m_high;
    std::vector<Shaper> m_bands;
    double m_cycles = 0;
    float m_wander = 0, m_spark = 0;
};

Signal RenderTones(const Value& layer, Random& random) {
    layer.AllowOnly({"at",    "level", "pan",    "wave",  "pitch", "time",    "attack",
                     "fall",  "low",   "high",   "bands", "q",     "vibrato", "tremolo",
                     "rough", "drive", "repeat", "every", "rise",  "fade",    "scatter"});
    const float scatter = layer.Get("scatter", 0).AsFloat(), every = layer.Get("every", 0.1).AsFloat();
    if (every < 0 || scatter < 0) layer.Refuse("an `every` and a `scatter` of 0 or more");
    Signal signal{kRate};
    // The count may be a fraction and is then rounded up: 2.5 gives three tones.
    for (float i = 0; i < layer.Get("repeat", 1).AsFloat(); ++i) {
        const float semitones = i * layer.Get("rise", 0).AsFloat() + random.Float(-scatter, scatter);
        // The first tone stays in place, so nothing starts before the layer does. The others move
        // by at most 0.35 of `every`, which leaves neighbours at least 0.3 of it apart and in
        // order.
        const float lateness = i > 0 && scatter > 0 ? random.Float(-0.35f, 0.35f) : 0;
        signal.Add(Tone(layer, std::exp2(semitones / 12), random).Render(), (i + lateness) * every,
                   FromDecibels(-i * layer.Get("fade", 0).AsFloat()));
    }
    return signal;
}

Signal RenderNotes(const Value& layer, std::optional<Orchestra>& orchestra) {
    layer.AllowOnly({"at", "level", "pan", "instrument", "notes", "step", "octave", "hold", "time"});
    // Made for the first layer that has notes and kept for the later ones, so a recipe without
    // notes never needs it.
    if (!orchestra) orchestra.emplace(kRate);
    const double step = layer.Get("step", 0.07).AsDouble();
    if (step <= 0 || step > kLongestLayer) layer.Refuse("a step above 0, up to 10");
    Signal signal = orchestra->Play(layer, Notation({}, 1).Read(layer.At("notes")).notes, step);
    if (const Value* time = layer.Find("time")) {
        // Cuts the notes short or pads them with silence. The lower bound leaves 441 frames, so
        // the count divided by below is not 0.
        signal.frames.resize(signal.FrameAt(std::clamp(time->AsFloat(), 0.01f, kLongestLayer)));
        const auto count = static_cast<float>(signal.frames.size());
        for (size_t i = 0; i < signal.frames.size(); ++i)
            signal.frames[i] *= std::pow(Clamp01(2 - 2 * i / count), 2.0f);
    }
    return signal;
}

}  // namespace

Signal SynthesizeSound(const Value& recipe) {
    recipe.AllowOnly({"layers", "level", "reverb", "loop"});
    Random random;
    std::optional<Orchestra> orchestra;
    Signal mix{kRate};
    for (const Value& layer : recipe.At("layers").AsList()) {
        const Signal signal = layer.Find("notes") ? RenderNotes(layer, orchestra) : RenderTones(layer, random);
        const double start = layer.Get("at", 0).AsDouble();
        // Also keeps silence away from the division by loudness below. The comparison is negated
        // so that a peak that is not a number is refused too.
        if (!(signal.Peak() > 1e-5f) || start < 0) layer.Refuse("a layer that is heard");
        // `level` is relative to the layer's own loudest moment, so two layers of the same level
        // are equally loud however they were made.
        mix.Add(signal, start, FromDecibels(layer.Get("level", 0).AsFloat()) / signal.Measure().loudest,
                layer.Get("pan", 0).AsFloat());
    }
    if (mix.frames.empty()) recipe.Refuse("at least one layer");
    mix.Reverberate(recipe.Get("reverb", 0.08).AsFloat(), kRoomSeconds);
    // Comes after the echo, so that in a loop the echo of the end sounds over the beginning, and
    // otherwise its faint tail is trimmed.
    if (const Value* loop = recipe.Find("loop"))
        mix.Fold(std::max(loop->AsDouble(), 0.01));
    else
        mix.Trim();
    // Has to be last, since the echo and the folding change the loudness that is measured here.
    mix.Scale(FromDecibels(kEffectLoudness + recipe.Get("level", 0).AsFloat()) / mix.Measure().loudest);
    return mix;
}

}  // namespace pipeline
