#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "app/Game.h"
#include "data/serializers/SerializerLib.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Http.h"
#include "engine/widgets/Inspection.h"
#include "player/records/GameData.h"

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
        ++m_done["tap"];
        if (!twice) return;
        game->Step(dice.Int(1, 4));
        if (!control || !engine::ReachablePixel(*control)) return;
        game->Tap(*control, 0);
        ++m_done["double tap"];
    }

    /// Answers every request of the embedded services wrongly until the program is started again.
    void BreakServices(engine::Random& dice) {
        const int fault = dice.Int(0, 3);
        game->GetWorld().GetHttp().Route("embedded://", [this, fault](std::string_view) {
            ++m_done["reply broken"];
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
            ++m_done["drag"];
        } else if (pick < 74) {
            game->PressBack();
            ++m_done["back"];
        } else if (pick < 78) {
            // Mostly a glance at another application, now and then a night away.
            const int seconds = dice.Int(0, 4) == 0 ? dice.Int(600, 30 * 3600) : dice.Int(1, 120);
            game->Suspend(engine::Duration::FromSeconds(seconds));
            ++m_done["pause and resume"];
        } else if (pick < 82) {
            // Mostly hours, now and then years either way, as a clock that was wrong or is set right again.
            constexpr int kDay = 24 * 3600;
            const int64_t seconds = dice.Int(0, 10) == 0 ? int64_t{dice.Int(-30, 30)} * 365 * kDay + dice.Int(0, kDay)
                                                         : dice.Int(-3 * 3600, 3 * kDay);
            game->ShiftWallClock(engine::Duration::FromSeconds(static_cast<double>(seconds)));
            ++m_done[std::abs(seconds) > 365 * kDay ? "clock jump by years" : "clock jump"];
        } else if (pick < 84) {
            BreakServices(dice);
            ++m_done["services broken"];
        } else if (pick < 85) {
            // The program closed, or killed, and started again from whatever it last saved.
            const bool killed = dice.Int(0, 2) == 0;
            Relaunch(killed);
            ++m_done[killed ? "restart after a kill" : "restart"];
        } else {
            game->Step(dice.Int(1, 60));
        }
        if (game->GetWorld().IsQuitRequested()) Relaunch();
        game->Step(dice.Int(1, 20));
    }

    /// Keeps the wall clock where the last life of the program left it, and what it logged as an error. A killed
    /// program is ended with no pause first, so that it has no chance to save. The save it leaves must be whole,
    /// and be the one that the next life loads.
    void Relaunch(bool killed = false) {
        CheckTheLife();
        m_settings.wallClock = game->GetWorld().GetClock().UtcNow();
        // A program that is closed saves on its way out, so the save is read once the life has ended.
        if (killed)
            game = nullptr;
        else
            Close();
        m_lastSave = m_folder.Read("playergame.bytes");
        Launch();
        // Read with the tables of the life that follows, since a save names rows that they must hold.
        if (m_lastSave) {
            game->WaitUntil(CorvaneDataManager::IsLoaded, "the tables", 30);
            GameData record;
            record.Init();
            EXPECT_TRUE(SerializerLib::LoadToBinaryJson(*m_lastSave, record))
                << "a life left a save that cannot be read";
        }
    }

    /// What the life logged as an error, and that it started from the save that the life before left.
    void CheckTheLife() {
        const auto& errors = game->GetLog().Errors();
        m_errors.insert(m_errors.end(), errors.begin(), errors.end());
        if (!m_lastSave) return;
        const std::string loaded = "[Save] Loaded /playergame.bytes, digest " + engine::ToHex(engine::Md5(*m_lastSave));
        // A life that ended on the title before the record was read loaded nothing.
        if (game->GetLog().Contains("[Save] Loaded")) {
            std::string told;
            for (const std::string& line : game->GetLog().Lines())
                if (line.find("Save") != std::string::npos || line.find("save") != std::string::npos)
                    told += line + "\n";
            EXPECT_TRUE(game->GetLog().Contains(loaded)) << "a life did not start from the last save:\n" << told;
            ++m_done["life that loaded the last save"];
        }
    }

    /// In a fight, and not held still by a popup.
    static bool IsFighting() { return IsIn(GMP_Play) && !Hero().IsPause(); }

    void ExpectTheWayBackToTheFight(std::string_view from) {
        for (int tries = 0; tries < 150 && !IsFighting(); ++tries) FindTheWayBack();
        EXPECT_TRUE(IsFighting()) << "no way back to the fight " << from << "\n" << game->DescribeScreen();
    }

    /// Closes what is open and heads for the fight, as a player who has had enough would.
    void FindTheWayBack() {
        if (PopUpManager::Instance() && PopUpManager::Instance()->GetTopPopUpUI()) {
            // The question whether to quit does not take the back key: it is answered.
            if (game->CanTap("UI_MessageBox/Frame/No"))
                game->Tap("UI_MessageBox/Frame/No");
            else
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

    /// How often each kind of input was made, and how many requests the broken services answered.
    std::map<std::string, int> m_done;
    /// Errors logged by every life of the program.
    std::vector<std::string> m_errors;
    std::optional<engine::Bytes> m_lastSave;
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

    // The player finds the fight from wherever the monkey left the game, and again once the program is restarted.
    ExpectTheWayBackToTheFight("from where the monkey stopped");
    Relaunch();
    ExpectTheWayBackToTheFight("after a restart");
    CheckTheLife();
    EXPECT_THAT(m_errors, testing::IsEmpty());

    std::string done;
    for (const auto& [kind, count] : m_done) done += engine::Format(", {0} {1}", kind, count);
    std::printf("seed %d: %d inputs%s\n", GetParam(), inputs, done.c_str());
    // A restart comes once in a hundred inputs; a shorter run may miss it.
    constexpr int kEnoughForEveryKind = 1000;
    if (inputs < kEnoughForEveryKind) return;
    for (const char* kind :
         {"tap", "double tap", "drag", "back", "pause and resume", "clock jump", "clock jump by years",
          "services broken", "reply broken", "restart", "restart after a kill"})
        EXPECT_GT(m_done[kind], 0) << "the monkey never made a " << kind;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, Seeds() + 1));

}  // namespace
