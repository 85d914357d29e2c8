#include <gtest/gtest.h>

#include <complex>

#include "engine/audio/Mixer.h"
#include "foundation/resources/ResourceManager.h"
#include "pipeline/audio/VorbisEncoder.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/sound/AudioManager.h"

using engine::Mixer;

namespace {

/// Each sound is a tone of its own, so that its level can be picked out of the mixed output.
class Sounds : public testing::Test {
protected:
    static constexpr int kLow = 200, kHigh = 500;
    static constexpr float kAmplitude = 0.1f, kTolerance = 0.12f;

    Sounds() {
        AddTone("Low", kLow);
        AddTone("High", kHigh);
        AddTone("FX_mon_normal_hit", kHigh);
    }
    static void AddTone(const char* name, int hertz) {
        pipeline::Signal signal{8000};
        for (size_t i = 0; i < signal.FrameAt(2); ++i)
            signal.frames.emplace_back(kAmplitude *
                                       std::sin(static_cast<float>(i * hertz % 8000) * engine::kPi / 4000));
        ResourceManager::Instance()->m_AudioResource.AddResource(
            name, std::make_shared<engine::Sound>(name, pipeline::EncodeVorbis(signal)));
    }
    /// Runs the game and the speaker side by side, in steps of a twentieth of a second.
    void Run(float seconds) {
        for (long steps = std::lround(seconds * 20); steps > 0; --steps) {
            world.Step(0.05f);
            mixer.Render(samples);
        }
    }
    /// How loud the tone was in the last step, where one copy at full volume is 1.
    float Level(int hertz) const {
        std::complex<double> sum;
        for (int i = 0; i < kFrames; ++i)
            sum += std::polar(1.0, 2.0 * engine::kPi * hertz * i / Mixer::kSampleRate) * (samples[2 * i] / 32768.0);
        return static_cast<float>(std::abs(sum) * 2 / kFrames / kAmplitude);
    }
    testing::AssertionResult HeardAfter(float seconds, float low, float high) {
        Run(seconds);
        if (std::abs(Level(kLow) - low) < kTolerance && std::abs(Level(kHigh) - high) < kTolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "heard " << Level(kLow) << " and " << Level(kHigh);
    }

    static constexpr int kFrames = Mixer::kSampleRate / 20;
    engine::LogCapture log;
    engine::World world;
    Mixer& mixer = world.Provide<Mixer>(std::make_unique<Mixer>(Mixer::Output::Caller));
    AudioManager& audio = *AudioManager::Instance();
    std::vector<int16_t> samples = std::vector<int16_t>(2 * kFrames);
};

TEST_F(Sounds, MusicRepeatsAndFadesOutBeforeTheNextTrack) {
    audio.PlayBGM("Low", 1);
    EXPECT_TRUE(HeardAfter(2.5f, 1, 0));
    audio.PlayBGM("Low", 1);
    audio.PlayBGM("Unknown", 1);
    EXPECT_TRUE(HeardAfter(0.3f, 1, 0));
    EXPECT_TRUE(log.Contains("Do Not Exist Sound : Unknown"));

    audio.PlayBGM("High", 1);
    EXPECT_TRUE(HeardAfter(0.5f, 0.5f, 0));
    EXPECT_TRUE(HeardAfter(0.7f, 0, 1));
    audio.SetBGMVolumeRate(0.3f);
    EXPECT_TRUE(HeardAfter(0.2f, 0, 0.3f));
}

TEST_F(Sounds, ATrackThatEndsDuringItsFadeLeavesTheRestOfTheFadeSilent) {
    audio.PlayBGM("Low", 1);
    Run(1.8f);
    // The fade would take two seconds; the track ends at 2 seconds with 0.9 of its volume left, which goes in 1.8 more.
    audio.PlayBGM("High", 0.5f);
    EXPECT_TRUE(HeardAfter(0.5f, 0, 0));
    EXPECT_TRUE(HeardAfter(1.2f, 0, 0));
    EXPECT_TRUE(HeardAfter(0.5f, 0, 1));
}

TEST_F(Sounds, ATrackAskedForDuringAStopFollowsTheOldOneAndNoSpeedCuts) {
    audio.SetSoundSetting({"High", 0.5f});
    const auto low = ResourceManager::Instance()->GetAudioClip("Low");
    audio.PlayBGM(low, 1);
    Run(0.2f);
    audio.StopBGM(true, true);
    Run(0.3f);
    // Six frames of the fade have taken 0.3 off; the old track keeps that level to its end at 2 seconds.
    audio.PlayBGM("High", 9);
    EXPECT_TRUE(HeardAfter(0.3f, 0.7f, 0));
    EXPECT_TRUE(HeardAfter(1.0f, 0.7f, 0));
    EXPECT_TRUE(HeardAfter(0.4f, 0, 0.5f));
    audio.PlayBGM(low, 0);
    EXPECT_TRUE(HeardAfter(0.15f, 1, 0));
}

TEST_F(Sounds, AVolumeChangeDuringAStopFadeSetsTheFadingTrack) {
    audio.PlayBGM("Low", 1);
    Run(0.2f);
    audio.StopBGM(true, false);
    EXPECT_TRUE(HeardAfter(0.5f, 0.5f, 0));
    // From 0.8 the fade goes on at 1 a second.
    audio.SetBGMVolumeRate(0.8f);
    EXPECT_TRUE(HeardAfter(0.1f, 0.7f, 0));
    EXPECT_TRUE(HeardAfter(1, 0, 0));
}

TEST_F(Sounds, LoggingOutLetsTheTrackPlayOutAndResetsTheSettings) {
    audio.AddSoundSetting("High", 1);
    audio.PlayBGM("Low", 1);
    Run(0.5f);
    audio.SoundPlay("High", true);
    audio.SoundPlay("High", true);
    EXPECT_TRUE(HeardAfter(0.1f, 1, 1));

    audio.LogOut();
    EXPECT_TRUE(HeardAfter(0.5f, 1, 0));
    // The track ends at 2 seconds, and nothing follows it.
    EXPECT_TRUE(HeardAfter(1.2f, 0, 0));
    audio.SoundPlay("High");
    audio.SoundPlay("High");
    EXPECT_TRUE(HeardAfter(0.1f, 0, 2));
}

TEST_F(Sounds, TheFirstSettingOfANameStaysInForce) {
    audio.AddSoundSetting("Low", 1);
    audio.AddSoundSetting("Low", 3);
    audio.AddSoundSetting("FX_mon_normal_hit", 3);
    for (int i = 0; i < 3; ++i) {
        audio.SoundPlay("Low");
        audio.SoundPlay("FX_mon_normal_hit");
    }
    EXPECT_TRUE(HeardAfter(0.2f, 1, 1));
}

TEST_F(Sounds, TheMusicSwitchRemembersTheTrack) {
    audio.PlayBGM("Low", 1);
    Run(0.2f);
    audio.SetBGMSoundPlayActive(false);
    audio.SetBGMVolumeRate(0.5f);
    audio.PlayBGM("High", 1);
    EXPECT_TRUE(HeardAfter(0.2f, 0, 0));
    EXPECT_EQ(audio.GetCurBGMName(), "High");
    audio.SetBGMSoundPlayActive(true);
    EXPECT_TRUE(HeardAfter(0.2f, 0, 0.5f));
}

TEST_F(Sounds, CopiesAreLimitedAndTheSwitchLetsThemPlayOut) {
    for (int i = 0; i < 5; ++i) {
        audio.SoundPlay("Low");
        audio.SoundPlay("FX_mon_normal_hit");
    }
    audio.SetEffectSoundPlayActive(false);
    EXPECT_TRUE(HeardAfter(0.5f, 3, 1));
    Run(2);
    audio.SoundPlay("Low");
    EXPECT_TRUE(HeardAfter(0.2f, 0, 0));
    audio.SetEffectSoundPlayActive(true);
    audio.SoundPlay("Low", true);
    EXPECT_TRUE(HeardAfter(3, 1, 0));
    audio.SoundStop("Low");
    EXPECT_TRUE(HeardAfter(0.2f, 0, 0));
}

TEST_F(Sounds, AnEventPlaysOneOfItsNamesAndAStopTakesTheWholeValue) {
    AniEvent_String event;
    event.m_strValue = "Low;High";
    int lows = 0;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(audio.OnEvent_SoundPlay(event));
        EXPECT_NE(audio.IsSoundPlaying("Low"), audio.IsSoundPlaying("High"));
        lows += audio.IsSoundPlaying("Low");
        audio.SoundStop("Low");
        audio.SoundStop("High");
    }
    EXPECT_NEAR(lows, 10, 8);
    event.m_strValue = ";Low";
    for (int i = 0; i < 10; ++i) audio.OnEvent_SoundPlay(event);
    EXPECT_FALSE(audio.IsSoundPlaying("Low"));
    // A ';' further on splits it all the same, and the empty name before the first plays nothing.
    event.m_strValue = ";Low;High";
    int heard[3] = {};
    for (int i = 0; i < 30; ++i) {
        audio.OnEvent_SoundPlay(event);
        ++heard[audio.IsSoundPlaying("Low") ? 1 : audio.IsSoundPlaying("High") ? 2 : 0];
        audio.SoundStop("Low");
        audio.SoundStop("High");
    }
    EXPECT_TRUE(heard[0] > 0 && heard[1] > 0 && heard[2] > 0) << heard[0] << " " << heard[1] << " " << heard[2];

    audio.SoundPlay("Low");
    audio.SoundPlay("High");
    event.m_strValue = "Low;High";
    EXPECT_TRUE(audio.OnEvent_SoundStop(event));
    EXPECT_TRUE(audio.IsSoundPlaying("Low") && audio.IsSoundPlaying("High"));
    event.m_strValue = "High";
    EXPECT_TRUE(audio.OnEvent_SoundStop(event));
    EXPECT_TRUE(audio.IsSoundPlaying("Low") && !audio.IsSoundPlaying("High"));

    // An event of another kind has no name to play, which is logged and handled.
    EXPECT_TRUE(audio.OnEvent_SoundPlay(AniEventInfo{}));
    EXPECT_TRUE(log.Contains("Sound Event : Empty Sound Name"));
}

}  // namespace
