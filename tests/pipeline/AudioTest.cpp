/*
 * Checks the audio steps from written notes to encoded sound: how notation becomes timed keys, how
 * scores and sound recipes are rendered, and which faults FaultOf reports in the result.
 */
#include <gmock/gmock.h>

#include "pipeline/audio/AudioSteps.h"
#include "pipeline/audio/Notation.h"
#include "pipeline/audio/Score.h"
#include "pipeline/audio/SoundRecipe.h"
#include "pipeline/audio/VorbisEncoder.h"
#include "pipeline/build/Yaml.h"

namespace pipeline {
namespace {

using engine::DataError;

TEST(Notation, ReadsNotesDrumsAndChordTonesAndRepeatsToFillTheChords) {
    Notation notation(ParseYaml("{walk: '1 10'}"), 4);
    EXPECT_EQ(notation.SetChords("Am F/G7"), 8);
    const auto read = [&](const char* line) {
        std::vector<std::pair<double, int>> notes;
        for (const Note& note : notation.Read(line).notes) notes.emplace_back(note.start, note.key);
        return notes;
    };
    using Notes = std::vector<std::pair<double, int>>;
    EXPECT_EQ(read("C4:1.5 .:0.5 Bb3+k!:2 | F#5:4"), (Notes{{0, 60}, {2, 58}, {2, 36}, {4, 78}}));
    // Two rounds of the pattern fill four beats and are repeated to fill eight. The numbers follow
    // the chord of the moment: 10 is its third an octave up, so 60 over Am, 57 over F and 59 over
    // G7, which starts halfway through the second bar.
    EXPECT_EQ(read("walk*2"), (Notes{{0, 45}, {1, 60}, {2, 45}, {3, 60}, {4, 41}, {5, 57}, {6, 43}, {7, 59}}));
    EXPECT_EQ(read(".:7 x"), (Notes{{7, 55}, {7, 59}, {7, 62}, {7, 65}}));
}

TEST(Notation, RefusesMistakes) {
    // The pattern names itself and must be refused, not expanded without end.
    Notation notation(ParseYaml("{again: again}"), 4);
    notation.SetChords("C");
    for (const char* line : {"", "|", "C4 |", "C4:3", "H4", "C", "C4:0", "2", "C4*x", "again"})
        EXPECT_THROW(notation.Read(line), DataError) << line;
    EXPECT_THROW(notation.SetChords("Cx"), DataError);
}

TEST(AudioSteps, AScoreLastsExactlyItsBarsAndGivesTheSameBytesEachTime) {
    const auto score = ParseYaml("{tempo: 120, parts: {a: {instrument: harp}}, sections: [{chords: C, a: 1 5 8 10}]}");
    const engine::Sound sound("Tune", EncodeVorbis(PerformScore(score)));
    // Four beats at 120 a minute take 2 seconds; the last note's ringing may not add to that.
    EXPECT_EQ(sound.Length(), 2);
    EXPECT_EQ(FaultOf(sound), "");
    EXPECT_TRUE(sound.Encoded() == EncodeVorbis(PerformScore(score)));
}

TEST(AudioSteps, SoundsAreEquallyLoudWhateverTheirLayers) {
    const auto peakOf = [](const char* yaml) { return SynthesizeSound(ParseYaml(yaml)).Peak(); };
    const float plain = peakOf("{reverb: 0, layers: [{wave: sine, time: 1}]}");
    // The quieter layer adds a tenth to the sum, yet the peak stays the same. A level of -6 dB on
    // the whole sound does count and halves it.
    EXPECT_NEAR(peakOf("{reverb: 0, layers: [{wave: sine, time: 1, level: -20}, {wave: sine, time: 1}]}"), plain, 1e-3);
    EXPECT_NEAR(peakOf("{reverb: 0, level: -6, layers: [{wave: sine, time: 1}]}"), plain / 2, 1e-3);
    for (const char* yaml :
         {"{layers: []}", "{layers: [{wave: sine, time: 0}]}", "{layers: [{wave: sine, time: 1, pitch: 0}]}",
          "{layers: [{wave: sine, time: 1, repeat: 0}]}", "{layers: [{wave: sine, time: 1, gain: 2}]}"})
        EXPECT_THROW(peakOf(yaml), DataError) << yaml;
}

TEST(AudioSteps, FindSilenceClippingAndAClickAtTheLoop) {
    const auto faultOf = [](float peak, double seconds) {
        Signal signal{8000};
        // A cycle is 160 frames, so 16 seconds hold 800 whole cycles and the end meets the start.
        // The extra 0.005 seconds are 40 frames, a quarter cycle, which leaves the end near the
        // peak and makes the loop jump.
        for (size_t i = 0; i < signal.FrameAt(seconds); ++i)
            signal.frames.emplace_back(peak * std::sin((i % 160) * engine::kPi / 80));
        return FaultOf(engine::Sound("Hum", EncodeVorbis(signal)));
    };
    EXPECT_EQ(faultOf(0.001f, 1), "is silent");
    EXPECT_EQ(faultOf(1.2f, 1), "clips");
    EXPECT_EQ(faultOf(0.5f, 16), "");
    EXPECT_EQ(faultOf(0.5f, 16.005), "clicks where it loops");
}

}  // namespace
}  // namespace pipeline
