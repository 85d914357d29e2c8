#include <cmath>
#include <cstdlib>

#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDManager.h"
#include "screens/battle/BattleScreens.h"
#include "support/GameLayout.h"
#include "support/TestWorld.h"

namespace {

/// With QUORVI_SCREENSHOTS naming a folder, the crowd is also saved there.
const char* ScreenshotFolder() { return std::getenv("QUORVI_SCREENSHOTS"); }

class Crowd : public BattleScreens {
protected:
    Crowd() : BattleScreens(ScreenshotFolder() != nullptr) {}
};

/// Thirty monsters round the hero, each named and with its bar, and every third one struck and paying gold at once.
TEST_F(Crowd, ThirtyMonstersLeaveTheLayoutCleanOnceSettled) {
    ShowHud();
    constexpr int kMonsters = 30;
    std::vector<Monster*> monsters;
    for (int i = 0; i < kMonsters; ++i) {
        const float angle = static_cast<float>(i) * 0.7f, reach = 2.0f + static_cast<float>(i % 5);
        monsters.push_back(&AddMonster(kSlime, {reach * std::cos(angle), 0, reach * std::sin(angle)}));
    }
    Step(2);
    for (Monster* monster : monsters) {
        hud->OnUnitViewName(monster, engine::kWhite);
        hud->OnUnitGage(monster);
        hud->OnUnitHpGage(monster, monster->GetCurHp(), monster->GetMaxHp());
    }
    for (size_t i = 0; i < monsters.size(); i += 3) {
        hud->OnUnitDamaged(monsters[i], 6400.0 + static_cast<double>(i), i % 2 == 0, DT_NORMAL);
        hud->OnGetGold(monsters[i], 85.0 + static_cast<double>(i));
    }
    Wait(0.3f);
    EXPECT_THAT(CheckGameLayout(), IsEmpty());
    if (ScreenshotFolder()) driver.SaveScreenshot(engine::Format("{0}/Crowd.png", ScreenshotFolder()));
}

/// The planted layer's bars stand 48 above their heads and are drawn in the order that they came, nearest first. In a
/// file of slimes whose heads are seen 12 apart, each of the two in front has a bar nearer a head behind it than its
/// own, drawn under the bar of the slime just behind it. The display's own layers, over the same file, show none.
TEST_F(Crowd, TheCheckFindsTheBarsThatCannotBeToldAsTheirMonsters) {
    ShowHud();
    engine::Node& planted = SpawnTemplate("UI/Fixtures/Layout/RaisedGauges", hud->GetNode().Parent());
    auto& layer = *planted.Get<HUDManager>();
    layer.Init(CameraManager::Instance()->m_InGameCamera, root.m_UICamera);
    std::vector<Monster*> file;
    for (const float z : {1.0f, 1.3f, 1.6f}) file.push_back(&AddMonster(kSlime, {0, 0, z}));
    for (Monster* monster : file) layer.AddUnitGage(monster, HUD_GAGE);
    Step(2);
    const auto plantedFault = [](std::string_view fault) {
        return testing::Contains(
            testing::AllOf(testing::HasSubstr("RaisedGauges/RaisedGauge: "), testing::HasSubstr(fault)));
    };
    const std::vector<std::string> faults = CheckGameLayout();
    EXPECT_THAT(faults, plantedFault("stands nearer the head of"));
    EXPECT_THAT(faults, plantedFault("is drawn under"));
    EXPECT_THAT(faults, testing::Each(testing::HasSubstr("RaisedGauges/")));
    EXPECT_EQ(faults.size(), 4u);

    planted.DestroyNow();
    for (Monster* monster : file) hud->OnUnitGage(monster);
    Step(2);
    EXPECT_THAT(CheckGameLayout(), IsEmpty());
}

}  // namespace
