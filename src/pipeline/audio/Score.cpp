/*
 * Turns a score into a finished signal. `Arrange` reads the sections in order and gathers each
 * part's notes on one timeline, counted in steps. `PerformScore` then plays the parts one by one,
 * mixes them at matched loudness, adds the room, closes the loop or trims the end, and finally
 * sets the overall loudness.
 */
#include "pipeline/audio/Score.h"

#include "pipeline/audio/Orchestra.h"

namespace pipeline {
namespace {

using namespace engine;

/// The sound font holds nothing that a higher rate would keep.
constexpr int kRate = 32000;
// Loudness in decibels.
constexpr float kMusicLoudness = -24, kCueLoudness = -18, kRoomSeconds = 1.7f;

struct Arrangement {
    TextMap<std::vector<Note>> notesOfPart;
    double steps = 0;
};

Arrangement Arrange(const Value& score) {
    Notation notation(score.Get("lines", {}), score.Get("bar", 8).AsDouble());
    Arrangement arrangement;
    for (const Value& section : score.At("sections").AsList()) {
        // Must come before the lines of the section are read, as their degrees refer to these
        // chords and their repetition ends with them.
        const double length = notation.SetChords(section.At("chords"));
        for (const auto& [part, line] : section.AsMap()) {
            if (part == "chords") continue;
            if (!score.At("parts").Find(part)) line.Refuse("a line for one of the parts, not for \"" + part + "\"");
            for (Note note : notation.Read(line).notes) {
                note.start += arrangement.steps;
                arrangement.notesOfPart[part].push_back(note);
            }
        }
        // Advances by the length of the chords, not of any line, so all parts enter the next
        // section together.
        arrangement.steps += length;
    }
    return arrangement;
}

}  // namespace

Signal PerformScore(const Value& score) {
    score.AllowOnly({"tempo", "bar", "loop", "reverb", "level", "parts", "lines", "sections"});
    if (score.At("tempo").AsDouble() < 20) score.At("tempo").Refuse("a tempo of 20 or more");
    if (score.Get("bar", 8).AsInt() < 1 || score.At("parts").AsMap().empty())
        score.Refuse("parts, and a bar of 1 step or more");
    // A step is half a beat: at a tempo of 120 it lasts 30 / 120 = 0.25 seconds, and a bar of 8
    // steps 2 seconds.
    const double secondsPerStep = 30 / score.At("tempo").AsDouble();
    Arrangement arrangement = Arrange(score);

    Orchestra orchestra(kRate);
    Signal mix{kRate};
    for (const auto& [name, part] : score.At("parts").AsMap()) {
        part.AllowOnly({"instrument", "octave", "hold", "level", "pan"});
        // A part that no section uses gets an empty list here, which `Play` refuses.
        const Signal played = orchestra.Play(part, arrangement.notesOfPart[name], secondsPerStep);
        // Dividing by the measured loudness makes all parts equally loud first, so `level` means
        // the same for a quiet instrument as for a strong one.
        mix.Add(played, 0, FromDecibels(part.Get("level", 0).AsFloat()) / played.Measure().usual,
                part.Get("pan", 0).AsFloat());
    }
    mix.Reverberate(score.Get("reverb", 0.3).AsFloat(), kRoomSeconds);

    // The room is added before this, so that its tail is there to be folded onto the start of a
    // loop or to fade out at the end of a cue.
    const bool loops = score.Get("loop", true).AsBool();
    if (loops)
        mix.Fold(arrangement.steps * secondsPerStep);
    else
        mix.Trim();
    // Comes last because folding and trimming change the loudness that is measured.
    mix.Scale(FromDecibels((loops ? kMusicLoudness : kCueLoudness) + score.Get("level", 0).AsFloat()) /
              mix.Measure().usual);
    return mix;
}

}  // namespace pipeline
