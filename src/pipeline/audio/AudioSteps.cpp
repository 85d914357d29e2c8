/*
 * Turns sound sources into Ogg files during the content build. A bank of recipes gives one file
 * for each name, a score gives a single file, and both end in `WriteSound`, which limits, encodes,
 * tests and writes. `FaultOf` holds the test, and a separate check counts the finished sounds by
 * whether they are streamed.
 */
#include "pipeline/audio/AudioSteps.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "pipeline/audio/Score.h"
#include "pipeline/audio/SoundRecipe.h"
#include "pipeline/audio/VorbisEncoder.h"
#include "pipeline/build/Step.h"

namespace pipeline {
namespace {

using namespace engine;

/// Leaves room for the peaks that encoding adds.
constexpr float kCeiling = 0.72f;
// On the scale of 16-bit samples, where 32767 is the highest: the faintest peak allowed is about
// 3% of that.
constexpr int kFaintestPeak = 1000, kClippedPeak = 32767;

void WriteSound(Job& job, const std::string& path, Signal signal, const Value& source) {
    signal.Limit(kCeiling);
    // The test runs on the encoded sound, since encoding changes the peaks that `Limit` has just
    // set. A fault throws before the write, so a faulty sound leaves no file.
    const Sound sound(path, EncodeVorbis(signal));
    if (const auto fault = FaultOf(sound); !fault.empty())
        throw DataError(source.GetOrigin().Prefix() + path + " " + std::string(fault));
    job.Write(path, sound.Encoded());
}

void CompileSounds(Job& job) {
    // Keeps the slash: "a/b.sounds" gives "a/". Without a slash `rfind` answers `npos`, which plus
    // 1 is 0, and the folder is empty.
    const std::string folder = job.Source().substr(0, job.Source().rfind('/') + 1);
    const Value bank = job.ReadYaml(job.Source());
    for (const auto& [name, recipe] : bank.AsMap()) {
        if (Contains(name, "/")) recipe.Refuse("a bare name for the sound");
        WriteSound(job, folder + name + ".ogg", SynthesizeSound(recipe), recipe);
    }
}

void CompileScore(Job& job) {
    const Value score = job.ReadYaml(job.Source());
    WriteSound(job, job.SourceAs(".ogg"), PerformScore(score), score);
}

void CountSounds(Findings& findings) {
    Resources& resources = TheWorld().GetResources();
    for (const std::string& path : resources.List("Sound", Sound::kExtension))
        if (const auto sound = resources.Load<Sound>(path))
            ++findings.figures[sound->IsStreamed() ? "music" : "sounds"];
}

}  // namespace

QUORVI_CONTENT_STEP(Sounds, {".sounds", &CompileSounds, {"pipeline/audio"}});
QUORVI_CONTENT_STEP(Scores, {".score", &CompileScore, {"pipeline/audio"}});
QUORVI_CONTENT_CHECK(CountSounds);

std::string_view FaultOf(const Sound& sound) {
    const std::vector<int16_t>& samples = sound.Samples();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating happens in `int`, so a lowest sample of -32768 becomes 32768 instead of
    // overflowing, and counts as clipped.
    const int peak = std::max<int>(-lowest, highest);
    if (peak < kFaintestPeak) return "is silent";
    if (peak >= kClippedPeak) return "clips";
    if (!sound.IsStreamed()) return {};

    // A click is a step from the end to the start that is far steeper than those around it.
    constexpr size_t kNearby = 512;
    int steepest = 0;
    // Samples of the two channels alternate, so a distance of 2 compares neighbours within one
    // channel. Each round looks at one place after the start and one before the end.
    for (size_t i = 2; i < kNearby; ++i)
        for (const size_t at : {i, samples.size() + 1 - i})
            steepest = std::max(steepest, std::abs(samples[at] - samples[at - 2]));
    const int seam = std::max(std::abs(samples[0] - samples.end()[-2]), std::abs(samples[1] - samples.back()));
    // If the steepest step nearby is 100, a seam of up to 500 passes and 501 is a click. The fixed
    // 300 keeps quiet endings from failing over tiny steps.
    return seam > 2 * steepest + 300 ? "clicks where it loops" : "";
}

}  // namespace pipeline
