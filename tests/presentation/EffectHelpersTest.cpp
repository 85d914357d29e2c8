/*
 * Spawns small particle nodes from template text, each with one helper component, and checks what
 * the helper has done to the material, the rotation or the children after some frames. Spawn puts
 * the helper's keys behind a common particle system, and MaterialOf reads the material that the
 * texture helpers change. Expected values follow from the frame count, as a driver step advances
 * the world by a fixed time.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "support/TestWorld.h"

using engine::Node;
using engine::Vec2;

namespace {

class EffectHelpers : public testing::Test {
protected:
    /// A node with one long-lived particle, and these keys.
    static Node& Spawn(const std::string& keys, const std::string& life = "7") {
        // The keys become siblings of ParticleSystem, so they have to start in the first column.
        // The default life of 7 outlasts the longest wait here, 5.5 s.
        return engine::Instantiate(
            TemplateFromYaml("ParticleSystem: {count: 1, life: " + life + ", materials: [Particles]}\n" + keys));
    }
    static engine::Material& MaterialOf(Node& node) { return *node.Get<engine::Renderer>()->GetMaterial(); }

    engine::Driver driver{TestSettings()};
};

TEST_F(EffectHelpers, AFlipbookRunsIntoItsEndClip) {
    Node& node = Spawn(R"(SC_Animation:
  clip: [{fps: 40, endClip: 1, tex: [DissolveNoise, DissolveRamp]}, {fps: 40, loop: true, tex: [Particles]}])");
    // endClip is an index from 0, so 1 leads to the second clip. That one loops over a single
    // picture, which therefore stays.
    for (const char* shown : {"DissolveNoise", "DissolveRamp", "Particles", "Particles"}) {
        driver.Step(2);
        EXPECT_EQ(MaterialOf(node).GetTexture()->Name(), shown);
    }

    // A clip without a rate shows its first picture and keeps it.
    Node& still = Spawn("SC_Animation: {clip: [{fps: 0, loop: true, tex: [DissolveRamp, DissolveNoise]}]}");
    driver.Step(40);
    EXPECT_EQ(MaterialOf(still).GetTexture()->Name(), "DissolveRamp");
}

TEST_F(EffectHelpers, ASheetRunsFromTheTopLeftAndATextureScrollsRound) {
    Node& sheet = Spawn("AnimationTextureUV: {uvAnimationTileX: 4, uvAnimationTileY: 2}");
    Node& scroll = Spawn("Material_UVScroll: {uvAnimationRate: [-0.5, 0]}");
    driver.Wait(0.5f);
    EXPECT_EQ(MaterialOf(sheet).GetTextureOffset("_MainTex"), Vec2(0, 0.5f));
    driver.Wait(5);
    // After 5.5 s the sheet shows cell 5, counted from 0: column 5 % 4 = 1 gives 0.25, and the
    // second of two rows is the lower one, at 0. The top row has the offset 0.5 because v grows
    // upwards.
    EXPECT_EQ(MaterialOf(sheet).GetTextureOffset("_MainTex"), Vec2(0.25f, 0));
    EXPECT_EQ(MaterialOf(sheet).GetTextureScale("_MainTex"), Vec2(0.25f, 0.5f));
    // -0.5 * 5.5 = -2.75, of which the whole turns are dropped and the sign is kept.
    EXPECT_NEAR(MaterialOf(scroll).GetTextureOffset("_MainTex").x, -0.75f, 0.04f);
}

TEST_F(EffectHelpers, BadSettingsDoNothing) {
    for (const char* keys : {"SC_Animation: {}", "SC_Animation: {clip: [{fps: 30}]}",
                             "SC_Animation: {clip: [{fps: 30, endClip: 4, tex: [Particles]}]}",
                             "Material_UVScroll: {materialIndex: -3}", "AnimationTextureUV: {uvAnimationTileX: 0}"}) {
        Node& node = Spawn(keys);
        driver.Step(10);
        EXPECT_EQ(MaterialOf(node).GetTexture()->Name(), "Particles") << keys;
        EXPECT_EQ(MaterialOf(node).GetTextureOffset("_MainTex"), Vec2(0)) << keys;
    }
}

TEST_F(EffectHelpers, RotatorsTurnAndSwingBack) {
    Node &slow = Spawn("rotate: {}"), &spun = Spawn("RotateObject: {ySpeed: 2}");
    Node& swung = Spawn("RotationAnimation: {rotationCurve: 1, speed: 1, intensity: 1}");
    driver.Step(30);
    EXPECT_NEAR(slow.LocalAngles().x, 6, 0.01f);
    EXPECT_NEAR(spun.LocalAngles().y, 60, 0.01f);
    // The swing moves a degree in each fixed step of 0.02 s, backwards while the whole part of its
    // time is even. The first second is 50 steps back, 360 - 50 = 310; the next second brings it
    // round again.
    EXPECT_NEAR(swung.LocalAngles().z, 310, 2);
    driver.Step(30);
    EXPECT_NEAR(engine::AngleBetween(swung.LocalRotation(), engine::kNoRotation), 0, 2.5f);
}

TEST_F(EffectHelpers, ASwingCountsFromTheGameTimeAndItsOffset) {
    // Lets game time get ahead of the node's age. A swing counted from its spawning would go
    // backwards nearly all the way and end near 337.
    driver.Wait(1);
    // From 1.02 to 1.5 seconds t runs from 1.53 to 2.01: 24 steps with the whole part odd, a degree forward each,
    // then one back.
    Node& late = Spawn("RotationAnimation: {rotationCurve: 1, speed: 1, intensity: 1, timeOffset: 0.51}");
    driver.Wait(0.5f);
    EXPECT_NEAR(late.LocalAngles().z, 23, 1.5f);
}

TEST_F(EffectHelpers, ADelayRunsAgainEachTimeItIsShown) {
    Node& node = Spawn("DelayTimer: {delayTime: 1}\nchildren: [{name: Late}]");
    for (int round = 0; round < 2; ++round) {
        driver.Wait(0.9f);
        EXPECT_FALSE(node.FindChild("Late")->IsActive());
        driver.Wait(0.2f);
        EXPECT_TRUE(node.FindChild("Late")->IsActive());
        // Hiding and showing starts the delay afresh and has to hide the child again, or the check
        // at 0.9 s would fail in the second round.
        node.SetActive(false);
        node.SetActive(true);
    }

    // What the template lists is shown after the delay the first time; the others are left as they are.
    Node& listed = Spawn(R"(
DelayTimer: {delayTime: 0.5, listObject: [Late]}
children: [{name: Late, active: false}, {name: Early}])");
    driver.Wait(0.4f);
    EXPECT_TRUE(!listed.FindChild("Late")->IsActive() && listed.FindChild("Early")->IsActive());
    driver.Wait(0.2f);
    EXPECT_TRUE(listed.FindChild("Late")->IsActive());
}

}  // namespace
