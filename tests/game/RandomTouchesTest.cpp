/*
 * Plays a day with 400 random turns per seed, then checks that the fight can still be reached.
 * Each turn picks among the controls reachable at that moment, or now and then presses back on a
 * popup. The seed feeds both the world and the dice, and chooses the starting day.
 */
#include "PlayedGame.h"
#include "engine/core/Random.h"
#include "engine/widgets/Inspection.h"

namespace {

class RandomTouches : public PlayedGame, public testing::WithParamInterface<int> {
protected:
    /// Back is pressed only on popups, since elsewhere it asks to quit.
    void TouchAnything(engine::Random& dice) {
        const std::vector<engine::Node*> controls = engine::ReachableNodes();
        if (controls.empty()) return game->Wait(0.5f);
        if (dice.Int(0, 8) == 0 && PopUpManager::Instance() && PopUpManager::Instance()->GetTopPopUpUI()) {
            game->PressBack();
        } else {
            // Int leaves out its upper bound, as indexing needs: with 5 controls it draws 0 to 4.
            game->Tap(*controls[dice.Int(0, static_cast<int>(controls.size()))], 0);
        }
        game->Step(dice.Int(1, 20));
    }

    /// Closes what is open and heads for the fight.
    void FindTheWayBack() {
        if (PopUpManager::Instance() && PopUpManager::Instance()->GetTopPopUpUI()) {
            game->PressBack();
        } else if (game->CanTap("GameStart")) {
            TouchTitle();
        } else if (game->GetWorld().GetScenes().Current() == "Map_Campsite") {
            game->TapAt({-29, -606});
            game->Wait(1);
            game->TapAt({0, -389});
        }
        game->Wait(1);
    }
};

TEST_P(RandomTouches, NeverBreakTheGameOrLeaveItStuck) {
    m_settings.world.seed = GetParam();
    // Seeds run from 1 to 6: 1, 3 and 5 start on day 4, the others on day 44.
    StartDay(GetParam() % 2 ? 4 : 44, [](PlayerGameInfo& record) {
        record.AddGold(1e6);
        record.AddGem(5000);
        record.AddToken(5000);
        record.AddSoulStone(4001, 5);
    });
    engine::Random dice(GetParam());
    for (int touch = 0; touch < 400; ++touch) TouchAnything(dice);

    // IsIn is asked first because Hero() needs a mode to exist.
    for (int tries = 0; tries < 90 && !(IsIn(GMP_Play) && !Hero().IsPause()); ++tries) FindTheWayBack();
    EXPECT_TRUE(IsIn(GMP_Play) && !Hero().IsPause()) << game->DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, testing::Range(1, 7));

}  // namespace
