/*
 * Renders units and plays their animations to check what is seen and when hits land. The picture
 * tests share a fixture: Stage places two identical frozen units and keeps a reference picture,
 * and Changed then counts the differing pixels in each half, so Stage has to run before Changed.
 * The right unit is never touched, which shows that an effect stays on the unit it was asked for.
 * The hit tests play the same attacks with drawing off and on, at a short and a long step, and
 * compare the frame numbers on which the hits arrived.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "TestUnit.h"
#include "engine/animation/Animator.h"
#include "foundation/resources/ResourceManager.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/TerrainManager.h"
#include "support/TestWorld.h"

using engine::Image;
using engine::Node;

namespace {

// The name must have a unit template, as the result is dereferenced at once. The unit faces
// against the engine's forward direction.
TestUnit& SpawnUnit(std::string_view name, float x = 0) {
    const Node* source = ResourceManager::Instance()->GetUnitTemplate(name);
    return TestUnit::On(engine::Instantiate(*source, {x, 0, 0}, engine::Facing(-engine::kForward)));
}

/// Two units that stand still, one in each half of the picture. What is done to the left one is judged by its pixels.
class Looks : public testing::Test {
protected:
    // Each half of this picture is a square of 120 x 120 pixels, with one unit in it.
    static engine::DriverSettings Small() {
        engine::DriverSettings settings = TestSettings(true);
        settings.world.viewSize = {240, 120};
        return settings;
    }
    ModelControl& Stage(std::string_view name) {
        TestUnit& left = SpawnUnit(name, -1.6f);
        // At speed 0 the poses do not move on, so a later difference in pixels comes from what the
        // test did and not from the animation.
        for (TestUnit* unit : {&left, &SpawnUnit(name, 1.6f)}) unit->GetNode().Get<engine::Animator>()->SetSpeed(0);
        SpawnTemplate("Other/CameraRig").Get<CameraManager>()->GetNode().SetPosition({0, 1, 0});
        CameraManager::Instance()->Init(nullptr, {}, 0, 0);
        driver.Step(2);
        before = driver.Screenshot();
        return *left.GetModelControl();
    }
    /// How many pixels of the left unit differ from the last picture kept. The twin must never change.
    int Changed() {
        const Image now = driver.Screenshot();
        // The index is 0 or 1 by the half that the pixel lies in: with a width of 240, columns 0
        // to 119 count for the left unit and 120 to 239 for its twin. Only the first three values
        // of a pixel are compared, and one differing value is enough to count it.
        int counts[2] = {};
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                counts[x >= now.width / 2] += !std::equal(now.At(x, y), now.At(x, y) + 3, before.At(x, y));
        EXPECT_EQ(counts[1], 0);
        return counts[0];
    }
    /// When QUORVI_SCREENSHOTS names a folder, saves what is on screen there.
    void Keep(std::string_view name) {
        if (const char* folder = std::getenv("QUORVI_SCREENSHOTS"))
            driver.SaveScreenshot(engine::Format("{0}/Looks-{1}.png", folder, name));
    }
    /// The same, and this picture is kept.
    int ChangedAndKept() {
        // The comparison has to come first. With the new picture already kept, it would be
        // compared with itself and the count would be 0.
        const int changed = Changed();
        before = driver.Screenshot();
        return changed;
    }

    // The test framework builds a new fixture for each test, so no look carries over from one test
    // to the next.
    engine::Driver driver{Small()};
    Image before;
};

TEST_F(Looks, AHitFlashesOneMonsterAndPasses) {
    Stage("Mon_Slime").StartFlashOut(0.2f);
    driver.Step(3);
    Keep("HitFlash");
    EXPECT_GT(Changed(), 500);
    // Nothing ends the flash by hand: it shows after three steps and must be gone by itself after
    // seven.
    driver.Step(4);
    EXPECT_EQ(Changed(), 0);
}

TEST_F(Looks, ADissolvedMonsterComesBackWholeWithItsSkinAndTint) {
    ModelControl& model = Stage("Mon_Slime");
    model.ChangeSkin("Mon_Slime_Skin2");
    Keep("Skin");
    EXPECT_GT(ChangedAndKept(), 500);
    model.ChangeDefaultColor({1, 0.5f, 0.5f, 0});
    Keep("Tint");
    EXPECT_GT(ChangedAndKept(), 500);
    // Unknown names must leave the skin and tint alone. The picture kept last is the tinted one,
    // so a fall back to the plain look would be counted too.
    model.ChangeSkin("NoSuchSkin");
    model.OnChangeMaterial("NoSuchMaterial");
    EXPECT_EQ(Changed(), 0);

    // The first round switches to the dissolve shader and goes through 0.5 to 1; the second sets
    // the value 0 without that switch. Neither round keeps a picture, so both are compared with
    // the skinned and tinted one, and the final 0 proves that skin and tint came back.
    for (const bool withItsShader : {true, false}) {
        // The short circuit matters: in the second round the call on the right is not made at all.
        EXPECT_TRUE(!withItsShader || model.OnChangeDissolveShader());
        if (withItsShader) {
            model.SetDissolveShaderValue(0.5f);
            Keep("DissolveHalfway");
        }
        model.SetDissolveShaderValue(withItsShader ? 1 : 0);
        Keep(withItsShader ? "Dissolve" : "DissolveWithoutItsShader");
        EXPECT_GT(Changed(), 500);
        model.OnChangeDefaultMaterial();
        EXPECT_EQ(Changed(), 0);
    }
}

TEST_F(Looks, EachPieceOfArmourShowsAndRecoversFromAFade) {
    ModelControl& model = Stage("Hero_Knight");
    for (const auto slot : {EDT_HELMET, EDT_ARMOR, EDT_GLOVES, EDT_SHOES}) {
        model.ChangeParts("Armor_Dragon", "", slot);
        Keep(engine::Format("Armour-{0}", slot));
        // Keeping the picture after each piece makes the next slot prove a change of its own.
        // Otherwise the helmet's pixels would also satisfy the check for the gloves.
        EXPECT_GT(ChangedAndKept(), 20) << slot;
    }
    model.ChangeParts("NoSuchSet", "", EDT_HELMET);
    // Here the name is a real one, but of a monster, so it must be turned down as armour just as
    // an unknown set is.
    model.ChangeParts("Mon_Slime", "", EDT_ARMOR);
    EXPECT_EQ(Changed(), 0);

    model.SetModelVisibility(0.4f);
    Keep("Fade");
    EXPECT_GT(Changed(), 500);
    // The comparison is with the fully armoured knight, so the fade has to give back each piece
    // that was put on above.
    model.SetModelVisibility(1);
    EXPECT_EQ(Changed(), 0);
}

TEST_F(Looks, SceneryTurnsSeeThroughAloneAndComesBackAsItWas) {
    // The scenery must be there before Stage takes the reference picture, or the hammers
    // themselves would count as changes. The right hammer stands in the half that must not change,
    // which shows that only the left one turns see-through.
    Node& map = engine::Instantiate(TemplateFromYaml(R"(
TerrainManager: {enabled: false, m_TransTransparentObjectParent: [.]}
children:
  - {name: Left, at: [-1, 0, -1], model: Weapon_Warhammer}
  - {name: Right, at: [1, 0, -1], model: Weapon_Warhammer}
)"));
    Stage("Mon_Slime");
    TerrainManager& terrain = *map.Get<TerrainManager>();
    // The second request finds the object already see-through. If that look were then remembered
    // as the original one, InitTransparent would bring back the wrong look and the last check
    // would fail.
    for (int frame = 0; frame < 2; ++frame) terrain.StartTransparent(map.FindChild("Left"));
    Keep("SeeThrough");
    EXPECT_GT(Changed(), 100);
    terrain.InitTransparent();
    EXPECT_EQ(Changed(), 0);
}

TEST_F(Looks, TheHerosDeathDrainsTheColourOfTheWholePicture) {
    Stage("Mon_Slime");
    // Adds up how far apart the strongest and weakest colour of each pixel are. A grey pixel adds
    // 0, and one of 200, 100, 50 adds 150, so the sum falls as colour drains, whatever the
    // brightness.
    const auto colourfulness = [this] {
        const Image now = driver.Screenshot();
        long spread = 0;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x) {
                const auto* pixel = now.At(x, y);
                spread += std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]});
            }
        return spread;
    };
    // This number hides the fixture's picture of the same name inside the test. Changed still uses
    // the picture that Stage kept.
    const long before = colourfulness();
    CameraManager::Instance()->StartDeadCameraEffect();
    driver.Wait(4);
    Keep("Death");
    EXPECT_LT(colourfulness(), before / 10);
    CameraManager::Instance()->EndDeadCameraEffect();
    driver.Step();
    // Changed also expects no difference in the right half, so this covers the whole picture, and
    // one step must be enough to restore it.
    EXPECT_EQ(Changed(), 0);
}

// 2 x 3 x 0.5 = 3; a size of 1.5 on each axis is 1.5^3 = 3.375.
TEST(ModelControl, ItsSizeIsTheProductOfItsScales) {
    engine::Driver driver(TestSettings());
    ModelControl& model = *SpawnUnit("Hero_Knight").GetModelControl();
    model.GetNode().SetLocalScale({2, 3, 0.5f});
    EXPECT_EQ(model.Size(), 3);
    // The size replaces the scales and does not multiply them: 2, 3 and 0.5 become 1.5 each, not
    // 3, 4.5 and 0.75.
    model.SetSize(1.5f);
    EXPECT_EQ(model.GetNode().LocalScale(), engine::Vec3(1.5f));
    EXPECT_EQ(model.Size(), 3.375f);
}

TEST(ModelControl, AWeaponKeepsItsObjectWhileItsGlowChanges) {
    engine::Driver driver(TestSettings());
    ModelControl& model = *SpawnUnit("Hero_Knight").GetModelControl();
    const Node& hand = *model.GetUseBone("Weapon");
    model.ChangeParts("Weapon_Mace", "TestSpark", EDT_WEAPON);
    ASSERT_EQ(hand.Children().size(), 1u);
    // This handle is tested again after the glow changes, to show that they were made on the same
    // object and not on a new mace.
    const engine::Handle<Node> mace = hand.FindChild("Weapon_Mace");
    ASSERT_TRUE(mace && mace->FindChild("TestSpark"));

    model.ChangeParts("Weapon_Mace", "TestAura", EDT_WEAPON);
    model.ChangeParts("Weapon_Mace", "", EDT_WEAPON);
    EXPECT_TRUE(mace && mace->FindChild("TestAura") && !mace->FindChild("TestSpark"));
    // An unknown glow is reported in the log.
    model.ChangeParts("Weapon_Mace", "NoGlow", EDT_WEAPON);
    EXPECT_TRUE(driver.GetLog().Contains("Weapon Effect [ NoGlow ] Not Resource"));
    // An unknown weapon empties the hand, whereas an unknown armour set leaves the hero looking as
    // before.
    model.ChangeParts("NoSuchWeapon", "TestAura", EDT_WEAPON);
    EXPECT_TRUE(hand.Children().empty());
}

class HitCounter : public AnimationEventControl {
public:
    // Notes the frame of each hit in the caller's list. The list is held by reference, so it must
    // outlive this object; the tests declare it outside the loop that builds the driver and the
    // animation.
    explicit HitCounter(std::vector<int64_t>& frames) {
        OnEvent_AttackHit = [&frames](const AniEventInfo&) {
            frames.push_back(engine::TheWorld().GetClock().Frame());
            return true;
        };
    }
};

TEST(HeroAnimations, LandEachOfTheirHitsOnceDrawnOrNot) {
    // The long step makes 17 steps of the 2.5 seconds given to each animation, so a hit often
    // falls between two updates and must still be neither lost nor doubled.
    for (const float step : {1.0f / 30, 0.15f}) {
        std::vector<int64_t> frames[2];
        for (const bool drawn : {false, true}) {
            engine::DriverSettings settings = TestSettings(drawn);
            settings.world.viewSize = {18, 32};
            engine::Driver driver(settings);
            TestUnit& hero = SpawnUnit("Hero_Knight");
            SpawnTemplate("Other/CameraRig").Get<CameraManager>()->Init(&hero, {40, -140, 0}, 18, 0.5f);
            hero.modelInfo = CharacterModelInfoManager().GetClientCharacter("Hero_Knight");
            AnimationManager animation;
            animation.Init(hero, hero.GetNode(), std::make_unique<HitCounter>(frames[drawn]));
            for (const auto& info : hero.modelInfo->m_listAniInfo) {
                // A looping animation would hit again in each pass, so its count could not be
                // compared with the hits of a single pass.
                if (info->m_bLoop) continue;
                // The list goes on growing over all the animations, so the hits of this one are
                // what was added since here.
                const size_t earlier = frames[drawn].size();
                animation.PlayAttack(info->m_strAniName, false);
                for (float time = 0; time < 2.5f; time += step) {
                    // The manager is a local object of the test, so the test updates it by hand,
                    // before each step of the world.
                    animation.OnUpdate();
                    driver.GetWorld().Step(step);
                }
                EXPECT_EQ(frames[drawn].size() - earlier, animation.GetAnimationHitCount(info->m_strAniName))
                    << info->m_strAniName;
            }
            EXPECT_FALSE(driver.GetLog().Contains("not found"));
        }
        // Two empty lists would be equal as well, so this makes sure that the comparison below has
        // hits to compare.
        EXPECT_GT(frames[0].size(), 10u);
        EXPECT_EQ(frames[0], frames[1]);
    }
}

TEST(HeroAnimations, HitOncePerPassAcrossLoopsCrossFadesAndRestartsDrawnOrNot) {
    for (const float step : {1.0f / 30, 0.15f}) {
        std::vector<int64_t> frames[2];
        int passes[2] = {};
        for (const bool drawn : {false, true}) {
            engine::DriverSettings settings = TestSettings(drawn);
            settings.world.viewSize = {18, 32};
            engine::Driver driver(settings);
            TestUnit& hero = SpawnUnit("Hero_Knight");
            SpawnTemplate("Other/CameraRig").Get<CameraManager>()->Init(&hero, {40, -140, 0}, 18, 0.5f);
            hero.modelInfo = CharacterModelInfoManager().GetClientCharacter("Hero_Knight");
            AnimationManager animation;
            animation.Init(hero, hero.GetNode(), std::make_unique<HitCounter>(frames[drawn]));
            const engine::Animator& animator = *hero.GetNode().Get<engine::Animator>();
            // Time is rounded up to whole steps: 0.1 seconds is a single step of 0.15, and 3.2
            // seconds is 22 of them, or 3.3 seconds.
            const auto run = [&](float seconds) {
                for (float time = 0; time < seconds; time += step) {
                    animation.OnUpdate();
                    driver.GetWorld().Step(step);
                }
            };
            // The whirlwind loops and hits halfway through each pass.
            animation.PlayAttack("Skill_Whirlwind", false);
            run(3.2f);
            const float turned = animator.CurrentState().normalizedTime;
            // The time counts passes, and the hit lies at the half, so adding 0.5 and rounding
            // down gives the hits due: 2.3 passes give 2 and 2.7 give 3.
            passes[drawn] = static_cast<int>(std::floor(turned + 0.5f));
            EXPECT_EQ(std::ssize(frames[drawn]), passes[drawn]) << turned << " passes at a step of " << step;
            EXPECT_GE(passes[drawn], 2);

            // Ended by its flag, then a blended attack over the idle, one asked for again while it plays, and one cut
            // short before its hit: two more hits in all.
            animation.SetSkillEnd(true);
            run(1.5f);
            // Taken after the whirlwind has had time to end, so that its hits stay out of the
            // count below.
            const size_t before = frames[drawn].size();
            // Attack01 hits once although it is asked for twice, Attack02 is stopped before its
            // hit, and Attack03 hits once: 1 + 0 + 1 = 2.
            animation.PlayAttack("Attack01", true);
            run(0.1f);
            animation.Play("Attack01", true, false);
            run(2);
            animation.PlayAttack("Attack02", false);
            run(0.1f);
            animation.PlayForceIdle();
            run(1);
            animation.PlayAttack("Attack03", true);
            run(2.5f);
            EXPECT_EQ(frames[drawn].size() - before, 2u) << step;
        }
        EXPECT_EQ(frames[0], frames[1]) << "drawing must not change when a hit lands";
        EXPECT_EQ(passes[0], passes[1]);
    }
}

TEST(HeroAnimations, TheVictoryPoseIsStruckOnce) {
    engine::Driver driver(TestSettings());
    TestUnit& hero = SpawnUnit("Hero_Knight");
    hero.modelInfo = CharacterModelInfoManager().GetClientCharacter("Hero_Knight");
    AnimationManager animation;
    animation.Init(hero, hero.GetNode(), nullptr);
    animation.PlayWin();
    // The test makes no call to OnUpdate here, so the pose has to come from PlayWin and the
    // running of the driver alone.
    driver.WaitUntil([&] { return animation.GetCurPlayAnimationName() == "Win"; }, "the victory pose");
    animation.PlayForceIdle();
    // This leaves the pose half a second in which it could wrongly start again over the idle.
    driver.Wait(0.5f);
    EXPECT_TRUE(animation.IsIdlePlaying());
}

}  // namespace
