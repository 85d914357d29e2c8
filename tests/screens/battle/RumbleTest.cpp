/*
 * Covers the boss rumble: the overlay with its clock and counters, the pause and quit boxes, the
 * result with its prizes, and the ranking. The fixture shows the HUD in boss dungeon mode and
 * stacks the overlay on it, whose clock stands still until SetActiveTimeCount starts it. Popups
 * opened over the fight hold that clock, and giving up reaches the test as an "exit" event. Result
 * and ranking are opened directly with made-up figures, so no run has to be played for them.
 */
#include "engine/widgets/Inspection.h"
#include "online/leagues/LeagueData.h"
#include "screens/battle/BattleScreens.h"
#include "screens/battle/rumble/UIBossDungeonMode.h"
#include "screens/battle/rumble/UIBossRumbleRank.h"
#include "screens/battle/rumble/UIBossRumbleResult.h"
#include "support/GameLayout.h"
#include "ui/rewards/UIRewardBoxList.h"

namespace {

class Rumble : public BattleScreens {
protected:
    Rumble() {
        SetTuning("BossRumblerOnePointPerSecondValue", 10);
        ShowHud(GMT_BOSS_DUNGEON);
        for (engine::Node* icon : hud->m_arrayMenuIcon) icon->SetActive(false);
        root.GetObjMenuGoods()->SetActive(false);
        screen = &Stack<UIBossDungeonMode>("BossDungeonModeUI");
        screen->SetEvent(Note("exit"));
    }
    void ShowResult(bool best, ItemRecordList rewards = {}) {
        auto& result = Open<UIBossRumbleResult>(UI_BOSSRUMBLERESULT);
        result.SetEvent(Note("ok"));
        // These figures come back in the result as 4 arrived, 3 slain, a time of 01:15 with the
        // fraction dropped, and an old best score of 1,200.
        result.SetInfo(4, 3, 75.4f, 50, 1200, best, std::move(rewards));
    }

    UIBossDungeonMode* screen;
};

TEST_F(Rumble, ShowsItsCountersAndPulsesOnceASecond) {
    screen->SetActiveTimeCount(true);
    screen->AddBossKillCount();
    screen->AddBossSpawnCount();
    // At 8.5 a new whole second begins and the number swells to almost twice its size. The later
    // 8.25 lies in the same second, so it must change the text without a second pulse.
    screen->SetNextBossRemainTime(8.5f);
    Step(4);
    EXPECT_GT(driver.Find("NextBoss")->LocalScale().x, 1.9f);
    Wait(75.3f);
    screen->SetNextBossRemainTime(8.25f);
    Step(4);
    EXPECT_NEAR(driver.Find("NextBoss")->LocalScale().x, 1, 1e-4);
    // A single spawn call and a single kill call leave Arrived at 2 and Slain at 1, so the two
    // counters do not start from the same number.
    EXPECT_THAT((std::array{Text("PlayTime/Amount"), Text("Arrived/Amount"), Text("Slain/Amount"), Text("NextBoss")}),
                ElementsAre("01:15", "2", "1", "08.25"));
}

TEST_F(Rumble, TimeCountsOnlyWhileTheFightIsOn) {
    driver.Tap("Pause");
    driver.Tap("Frame/Continue");
    Wait(2);
    EXPECT_EQ(screen->GetTimeCount(), 0) << "a pause must not start it";

    screen->SetActiveTimeCount(true);
    // The first round opens the quit box with the back key and leaves it by "No"; the second opens
    // the pause by its button and leaves it with the back key. Both must hold the clock and let it
    // run on afterwards.
    for (bool quitBox : {true, false}) {
        quitBox ? driver.PressBack() : driver.Tap("Pause");
        // One step lets the popup take hold before the time is read; otherwise the clock could
        // still move after the reading.
        Step();
        const float before = screen->GetTimeCount();
        Wait(5);
        EXPECT_EQ(screen->GetTimeCount(), before);
        quitBox ? driver.Tap("No") : driver.PressBack();
        Wait(2);
        EXPECT_GT(screen->GetTimeCount(), before + 1);
    }
}

TEST_F(Rumble, GivingUpIsConfirmedAndEndsTheRunOnce) {
    screen->SetActiveTimeCount(true);
    driver.Tap("Pause");
    // Read while the pause holds the clock and compared at the very end, so it also shows that the
    // time never runs on after giving up.
    const float time = screen->GetTimeCount();
    driver.Tap("Stop");
    DoubleTap("No");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(driver.Find("UI_BossRumblePause"));
    driver.Tap("Stop");
    DoubleTap("Yes");
    EXPECT_THAT(events, ElementsAre("exit"));
    // The screen holds no guard of its own: each confirmation is told to the mode, whose end of the run comes once.
    driver.Tap("Pause");
    driver.Tap("Stop");
    DoubleTap("Yes");
    EXPECT_THAT(events, ElementsAre("exit", "exit"));
    EXPECT_FALSE(IsAnyPopupOpen());
    EXPECT_EQ(screen->GetTimeCount(), time);
}

TEST_F(Rumble, TheResultAddsUpAndStampsANewBest) {
    const auto kept = std::make_shared<COpenCoolTimeItemInfo>(), dropped = std::make_shared<COpenCoolTimeItemInfo>();
    kept->m_nDataIndex = dropped->m_nDataIndex = 41001;
    // Both prizes have the same data index, but only this one is in the player's record. The
    // warning must therefore go to the other one, which means that they are told apart by the
    // object and not by the index.
    player.AddBossRumblemOpenCoolTimeRewardItem(kept);
    ShowResult(true, {kept, dropped});
    Wait(0.5f);
    // This tap falls into the counting and may not leave the result; the single "ok" at the end
    // proves it.
    driver.TapAt(Place("Frame/OK"));
    driver.WaitFor("UI_BossRumbleBestScore");
    // A tap right after the stamp appears must not close it either, as its score is still read two
    // seconds later. The line below keeps the old best until the stamp is gone.
    driver.TapAt({0, 0});
    Wait(2);
    EXPECT_EQ(Text("UI_BossRumbleBestScore/Score"), "5,700");
    EXPECT_EQ(Text("Best"), "Best Score : 1,200");
    driver.TapAt({0, 0});
    Wait(1);

    EXPECT_THAT((std::array{Text("PlayTime/Value"), Text("Arrived/Value"), Text("Slain/Value"), Text("TimeScore/Value"),
                            Text("BossScore/Value"), Text("Frame/Total"), Text("Best")}),
                ElementsAre("01:15", "4", "3", "700", "5,000", "5,700", "Best Score : 5,700"));
    EXPECT_EQ(driver.Find("Prizes/Warning")->Parent(), &RowAt("Prizes", 1));
    EXPECT_NEAR(driver.PositionOf(RowAt("Prizes", 0)).x, -60, 1);
    DoubleTap("Frame/OK");
    EXPECT_THAT(events, ElementsAre("ok"));
}

TEST_F(Rumble, TheBestScoreLineReadsTheSameInEveryLanguage) {
    CorvaneDataManager::LoadLanguageData(rtDataEnum::TABLE::LanguageRussia, true);
    ShowResult(false);
    const std::string line = Text("Best");
    // The language is shared by the whole program, so the line is kept first and English is loaded
    // again before the comparison.
    CorvaneDataManager::LoadLanguageData(rtDataEnum::TABLE::LanguageEnglish, true);
    EXPECT_EQ(line, "Best Score : 1,200");
}

// Without rewards the list under its heading shows no row, and the result ends as any other does.
TEST_F(Rumble, AResultWithoutPrizesLeavesItsListEmpty) {
    ShowResult(false);
    Wait(5);
    EXPECT_THAT(driver.WaitFor("Prizes/Rows", 0).GetAllBelow<UIRewardBoxItem>(), testing::IsEmpty());
    EXPECT_TRUE(driver.Shows(CorvaneDataManager::ToLocalize("$strKey_UI_BossRumble_ResultRewards")));
    EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
    DoubleTap("Frame/OK");
    EXPECT_THAT(events, ElementsAre("ok"));
}

TEST_F(Rumble, TheBackKeyLeavesTheResultOnceEvenDuringTheCount) {
    ShowResult(true);
    Wait(1.5f);
    // The figures are still counting here. Leaving now must also drop the stamp for the new best,
    // which would otherwise appear over the fight.
    driver.PressBack();
    driver.PressBack();
    Wait(5);
    EXPECT_THAT(events, ElementsAre("ok"));
    EXPECT_FALSE(driver.Find("UI_BossRumbleResult") || driver.Find("UI_BossRumbleBestScore"));
}

TEST_F(Rumble, TheRankingLeavesEmptyPlacesAndCanBeFilledAgain) {
    const auto board = std::make_shared<LeagueData>();
    // The parts between the bars begin with the place and the score, and the fourth is the name.
    // Two entries leave the third place empty, and the player's own line has no score yet.
    board->listLeagueScore = {stRankScore::Parse("1|5700|0|Ada||0"), stRankScore::Parse("2|300|0|Bo||1")};
    auto& ranking = Open<UIBossRumbleRank>(UI_BOSSRUMBLERANK);
    ranking.SetInfo(board);
    EXPECT_THAT((std::array{Text("First/Name"), Text("Second/Score"), Text("Third/Name"), Text("Third/Score"),
                            Text("Third/Place"), Text("Mine/Place")}),
                ElementsAre("Ada", "300 pts", "---", "NO DATA", "-", "-"));

    board->myLeagueScore = board->listLeagueScore[1];
    // The same popup is filled a second time, so the dashes from the first filling must be
    // overwritten.
    ranking.SetInfo(board);
    EXPECT_THAT((std::array{Text("Mine/Place"), Text("Mine/Name")}), ElementsAre("2", "Bo"));
    DoubleTap("UI_BossRumbleRank/Close");
    EXPECT_FALSE(IsAnyPopupOpen());
}

}  // namespace
