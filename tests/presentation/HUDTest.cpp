#include <gmock/gmock.h>

#include <cstdlib>

#include "TestUnit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/resources/ResourceManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDManager.h"
#include "support/Allocations.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

using engine::Label;
using engine::ProgressBar;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FloatingTexts : public testing::Test {
protected:
    FloatingTexts() {
        LoadGameTables();
        // Level with the hero's head, which is therefore in the middle of the screen.
        rig.Init(&hero, {}, 10, hero.height);
        layer.Init(rig.m_InGameCamera, screen.GetBelow<engine::Camera>());
        driver.Step();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Label* label : layer.GetNode().GetAllBelow<Label>()) texts.push_back(label->Text());
        return texts;
    }

    engine::Driver driver{TestSettings()};
    engine::Node& screen = SpawnTemplate("Presentation/HUDScreen");
    HUDManager& layer = *screen.GetBelow<HUDManager>();
    CameraManager& rig = *SpawnTemplate("Other/CameraRig").Get<CameraManager>();
    TestUnit &hero = TestUnit::On(engine::CreateNode("Hero")), &monster = TestUnit::On(engine::CreateNode("Monster"));
};

TEST_F(FloatingTexts, NumbersOfOneUnitTakeTurnsThenRiseAndGo) {
    for (const char* number : {"1", "2", "3"}) layer.AddText(&monster, "Damage", number, {}, HUD_DAMAGE);
    layer.AddText(&hero, "Gold", "9", {}, HUD_GOLD);
    EXPECT_THAT(Texts(), ElementsAre("1", "9"));
    const engine::Node& first = screen.GetBelow<Label>()->GetNode();
    const float startY = first.Position().y;
    // Each waits 0.1 s more than the one before it, and its first update, as it is added, takes a frame off that:
    // the second is due 0.1 - 1/30 s on, in the second frame; the third waits 0.1 s past what the second had left,
    // 1/6 - 1/30 s, to the fourth frame. The hero's gold waits for no number of the monster's.
    const std::vector<std::vector<std::string>> shown = {
        {"1", "9"}, {"1", "2", "9"}, {"1", "2", "9"}, {"1", "2", "3", "9"}};
    for (size_t frame = 0; frame < shown.size(); ++frame) {
        driver.Step();
        EXPECT_EQ(Texts(), shown[frame]) << "frame " << frame + 1;
    }
    EXPECT_GT(first.Position().y, startY);
    driver.Wait(2);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(FloatingTexts, ANameFollowsAboveTheHeadWhileItsUnitIsAliveAndInView) {
    hero.type = UT_PK;
    layer.AddViewName(&hero, "name", engine::kWhite);
    layer.AddViewName(&monster, "$strKey_hero_1", "name", engine::kWhite);
    EXPECT_THAT(Texts(), ElementsAre("Grub", CorvaneDataManager::ToLocalize("$strKey_hero_1")));
    EXPECT_EQ(screen.GetBelow<Label>()->GetColor(), (engine::Color{1, 0, 0, 1}));

    hero.GetNode().SetPosition({1, 0, 20});
    driver.Step();
    EXPECT_THAT(Texts(), ElementsAre("Grub"));
    EXPECT_EQ(screen.GetBelow<HUD>()->GetNode().LocalPosition(), Vec3(0, 20, 0));
    EXPECT_EQ(screen.GetBelow<Label>()->GetNode().LocalPosition(), Vec3(0)) << "the name itself stands there";
    hero.dead = true;
    driver.Step();
    EXPECT_THAT(Texts(), IsEmpty());
}

// A gauge that is used again shows what it last showed until it is told its new unit's, and only the first gauge of
// a unit shows its HP.
TEST_F(FloatingTexts, AReusedGaugeServesOnlyItsNewUnit) {
    layer.AddUnitGage(&monster, HUD_GAGE);
    layer.SetHpGage(&monster, 0.25f);
    ProgressBar* bar = screen.GetBelow<ProgressBar>();
    EXPECT_EQ(bar->GetValue(), 0.25f);
    monster.GetNode().SetActive(false);
    driver.Step();
    EXPECT_FALSE(screen.GetBelow<ProgressBar>());

    layer.AddUnitGage(&hero, HUD_GAGE);
    layer.SetHpGage(&monster, 0);
    EXPECT_EQ(screen.GetBelow<ProgressBar>(), bar);
    EXPECT_EQ(bar->GetValue(), 0.25f);

    layer.AddUnitGage(&hero, HUD_GAGE);
    const std::vector<ProgressBar*> bars = screen.GetAllBelow<ProgressBar>();
    ASSERT_EQ(bars.size(), 2u);
    bars[1]->SetValue(0.75f);
    layer.SetHpGage(&hero, 0.5f);
    EXPECT_EQ(bar->GetValue(), 0.5f);
    EXPECT_EQ(bars[1]->GetValue(), 0.75f);
}

// Of two numbers that end in the same frame, the one added last is the first to be used again.
TEST_F(FloatingTexts, TheLastOfNumbersEndingTogetherComesBackFirst) {
    layer.AddText(&monster, "Damage", "1", {}, HUD_DAMAGE);
    layer.AddText(&hero, "Damage", "2", {}, HUD_DAMAGE);
    const std::vector<Label*> labels = screen.GetAllBelow<Label>();
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_EQ(labels[1]->Text(), "2");
    driver.Wait(2);
    ASSERT_THAT(Texts(), IsEmpty());
    layer.AddText(&monster, "Damage", "3", {}, HUD_DAMAGE);
    EXPECT_EQ(labels[1]->Text(), "3");
    EXPECT_EQ(labels[0]->Text(), "1");
}

// A gauge over the hero's head, in the middle of the screen, with its layer moved by a part of a UI unit: it stands on
// the whole unit at or below the point, however near the next one the point is.
TEST_F(FloatingTexts, APlaceIsTheWholeUnitBelowThePoint) {
    layer.AddUnitGage(&hero, HUD_GAGE);
    const engine::Node& gauge = screen.GetBelow<ProgressBar>()->GetNode().GetAbove<HUD>()->GetNode();
    const std::pair<float, float> cases[] = {{0.03f, -1}, {-0.97f, 0}, {-0.5f, 0}, {0.5f, -1}, {-10.97f, 10}};
    for (const auto& [shift, x] : cases) {
        layer.GetNode().SetLocalPosition({shift, 0, 0});
        driver.Step();
        EXPECT_EQ(gauge.LocalPosition().x, x) << "the layer moved by " << shift;
    }
}

TEST_F(FloatingTexts, AnUnknownPresetOrKindShowsNothing) {
    layer.AddText(&monster, "Poison", "1", {}, HUD_DAMAGE);
    layer.AddText(&monster, "Damage", "1", {}, HUD_TEXT);
    layer.AddText(&monster, "Damage", "1", {}, HUD_GAGE);
    layer.AddUnitGage(&monster, HUD_GOLD);
    EXPECT_THAT(layer.GetNode().Children(), IsEmpty());
}

TEST_F(FloatingTexts, AreReusedWithoutAllocating) {
    const auto burst = [this](const char* number) {
        layer.AddText(&monster, "Damage", number, {}, HUD_DAMAGE);
        layer.AddText(&monster, "Heal", number, {}, HUD_DAMAGE);
        layer.AddText(&monster, "Gold", number, {}, HUD_GOLD);
        layer.AddCritical(&monster, {});
        driver.Step(60);
    };
    burst("12,345");
    burst("54,321");
    const size_t before = AllocationCount();
    burst("2,451");
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(layer.GetNode().Children().size(), 4u);
    EXPECT_FALSE(screen.GetBelow<HUD>());
}

TEST(FloatingTextsOnScreen, StandOverTheirUnits) {
    engine::DriverSettings settings = TestSettings(true);
    settings.world.viewSize = {360, 640};
    engine::Driver driver(settings);
    LoadGameTables();
    const auto spawn = [](std::string_view name, float x) -> TestUnit& {
        const engine::Node* source = ResourceManager::Instance()->GetUnitTemplate(name);
        engine::Node& node = engine::Instantiate(*source, {x, 0, 0}, engine::Facing(-engine::kForward));
        node.Get<engine::Animator>()->SetSpeed(0);
        return TestUnit::On(node);
    };
    TestUnit &hero = spawn("Hero_Knight", -1), &monster = spawn("Mon_Slime", 1);
    hero.type = UT_PK;
    engine::Node& screen = SpawnTemplate("Presentation/HUDScreen");
    HUDManager& layer = *screen.GetBelow<HUDManager>();
    CameraManager& rig = *SpawnTemplate("Other/CameraRig").Get<CameraManager>();
    rig.Init(&TestUnit::On(engine::CreateNode("Between")), {20, 0, 0}, 8, 1);
    layer.Init(rig.m_InGameCamera, screen.GetBelow<engine::Camera>());
    driver.Step(2);
    const engine::Image bare = driver.Screenshot();

    layer.AddViewName(&hero, "name", engine::kWhite);
    for (TestUnit* unit : {&hero, &monster}) layer.AddUnitGage(unit, HUD_GAGE);
    layer.SetHpGage(&monster, 0.35f);
    const auto overHead = [](const TestUnit& unit) { return unit.GetPosition() + engine::kUp * unit.height; };
    layer.AddText(&monster, "Damage", "2,480", overHead(monster), HUD_DAMAGE);
    layer.AddCritical(&monster, overHead(monster));
    layer.AddText(&hero, "Heal", "+615", overHead(hero), HUD_DAMAGE);
    layer.AddText(&hero, "Gold", "+86", overHead(hero) + engine::kRight, HUD_GOLD);
    driver.Step(8);
    if (const char* folder = std::getenv("QUORVI_SCREENSHOTS"))
        driver.SaveScreenshot(engine::Format("{0}/FloatingTexts.png", folder));
    const engine::Image shown = driver.Screenshot();
    int changed = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) changed += !std::equal(shown.At(x, y), shown.At(x, y) + 3, bare.At(x, y));
    EXPECT_GT(changed, 2000);
}

}  // namespace
