/*
 * Plays generated tones through the mixer and measures what comes out as a peak and a count of
 * cycles. In the fixture the test itself draws the samples, in turn with world steps of the same
 * length, so sound and game time keep together. The last tests cover a world's own audio output
 * with different drivers, and damaged sound data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "pipeline/audio/VorbisEncoder.h"

namespace engine {
namespace {

/// A tone of 200 Hz at half of full scale.
Asset<Sound> Hum(double seconds) {
    pipeline::Signal signal{8000};
    // At 8000 frames a second, 40 frames to a turn make 200 Hz.
    for (size_t i = 0; i < signal.FrameAt(seconds); ++i) signal.frames.emplace_back(std::sin((i % 40) * kPi / 20) / 2);
    return std::make_shared<Sound>("Hum", pipeline::EncodeVorbis(signal));
}

class SoundSourceTest : public testing::Test {
protected:
    // `peak` is a share of full scale, and `cycles` counts rises of the wave.
    struct Heard {
        float peak = 0, cycles = 0;
    };

    /// Runs the game and the speaker side by side.
    Heard Listen(int eighths) {
        Heard heard;
        // An eighth of a second in stereo, with left and right samples alternating.
        std::vector<int16_t> samples(Mixer::kSampleRate / 8 * 2);
        for (int eighth = 0; eighth < eighths; ++eighth) {
            mixer.Render(samples);
            world.Step(0.125f);
            // The step of 2 stays on one channel, and starting at 2 leaves a previous sample to
            // compare with.
            for (size_t i = 2; i < samples.size(); i += 2) {
                heard.peak = std::max(heard.peak, samples[i] / 32768.0f);
                // Counting rises through 500 rather than 0 keeps faint noise around silence out of
                // the count.
                heard.cycles += samples[i - 2] < 500 && samples[i] >= 500;
            }
        }
        return heard;
    }

    World world;
    Mixer& mixer = world.Provide<Mixer>(std::make_unique<Mixer>(Mixer::Output::Caller));
    Node& node = CreateNode("Speaker");
    SoundSource& source = node.Add<SoundSource>();
};

TEST_F(SoundSourceTest, IsHeardAtItsVolumeAndPitchUntilItEndsAlsoWhenItsFileIsLetGo) {
    Asset<Sound> loaded = Sound::Load({"Sound/01_BGM/Hum", Hum(1)->Encoded()});
    EXPECT_EQ(loaded->Name(), "Hum");
    // The exchange gives up the test's own reference, so the source must keep the sound alive.
    source.SetSound(std::exchange(loaded, nullptr));
    source.SetVolume(0.5f);
    source.SetPitch(2);
    source.Play();
    // Half volume of a half-scale tone peaks at 0.25. Pitch 2 plays the second in half a second at
    // 400 Hz, which still makes 200 cycles.
    const Heard heard = Listen(4);
    EXPECT_NEAR(heard.peak, 0.25, 0.03);
    EXPECT_NEAR(heard.cycles, 200, 3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(1).peak, 0.05);
}

TEST_F(SoundSourceTest, ALoudSumIsTurnedDownAndHidingStopsAll) {
    const auto hum = Hum(1);
    source.SetSound(hum);
    source.SetLoop(true);
    source.Play();
    for (int i = 0; i < 5; ++i) source.PlayOnce(hum);
    // Six tones of 0.5 in step add up to 3, which must come down below full scale and keep its
    // rhythm. A second later the five single plays are over and the loop goes on.
    const Heard loud = Listen(8);
    EXPECT_NEAR(loud.peak, 0.97, 0.01);
    EXPECT_NEAR(loud.cycles, 200, 3);
    EXPECT_NEAR(Listen(8).cycles, 200, 3);

    node.SetActive(false);
    // The eighth right after hiding is not judged; the one after it must be exactly silent.
    Listen(1);
    EXPECT_EQ(Listen(1).peak, 0);
}

TEST_F(SoundSourceTest, OfTooManyTheLeastImportantIsNotHeard) {
    const auto hum = Hum(1);
    for (const auto& [priority, peak] : {std::pair{200, 0.0f}, {0, 0.5f}}) {
        // Muted sources still compete for a place. A higher number matters less: at 200 the tone
        // loses to the 32 at 100, and at 0 it is heard. Unheard, it still counts as playing.
        for (int i = 0; i < 32; ++i) {
            auto& silent = node.Add<SoundSource>();
            silent.SetSound(hum);
            silent.SetVolume(0);
            silent.SetPriority(100);
            silent.Play();
        }
        source.SetSound(hum);
        source.SetPriority(priority);
        source.Play();
        EXPECT_NEAR(Listen(2).peak, peak, 0.03) << priority;
        EXPECT_TRUE(source.IsPlaying());
        node.SetActive(false);
        node.SetActive(true);
    }
}

TEST_F(SoundSourceTest, MusicThatIsRestartedByPollingHasNoGap) {
    struct Repeater : Component {
        void OnFrame() override {
            auto& music = *GetNode().Get<SoundSource>();
            if (!music.IsPlaying()) music.Play();
        }
    };
    source.SetSound(Hum(16.05));
    source.Play();
    auto& repeater = node.Add<Repeater>();
    // This stops at 15.5 seconds, so the next second holds the restart at 16.05. The tone makes
    // 3210 whole cycles, so a restart without a gap leaves the count at 200.
    Listen(124);
    EXPECT_NEAR(Listen(8).cycles, 200, 3);

    repeater.SetEnabled(false);
    // By now 32.25 seconds have passed, just beyond the end of the second play at 32.1.
    Listen(126);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Listen(1).peak, 0);
}

TEST(SoundSource, KeepsRealTimeWithAndWithoutADevice) {
    // Without a name, sound is switched off altogether, as in a world that draws nothing.
    for (const std::string driver : {"dummy", "missing", ""}) {
        // The variable must be set before the world is made, as SDL reads it when audio starts.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        LogCapture log;
        World world({.sound = !driver.empty()});
        world.GetClock().SetTimeScale(0);
        auto& source = CreateNode("Speaker").Add<SoundSource>();
        source.SetSound(Hum(0.5));
        source.Play();
        EXPECT_EQ(log.Contains("silent"), driver == "missing");

        world.Step(0.25f);
        source.Pause();
        EXPECT_FALSE(source.IsPlaying());
        // Paused time does not count: of the half second, 0.25 was played before, and two steps of
        // 0.125 finish it.
        world.Step(5);
        source.Play();
        world.Step(0.125f);
        EXPECT_TRUE(source.IsPlaying());
        world.Step(0.125f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(Sound, RefusesEveryDamagedFile) {
    const Bytes whole = Hum(0.2)->Encoded();
    // One flipped bit must be refused, and so must a file cut at the same place.
    for (size_t i = 0; i < whole.size(); i += 7) {
        Bytes damaged = whole;
        damaged[i] ^= 0x10;
        EXPECT_THROW(Sound("Hum", damaged), DataError) << i;
        EXPECT_THROW(Sound("Hum", whole.substr(0, i)), DataError) << i;
    }
}

}  // namespace
}  // namespace engine
