/*
 * Checks particle systems by stepping a world in eighths of a second and counting the frames until
 * they stop. Spawn needs a running Driver, so the tests that use it begin by making one. Most
 * expected counts follow from two rules: a system plays until its last particle has lived out its
 * life, and a particle due exactly at the present moment is not out yet. The last test needs no
 * world, because a particle's position is computed directly from its age.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

/// Exact in binary, so that frame counts can be worked out by hand.
constexpr float kFrame = 0.125f;

ParticleSystem& Spawn(const std::string& yaml) { return *Instantiate(TemplateFromYaml(yaml)).Get<ParticleSystem>(); }
ParticleSystem& SpawnSystem(const std::string& fields) { return Spawn("ParticleSystem: {" + fields + "}"); }

void Step(int frames) {
    for (int i = 0; i < frames; ++i) TheWorld().Step(kFrame, false);
}

// A result of 100 means still playing, as for a loop. Counting steps the whole world, so other
// systems in it move on too.
int FramesUntilStopped(const ParticleSystem& system) {
    int frames = 0;
    for (; system.IsPlaying() && frames < 100; ++frames) Step(1);
    return frames;
}

TEST(ParticleSystem, EndsOnTheSameFrameDrawnOrNot) {
    // The longest possible life counts, not the lives drawn: 0.25 to 1 gives 8 frames. At rate 4
    // the last particle leaves at 0.75, not at 1, and dies at 1.25, which is frame 10. The burst
    // ends at 0.875 + 0.5 = 1.375, frame 11.
    const std::pair<const char*, int> cases[] = {
        {"duration: 0.5", 4},
        {"duration: 0.25, count: 9, life: [0.25, 1]", 8},
        {"delay: 1, duration: 0.25, count: 1, life: 0.5", 12},
        {"duration: 1, rate: 4, life: 0.5", 10},
        {"duration: 1, bursts: [{time: 0.875, count: 2}], life: 0.5", 11},
        {"duration: 0.25, loop: true, count: 1, life: 0.125", 100},
    };
    for (bool draw : {false, true}) {
        Driver driver(TestSettings(draw));
        for (auto [fields, frames] : cases) EXPECT_EQ(FramesUntilStopped(SpawnSystem(fields)), frames) << fields;
        // Effects must not draw from the world's random numbers: its next bits still equal the
        // first ones of a new generator with the same seed.
        EXPECT_EQ(TheWorld().GetRandom().Bits(), Random(TestSettings().world.seed).Bits()) << "the rules' draws";
    }
}

TEST(ParticleSystem, EmitsAsManyHoweverTimeIsCut) {
    Driver driver(TestSettings(true));
    for (int frames : {8, 16, 61}) {
        // Stopping at 1.99 keeps the loop due at 2 from starting. Eight loops have begun, each
        // with 16 * 0.25 = 4 particles by rate and 2 by count, and a life of 9 keeps them all
        // countable.
        ParticleSystem& system = SpawnSystem("duration: 0.25, loop: true, rate: 16, count: 2, life: 9");
        for (int i = 0; i < frames; ++i) TheWorld().Step(1.99f / frames, false);
        EXPECT_EQ(system.ParticleCount(), 8u * (4 + 2)) << frames;
    }
    // At 8 a second and a life of 2, about 16 are alive at once. Finding 15 after one frame shows
    // that the time before was filled in.
    ParticleSystem& warm = SpawnSystem("loop: true, prewarm: true, rate: 8, life: 2");
    Step(1);
    EXPECT_EQ(warm.ParticleCount(), 15u);
}

TEST(ParticleSystem, ControlsReachChildren) {
    Driver driver(TestSettings());
    ParticleSystem& root = Spawn(R"(
        ParticleSystem: {loop: true, rate: 8, life: 0.5}
        children:
          - {name: Long, ParticleSystem: {loop: true, rate: 8, life: 1}}
          - {name: Brief, ParticleSystem: {duration: 0.125}})");
    auto& lasting = *root.GetNode().FindChild("Long")->Get<ParticleSystem>();
    auto& brief = *root.GetNode().FindChild("Brief")->Get<ParticleSystem>();
    // Two frames let Brief, which lasts one, end before the pause.
    Step(2);

    root.Pause();
    Step(40);
    EXPECT_TRUE(lasting.IsPaused() && lasting.IsAlive());
    EXPECT_FALSE(lasting.IsPlaying() || lasting.IsStopped());
    root.Play();
    EXPECT_TRUE(lasting.IsPlaying());
    EXPECT_TRUE(brief.IsStopped()) << "resuming sets nothing off again";

    root.Stop();
    // At time 0.25 the newest particle dates from 0.125 and dies at 0.625, three frames on. Those
    // of Long last until 1.125.
    EXPECT_EQ(FramesUntilStopped(root), 3);
    EXPECT_TRUE(lasting.IsPlaying());
    root.Clear();
    EXPECT_TRUE(lasting.IsStopped());

    root.Play();
    EXPECT_TRUE(root.IsPlaying() && lasting.IsPlaying() && brief.IsPlaying());
}

TEST(ParticleSystem, ALeaderOutlastsWhatItLeads) {
    Driver driver(TestSettings());
    // The first child ends at 1 + 0.5, frame 12. The deeper one emits last at 1.375 and ends at
    // 1.625, frame 13, and the leader stops one frame later. A plain node in between does not hide
    // it.
    EXPECT_EQ(FramesUntilStopped(Spawn(R"(
        ParticleSystem: {leads: true}
        children:
          - ParticleSystem: {delay: 1, duration: 0.125, count: 1, life: 0.5}
          - children: [{ParticleSystem: {duration: 1.5, rate: 8, life: 0.25}}])")),
              14);

    ParticleSystem& aura =
        Spawn("{ParticleSystem: {leads: true}, children: [ParticleSystem: {loop: true, rate: 8, life: 2}]}");
    EXPECT_EQ(FramesUntilStopped(aura), 100);
    aura.Stop();
    EXPECT_EQ(FramesUntilStopped(aura), 16);
}

TEST(ParticleSystem, StartsAfreshTheMomentItIsSwitchedOn) {
    Driver driver(TestSettings());
    ParticleSystem& system = SpawnSystem("duration: 0.5");
    Step(3);
    system.GetNode().SetActive(false);
    EXPECT_TRUE(system.IsStopped());
    system.GetNode().SetActive(true);
    EXPECT_EQ(FramesUntilStopped(system), 4);
    EXPECT_TRUE(SpawnSystem("playOnEnable: false").IsStopped());
}

TEST(ParticleSystem, FollowsTheTimeScaleUnlessTold) {
    Driver driver(TestSettings());
    TheWorld().GetClock().SetTimeScale(0.5f);
    EXPECT_EQ(FramesUntilStopped(SpawnSystem("duration: 0.5")), 8);
    EXPECT_EQ(FramesUntilStopped(SpawnSystem("duration: 0.5, unscaledTime: true")), 4);
}

TEST(ParticleSystem, RefusesARecipeThatCannotRun) {
    Driver driver(TestSettings());
    for (const char* fields :
         {"duration: 0", "life: 0", "size: [2, 1]", "colors: []", "tile: 1", "bursts: [{time: 1}]"})
        EXPECT_THROW(SpawnSystem(fields), DataError) << fields;
}

TEST(Particle, FliesByItsFormula) {
    const Particle particle{.origin = {1, 0, 0}, .velocity = {0, 0, 4}};
    // Drag 50 turns speed 4 into a reach of 4 / 50 = 0.08. With gravity 100 the fall is 100 / 50 *
    // (1 - 1 / 50) = 1.96. The orbit turns (1, 4) in x and z by 90 degrees into (4, -1).
    const std::pair<ParticleRecipe, Vec3> cases[] = {
        {{.gravity = 10}, {1, -5, 4}},
        {{.drag = 50}, {1, 0, 0.08f}},
        {{.gravity = 100, .drag = 50}, {1, -1.96f, 0.08f}},
        {{.drift = {0, 2, 0}, .orbit = 90}, {4, 2, -1}},
    };
    for (const auto& [recipe, expected] : cases)
        EXPECT_LT(glm::distance(particle.PositionAt(1, recipe, {}), expected), 1e-4f) << expected.y;
}

}  // namespace
