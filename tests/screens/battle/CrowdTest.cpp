#include <cmath>
#include <cstdlib>

#include "screens/battle/BattleScreens.h"
#include "support/GameLayout.h"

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

}  // namespace
