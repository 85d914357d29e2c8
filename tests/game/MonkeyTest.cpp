#include <cstdlib>

#include "PlayedGame.h"
#include "app/Game.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/platform/Http.h"
#include "engine/widgets/Inspection.h"

namespace {

/// How many inputs each seed makes; QUORVI_MONKEY_INPUTS sets more for a long run.
int InputsPerSeed() {
    constexpr int kShortRun = 1500;
    const char* wanted = std::getenv("QUORVI_MONKEY_INPUTS");
    return wanted ? std::atoi(wanted) : kShortRun;
}

/// How many seeds it plays; QUORVI_MONKEY_SEEDS sets more for a long run.
int Seeds() {
    constexpr int kShortRun = 3;
    const char* wanted = std::getenv("QUORVI_MONKEY_SEEDS");
    return wanted ? std::atoi(wanted) : kShortRun;
}

/// Everything a careless player, an unkind device and a failing network can do, in any order.
class Monkey : public PlayedGame, public testing::WithParamInterface<int> {
protected:
    void TapSomething(engine::Random& dice, bool twice) {
        const std::vector<engine::Node*> controls = engine::ReachableNodes();
        if (controls.empty()) return game->Step(dice.Int(1, 15));
        const engine::Handle<engine::Node> control = controls[dice.Int(0, static_cast<int>(controls.size()))];
        game->Tap(*control, 0);
        if (!twice) return;
        game->Step(dice.Int(1, 4));
        if (control && engine::ReachablePixel(*control)) game->Tap(*control, 0);
    }

    /// Answers every request of the embedded services wrongly until the program is started again.
    void BreakServices(engine::Random& dice) {
        const int fault = dice.Int(0, 3);
        game->GetWorld().GetHttp().Route("embedded://", [fault](std::string_view) {
            if (fault == 0) return engine::HttpReply{.status = 503};
            if (fault == 1) return engine::HttpReply{.body = "{\"version\": [1, {\"\": nul"};
            return engine::HttpReply{.body = std::string(300, '\xff')};
        });
    }

    void DoAnything(engine::Random& dice) {
        const int pick = dice.Int(0, 100);
        if (pick < 50) {
            TapSomething(dice, false);
        } else if (pick < 60) {
            TapSomething(dice, true);
        } else if (pick < 68) {
            const auto anywhere = [&dice] { return engine::Vec2(dice.Float(-360, 360), dice.Float(-640, 640)); };
            game->Drag(anywhere(), anywhere(), dice.Float(0.05f, 0.6f));
        } else if (pick < 74) {
            game->PressBack();
        } else if (pick < 78) {
            // Mostly a glance at another application, now and then a night away.
            const int seconds = dice.Int(0, 4) == 0 ? dice.Int(600, 30 * 3600) : dice.Int(1, 120);
            game->Suspend(engine::Duration::FromSeconds(seconds));
        } else if (pick < 82) {
            game->ShiftWallClock(engine::Duration::FromSeconds(dice.Int(-3 * 3600, 3 * 24 * 3600)));
        } else if (pick < 84) {
            BreakServices(dice);
        } else if (pick < 85) {
            // The program killed and started again, from whatever it last saved.
            Relaunch();
        } else {
            game->Step(dice.Int(1, 60));
        }
        if (game->GetWorld().IsQuitRequested()) Relaunch();
        game->Step(dice.Int(1, 20));
    }

    /// Keeps the wall clock where the last life of the program left it.
    void Relaunch() {
        m_settings.wallClock = game->GetWorld().GetClock().UtcNow();
        Launch();
    }

    /// Closes what is open and heads for the fight, as a player who has had enough would.
    void FindTheWayBack() {
        if (PopUpManager::Instance() && PopUpManager::Instance()->GetTopPopUpUI()) {
            game->PressBack();
        } else if (game->CanTap("GameStart")) {
            TouchTitle();
        } else if (game->GetWorld().GetScenes().Current() == "Map_Campsite") {
            game->TapAt({-29, -606});
            game->Wait(1);
            game->TapAt({0, -389});
        } else {
            AnswerLeads();
        }
        if (game->GetWorld().IsQuitRequested()) Relaunch();
        game->Wait(1);
    }

    void AnswerLeads() {
        for (const char* target : {"UI_Intro/Shade", "TrainingModeUI/Press", "TrainingModeUI/Speech",
                                   "TutorialLeadUI/Press", "TutorialLeadUI/Guide", "UI_RewardBox/Chest"})
            if (game->CanTap(target)) return game->Tap(target);
    }
};

TEST_P(Monkey, NothingItDoesBreaksTheGameOrKeepsThePlayerFromTheFight) {
    m_settings.world.seed = GetParam();
    if (GetParam() % 3 == 0) {
        Launch();  // a new player, from the title
    } else {
        StartDay(GetParam() % 3 == 1 ? 3 : 46, [](PlayerGameInfo& record) {
            record.AddGold(1e7);
            record.AddGem(20000);
            record.AddToken(20000);
            record.AddSoulStone(4001, 5);
        });
    }
    engine::Random dice(GetParam());
    const int inputs = InputsPerSeed();
    for (int input = 0; input < inputs; ++input) DoAnything(dice);

    game->GetLog().Clear();  // broken services are allowed their complaints
    Relaunch();
    for (int tries = 0; tries < 150 && !(IsIn(GMP_Play) && !Hero().IsPause()); ++tries) FindTheWayBack();
    EXPECT_TRUE(IsIn(GMP_Play) && !Hero().IsPause()) << game->DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, Seeds() + 1));

}  // namespace
