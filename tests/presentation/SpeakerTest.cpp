/*
 * Plays music and a hit sound through the device output in real time, with SDL's disk driver
 * writing what the device is given to a file. When the world is gone the file is read back, and
 * the strength of each tone is measured at chosen moments. These are counted from the first sound
 * of the music, since the recording need not begin with it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/Mixer.h"
#include "foundation/resources/ResourceManager.h"
#include "pipeline/audio/VorbisEncoder.h"
#include "presentation/sound/AudioManager.h"

using engine::Mixer;

namespace {

// In the tenth of a second that Level looks at, these make 20 and 50 whole waves, so neither tone
// leaks into the reading of the other.
constexpr int kLow = 200, kHigh = 500;
// Low enough that the music and five copies of the hit would add up to 0.6, so surplus copies
// would show as a higher level and not be clipped.
constexpr float kAmplitude = 0.1f;

void AddTone(const char* name, int hertz, float seconds) {
    pipeline::Signal signal{8000};
    // The remainder keeps the phase within one wave, so the float stays exact late in a long tone.
    // At 200 Hz sample 40 is back at phase 0.
    for (size_t i = 0; i < signal.FrameAt(seconds); ++i)
        signal.frames.emplace_back(kAmplitude * std::sin(static_cast<float>(i * hertz % 8000) * engine::kPi / 4000));
    ResourceManager::Instance()->m_AudioResource.AddResource(
        name, std::make_shared<engine::Sound>(name, pipeline::EncodeVorbis(signal)));
}

/// What the sound device was given, left and right in turn.
class Recording {
public:
    explicit Recording(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // The division drops a last incomplete sample: 7 bytes give 3 samples, and 6 bytes are
        // copied. A file that cannot be read gives an empty recording.
        m_samples.resize(bytes.size() / sizeof(int16_t));
        std::memcpy(m_samples.data(), bytes.data(), m_samples.size() * sizeof(int16_t));
    }
    float Seconds() const { return static_cast<float>(m_samples.size() / 2) / Mixer::kSampleRate; }
    /// How loud the tone was over a tenth of a second from `from`, where one copy at full volume is 1.
    float Level(int hertz, float from) const {
        const size_t first = static_cast<size_t>(from * Mixer::kSampleRate), frames = Mixer::kSampleRate / 10;
        // A frame is two samples, hence the doubling. A window that runs past the end gives -1,
        // which no real level can be.
        if (2 * (first + frames) > m_samples.size()) return -1;
        // Summing against a turning unit vector picks out one frequency, whatever its phase. A
        // tone of amplitude 0.1 sums to 0.1 x frames / 2, which the last line scales back to 1.
        // Only the left samples are read.
        std::complex<double> sum;
        for (size_t i = 0; i < frames; ++i)
            sum += std::polar(1.0, 2.0 * engine::kPi * hertz * static_cast<double>(i) / Mixer::kSampleRate) *
                   (m_samples[2 * (first + i)] / 32768.0);
        return static_cast<float>(std::abs(sum) * 2 / frames / kAmplitude);
    }
    /// Where the tone is first heard.
    float Onset(int hertz) const {
        // The level passes 0.5 once about half the window holds the tone, so the result lies some
        // 0.05 seconds before the true start.
        for (float from = 0; from < Seconds(); from += 0.01f)
            if (Level(hertz, from) > 0.5f) return from;
        return -1;
    }

private:
    std::vector<int16_t> m_samples;
};

// The game's sound, as the device hears it in real time: the device is the driver that writes to a file.
TEST(Speaker, HearsTheOverlapLimitBothSwitchesAndTheMusicFade) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / engine::Format("speaker-{0}.raw", ::getpid());
    // Both variables must be set before the mixer opens the device, as SDL reads them then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        const engine::LogCapture log;
        engine::World world({.sound = true});
        Mixer& mixer = world.Provide<Mixer>(std::make_unique<Mixer>(Mixer::Output::Device));
        ASSERT_TRUE(mixer.IsOn()) << "no disk driver";
        AudioManager& audio = *AudioManager::Instance();
        // The music outlasts the 7.8 seconds of the test, so it never has to repeat. The hits
        // begin at 1.5 and last 2 seconds, so they are over before the refused one at 3.7.
        AddTone("Low", kLow, 10);
        AddTone("FX_mon_normal_hit", kHigh, 2);

        // Each step takes as long on the wall clock as in the game, as the device plays in real time.
        const auto start = std::chrono::steady_clock::now();
        int steps = 0;
        // Takes a time since the start, not a length, as the step count carries over between
        // calls. Each deadline is also reckoned from the start, so late wake-ups do not add up.
        const auto runTo = [&](float seconds) {
            for (; steps * 0.05f < seconds; ++steps) {
                world.Step(0.05f);
                std::this_thread::sleep_until(start + std::chrono::milliseconds(50 * (steps + 1)));
            }
        };
        audio.PlayBGM("Low", 1);
        runTo(1.5f);
        for (int i = 0; i < 5; ++i) audio.SoundPlay("FX_mon_normal_hit");
        runTo(2.5f);
        audio.SetEffectSoundPlayActive(false);
        runTo(3.7f);
        audio.SoundPlay("FX_mon_normal_hit");
        runTo(4.5f);
        audio.SetEffectSoundPlayActive(true);
        audio.SetBGMSoundPlayActive(false);
        runTo(5.3f);
        audio.SetBGMSoundPlayActive(true);
        runTo(6.1f);
        audio.StopBGM(true, true);
        runTo(7.8f);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    // The world and its mixer ended with the block above, so nothing is still playing into the
    // file.
    const Recording heard(file);
    std::filesystem::remove(file);
    const float t0 = heard.Onset(kLow);
    ASSERT_GE(t0, 0) << "the music was never heard in " << heard.Seconds() << " s";
    // Moments after the music began, with what is heard of each tone then.
    const std::tuple<float, float, float, const char*> moments[] = {
        {0.7f, 1, 0, "the music alone"},
        {2.0f, 1, 1, "one copy of the hit, though five were asked for"},
        {3.0f, 1, 1, "the copy that played when the switch went off plays on"},
        {4.0f, 1, 0, "no new copy while the switch is off"},
        {4.8f, 0, 0, "the music switched off"},
        {5.7f, 1, 0, "the music switched on again"},
        {7.5f, 0, 0, "the music faded out"}};
    for (const auto& [at, low, high, what] : moments) {
        // Copies begun in the same step are in phase, so two would read about 2, far outside the
        // tolerance.
        EXPECT_NEAR(heard.Level(kLow, t0 + at), low, 0.15f) << what;
        EXPECT_NEAR(heard.Level(kHigh, t0 + at), high, 0.15f) << what;
    }
    // The fade is asked for at 6.1. A sudden cut would give equal readings near 0, which the
    // strict comparison turns down.
    const float fading[] = {heard.Level(kLow, t0 + 6.15f), heard.Level(kLow, t0 + 6.5f), heard.Level(kLow, t0 + 6.9f)};
    EXPECT_TRUE(fading[0] > fading[1] && fading[1] > fading[2] && fading[0] < 1.05f)
        << fading[0] << " " << fading[1] << " " << fading[2];
}

}  // namespace
