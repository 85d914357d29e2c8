/*
 * Renders the notes of one part to a stereo signal with FluidSynth. The constructor sets up a
 * synthesizer and loads the sound font once; each `Play` then picks an instrument, turns notes
 * into a sorted list of key events, and alternates between rendering up to an event and applying
 * it. After the last event it lets the sound ring out. The synthesizer is kept between calls, so
 * each call has to leave it silent for the next.
 */
#include "pipeline/audio/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Random.h"

namespace pipeline {
namespace {

/// By their General MIDI program numbers, from 0; drum kits from 128.
QUORVI_ENUM_CLASS(Instrument, piano = 0, celesta = 8, glockenspiel = 9, musicBox = 10, vibraphone = 11, marimba = 12,
                  xylophone = 13, bells = 14, dulcimer = 15, organ = 19, accordion = 21, guitar = 24, steelGuitar = 25,
                  overdrive = 29, uprightBass = 32, bass = 33, pickedBass = 34, violin = 40, cello = 42,
                  contrabass = 43, tremolo = 44, pizzicato = 45, harp = 46, timpani = 47, strings = 48,
                  slowStrings = 49, choir = 52, oohs = 53, orchestraHit = 55, trumpet = 56, trombone = 57, tuba = 58,
                  horn = 60, brass = 61, oboe = 68, bassoon = 70, clarinet = 71, piccolo = 72, flute = 73,
                  panFlute = 75, ocarina = 79, sitar = 104, kalimba = 108, taiko = 116, drums = 128, powerDrums = 144);

// Kits sit in bank 128 of the font, and the rest of the number is the program there: `powerDrums`,
// 144, is program 16 of bank 128.
constexpr int kFirstKit = static_cast<int>(Instrument::drums);
// In seconds, counted from the last event.
constexpr double kLongestRing = 4;

struct KeyEvent {
    size_t frame;
    /// 0 lets the key go.
    int velocity, key;

    // Compares the fields as declared: frame, then velocity, then key. At the same frame a
    // release, with velocity 0, so comes before a stroke, and a repeated note is not cut off by
    // the end of the one before it. Reordering the fields would break this.
    auto operator<=>(const KeyEvent&) const =
        default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
};

std::vector<KeyEvent> EventsOf(const engine::Value& part, const std::vector<Note>& notes, double framesPerStep) {
    const int shift = 12 * part.Get("octave", 0).AsInt();
    const double hold = part.Get("hold", 0.95).AsDouble();
    // No two strokes of a player are quite alike.
    engine::Random touch;
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        // Stays within 87 to 120, so a stroke never reaches 0, which would mean a release, nor
        // passes MIDI's limit of 127.
        const int velocity = (note.accented ? 114 : 92) + touch.Int(-5, 6);
        events.push_back({static_cast<size_t>(note.start * framesPerStep), velocity, note.key + shift});
        // With a hold of 0.95 a note of 2 steps is let go after 1.9, which leaves a small gap
        // before the next.
        events.push_back({static_cast<size_t>((note.start + note.length * hold) * framesPerStep), 0, note.key + shift});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

struct Orchestra::Synthesizer {
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            &delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as the synthesizer still
    // uses them.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, &delete_fluid_synth};
    int font = 0;
};

Orchestra::Orchestra(int rate) : m_rate(rate) {
    // The library's first use sets up tables that all synthesizers share, without a lock of its own.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    m_synthesizer = std::make_unique<Synthesizer>();
    fluid_settings_t* settings = m_synthesizer->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    // Parts come out dry, as `PerformScore` adds one room to the whole mix. Without the library's
    // own locking, an `Orchestra` must not be used by two threads at once.
    for (const char* unwanted :
         {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "synth.threadsafe-api"})
        fluid_settings_setint(settings, unwanted, 0);
    m_synthesizer->synth.reset(new_fluid_synth(settings));
    // A synthesizer that could not be made counts as a font that failed to load, so one check
    // covers both.
    m_synthesizer->font =
        m_synthesizer->synth ? fluid_synth_sfload(m_synthesizer->synth.get(), QUORVI_SOUND_FONT, 0) : FLUID_FAILED;
    if (m_synthesizer->font == FLUID_FAILED) throw engine::DataError("cannot load the sound font " QUORVI_SOUND_FONT);
}

Orchestra::~Orchestra() = default;

Signal Orchestra::Play(const engine::Value& part, const std::vector<Note>& notes, double secondsPerStep) {
    fluid_synth_t* synth = m_synthesizer->synth.get();
    const int program = static_cast<int>(part.At("instrument").AsEnum<Instrument>());
    if (fluid_synth_program_select(synth, 0, m_synthesizer->font, program < kFirstKit ? 0 : kFirstKit,
                                   program % kFirstKit) != FLUID_OK)
        part.At("instrument").Refuse("an instrument that the sound font has");

    Signal signal{m_rate};
    // Appends just the frames still missing. Events at the same frame therefore follow each other
    // with nothing rendered between them.
    const auto renderUpTo = [&](size_t frame) {
        const size_t first = signal.frames.size();
        if (frame <= first) return;
        signal.frames.resize(frame);
        // Both channels go into one buffer, left from offset 0 and right from offset 1, each in
        // strides of 2. This fills x and y of each frame and relies on `Vec2` being two adjacent
        // floats.
        fluid_synth_write_float(synth, static_cast<int>(frame - first), &signal.frames[first], 0, 2,
                                &signal.frames[first], 1, 2);
    };
    for (const KeyEvent& event : EventsOf(part, notes, secondsPerStep * m_rate)) {
        // Rendering comes first, so that the event takes effect from its own frame on and not
        // earlier.
        renderUpTo(event.frame);
        fluid_synth_noteon(synth, 0, event.key, event.velocity);
    }
    // Bounds the wait for voices that do not die away by themselves; blocks of 1024 frames may
    // overshoot it slightly.
    const size_t latest = signal.frames.size() + signal.FrameAt(kLongestRing);
    while (fluid_synth_get_active_voice_count(synth) > 0 && signal.frames.size() < latest)
        renderUpTo(signal.frames.size() + 1024);
    // Voices cut off by that limit would otherwise sound into the next part.
    fluid_synth_all_sounds_off(synth, 0);
    // Catches keys outside the instrument's range, and also a part with no notes at all, whose
    // signal is empty.
    if (signal.Peak() < 1e-5f) part.Refuse("notes that the instrument can play");
    return signal;
}

}  // namespace pipeline
