/*
 * Checks where a camera rig places its camera, and what it does to the colour, the weather and the
 * scenery in between. The fixture spawns a hero and a rig, ties them together with Init, and each
 * test changes something, steps the driver and measures. Most positions are compared through
 * OffBy, which allows for the camera's place on its boom, so a test states only where the rig
 * itself should be.
 */
#include <gtest/gtest.h>

#include "TestUnit.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/CampsiteCameraMove.h"
#include "presentation/cameras/TerrainManager.h"
#include "presentation/effects/EffectMemPoolManager.h"
#include "support/TestWorld.h"

using engine::Node;
using engine::Vec3;

QUORVI_COMPONENT(TestUnit);

namespace {

class Cameras : public testing::Test {
protected:
    Cameras() { rig.Init(&hero, {30, 0, 0}, 10, 0.5f); }
    /// From where the camera stands on its boom when the rig is at `expected`.
    float OffBy(const Vec3& expected) const {
        // The camera's parent slides along the rig's forward axis by its local z, so the expected
        // point is moved by the same amount before measuring.
        return glm::distance(camera.Position(),
                             expected + rig.GetNode().Forward() * camera.Parent()->LocalPosition().z);
    }

    engine::Driver driver{TestSettings()};
    TestUnit& hero = TestUnit::On(engine::CreateNode("Hero"));
    CameraManager& rig = *SpawnTemplate("Other/CameraRig").Get<CameraManager>();
    Node& camera = rig.m_InGameCamera->GetNode();
    // Follows from the Init values: 10 back at a pitch of 30 degrees gives 10 * cos 30 = 8.66
    // behind and 10 * sin 30 = 5 up, plus the height of 0.5.
    const Vec3 behindTheOrigin{0, 5.5f, -8.66f};
};

TEST_F(Cameras, FollowTheTargetAndStayWhenItIsGone) {
    hero.GetNode().SetPosition({3, 0, 4});
    driver.Step();
    EXPECT_LT(OffBy(behindTheOrigin + Vec3(3, 0, 4)), 0.01f);
    hero.GetNode().DestroyNow();
    driver.Step();
    EXPECT_LT(OffBy(behindTheOrigin + Vec3(3, 0, 4)), 0.01f);
}

TEST_F(Cameras, FollowTheUnitThatTheSceneNames) {
    Node& scene = engine::Instantiate(TemplateFromYaml(R"(
children:
  - name: SceneRig
    CameraManager:
      {m_InGameCamera: Lens, m_tranInGameCameraForUI: Pose, m_AniCameraEffect: Shakes,
       m_transEnvironmentEffectParent: Pose, m_ColorCorrectionCurves: Lens, target: Guide}
    children:
      - {name: Shakes, ClipPlayer: {}}
      - {name: Lens, Camera: {}, Saturation: {enabled: false}}
      - {name: Pose}
  - {name: Guide, at: [0, 0, 10], TestUnit: {}}
)"));
    driver.Step();
    // The first step ran with the guide 10 ahead of the rig. Moving it 3 sideways has to move the
    // rig by the same 3, which keeps that distance.
    scene.FindChild("Guide")->SetPosition({3, 0, 10});
    driver.Step();
    EXPECT_LT(glm::distance(scene.FindChild("SceneRig")->Position(), Vec3(3, 0, 0)), 0.01f);
}

TEST_F(Cameras, SwingRoundToFaceANewTarget) {
    TestUnit& boss = TestUnit::On(engine::CreateNode("Boss"));
    // Each facing has length 1, so the rig belongs 8.66 in front of the boss's face. For the first
    // one that is the very place where it stands behind the hero.
    for (const Vec3& facing : {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0.6f, 0, 0.8f)}) {
        boss.GetNode().SetRotation(engine::Facing(facing));
        rig.ChangeTarget(&boss);
        driver.Step();
        EXPECT_LT(OffBy(facing * 8.66f + Vec3(0, 5.5f, 0)), 0.01f);
    }
}

TEST_F(Cameras, ShakeAndComeToRest) {
    rig.PlayCameraEffect("");
    rig.PlayCameraEffect("Quake");
    // An event that names no clip is handled all the same.
    EXPECT_TRUE(rig.OnEvent_PlayCameraEffect(AniEventInfo{}));
    driver.Step(2);
    EXPECT_LT(OffBy(behindTheOrigin), 0.01f);
    rig.PlayCameraEffect("Shake_Big");
    driver.Step(2);
    EXPECT_GT(OffBy(behindTheOrigin), 0.1f);
    driver.Wait(1);
    EXPECT_LT(OffBy(behindTheOrigin), 0.01f);
}

TEST_F(Cameras, SlideAndDrainTheColourWhileTheGameStandsStill) {
    const auto& saturation = *camera.Get<engine::Saturation>();
    // With a time scale of 0, game time stands still, so the slide and the drain can only get on
    // by a clock that ignores the scale.
    driver.GetWorld().GetClock().SetTimeScale(0);
    rig.ChangeCameraForUI(true, 0.3f, VelmorMath::easeOutQuart);
    rig.StartDeadCameraEffect();
    driver.Step(60);
    EXPECT_GT(rig.m_InGameCamera->WorldToViewport(hero.GetPosition()).y, 0.6f);
    EXPECT_NEAR(saturation.m_saturation, 0.875f, 0.01f);

    rig.ChangeCameraForUI(false, 0.2f, VelmorMath::easeOutQuart);
    rig.EndDeadCameraEffect();
    driver.Step(10);
    EXPECT_LT(OffBy(behindTheOrigin), 0.01f);
    EXPECT_TRUE(saturation.m_saturation == 1 && !saturation.IsEnabled());
}

TEST_F(Cameras, CarryOneWeatherEvenAfterAPreloadTookItBack) {
    const Node& weather = *rig.GetNode().FindChild("Weather");
    for (const char* name : {"FX_env_snow", "TestAura", "TestAura"}) rig.CreateEnvironmentEffect(name);
    ASSERT_EQ(weather.Children().size(), 1u);

    EffectMemPoolManager& pool = *EffectMemPoolManager::Instance();
    pool.StartPreLoad();
    pool.CreateEffectPreResource("TestAura", 1, true, false);
    pool.EndPreLoad();
    // The name is the one asked for last, but the preload has taken the effect away, so the
    // request may not be skipped as a repeat.
    rig.CreateEnvironmentEffect("TestAura");
    EXPECT_TRUE(weather.FindChild("TestAura"));
    rig.CreateEnvironmentEffect("");
    EXPECT_TRUE(weather.Children().empty());
}

TEST_F(Cameras, SceneryInTheWayReturnsAllTogether) {
    Node& map = engine::Instantiate(TemplateFromYaml(R"(
TerrainManager: {enabled: false, m_TransTransparentObjectParent: [.]}
children:
  - {name: Left, at: [0, 0, -3], CapsuleCollider: {radius: 0.5, height: 5}}
  - {name: Right, at: [4, 0, -3], CapsuleCollider: {radius: 0.5, height: 5}}
  - {name: Bare, at: [0, 0, -2]}
)"));
    rig.Init(&hero, {30, 0, 0}, 10, 0.5f);
    const auto seeThroughAt = [&](float x) {
        hero.GetNode().SetPosition({x, 0, 0});
        driver.Step();
        std::string names;
        for (const Node* tree : map.Children())
            if (map.Get<TerrainManager>()->IsTransparented(tree)) names += tree->Name();
        return names;
    };
    // The steps build on each other. At 0.9 the line of sight misses Left's radius of 0.5 by 0.4
    // and still counts as blocked. At 4 only Right is in the way, yet Left stays see-through. At
    // 1.1 the miss is 0.6, nothing blocks any more, and both come back together.
    EXPECT_EQ(seeThroughAt(0.9f), "Left");
    EXPECT_EQ(seeThroughAt(4), "LeftRight");
    EXPECT_EQ(seeThroughAt(1.1f), "");
}

TEST_F(Cameras, CampsitePagesStandSideBySide) {
    Node& holder = engine::CreateNode("Holder");
    holder.Add<CampsiteCameraMove>().SetPage(3);
    driver.Step();
    EXPECT_EQ(holder.LocalPosition(), Vec3(4320, 0, 0));
}

}  // namespace
