/*
 * Checks how a game advances: stages, experience, enchants, rebirth, leagues, gold dungeon,
 * missions and rewards that wait. The tests change the tuning or tables first, then call the
 * player as the game would and read the result back. Several reload the player in the middle to
 * show what the saved record holds. Where time matters, a shift of the wall clock is followed by a
 * fetch of the network time, and where chance matters, the draws are scripted just before the
 * call.
 */
#include "PlayerFixture.h"
#include "data/time/TimeManager.h"
#include "player/stats/PlayerUnitInfo.h"

namespace {

using Progress = PlayerTest;

/// Days 5 to 30 run through stages 1 to 3; 4 is the boss and 5 the bonus stage, which comes one day in two.
void AddSurvivalDays() {
    // One row covers the whole range, and the test calls this again after clearing the table.
    rtDataSurvivalStageMode& days = AddRow<rtDataSurvivalStageMode>(1);
    days.m_StartLevel = 5;
    days.m_EndLevel = 30;
    days.m_BonusStageProb = 50;
    LinkRows(days.linkInstanceSurvivalStage, {1, 2, 3});
    LinkRows(days.linkInstanceSurvivalBossStage, {4});
    LinkRows(days.linkInstanceSurvivalBonusStage, {5});
}

TEST_F(Progress, EachDayPicksItsStage) {
    for (int stage = 1; stage <= 5; ++stage) AddRow<rtDataSurvivalStage>(stage).m_GameStageType = GST_Survival;
    AddSurvivalDays();
    // Each entry gives the day, the draw, whether the player comes from the campsite, and the
    // stage expected. Stages rotate from day 5, so day 9 is (9 - 5) % 3 = 1, the second stage. A
    // draw of 50 still meets the bonus chance of 50, but not from the campsite. Day 20 is a boss
    // day even with a draw of 0, and days 4 and 31 lie outside the row and get stage 3.
    const std::tuple<int, double, bool, int> days[] = {{5, 51, false, 1}, {9, 51, false, 2}, {9, 50, false, 5},
                                                       {9, 0, true, 2},   {4, 99, false, 3}, {31, 99, false, 3},
                                                       {20, 0, false, 4}};
    for (const auto& [day, draw, fromCampsite, stage] : days) {
        Script({draw});
        player.SetSurvivalStageMode(day, fromCampsite);
        EXPECT_EQ(player.GetCurStageIndex(), stage) << "day " << day;
    }
    EXPECT_EQ(player.GetCurGameModeType(), GMT_SURVIVAL);
    // A stage index without a row leaves the game with no mode.
    player.SetCurStageIndex(424242);
    EXPECT_EQ(player.GetCurGameModeType(), GMT_NONE);

    player.SetSurvivalModeLiveDay(20);
    // Refilling the table makes a new row under the same index. The comparison is of addresses, so
    // the player must look the row up again on loading.
    TestStore().ClearTable(rtDataEnum::TABLE::SurvivalStageMode);
    AddSurvivalDays();
    Rebuild();
    EXPECT_EQ(player.GetCurSurvivalModeData(), Row<rtDataSurvivalStageMode>(1)) << "the row of the newer tables";
}

TEST_F(Progress, ExperienceRaisesOneLevelAtATimeUpToTheLastRow) {
    player.SetSurvivalModeLiveDay(9);
    // On day 9 a unit of experience is worth 12 points: 1.55 makes 18.6, cut to 18 after
    // multiplying, which is 0.18 of the 100 needed.
    EXPECT_FALSE(player.AddExp(1.55f));
    EXPECT_EQ(player.GetCurExpRate(), 0.18f);

    // The last row gets a target that could be reached, so only the lack of a sixth row can stop
    // the climb.
    EditRow<rtDataAccountInfo>(5).m_TargetEXP = 100;
    // The 12000 points would pay for every level, yet one call raises only one. The rest come one
    // by one through CheckExpLevelUp.
    EXPECT_TRUE(player.AddExp(1000));
    EXPECT_EQ(player.GetPlayerLevel(), 2);
    for (int i = 0; i < 20; ++i) player.CheckExpLevelUp();
    EXPECT_EQ(player.GetPlayerLevel(), 5);
    EXPECT_FALSE(player.AddExp(1));
    // 18 + 12000; the last unit added nothing at the top level.
    EXPECT_EQ(player.GetPlayerExp(), 12018);
}

TEST_F(Progress, RebirthTakesGoldLevelsAndKeepsTokenLevels) {
    player.AddGold(1234);
    player.AddUnitEnchant(MAT_HP);
    player.AddFixedUnitEnchant(MAT_HP);
    player.AddFixedUnitEnchant(MAT_HP);
    player.SetSurvivalModeLiveDay(40);
    player.AddClearDayCount();
    // Level 1 to start with, one level bought with gold and two fixed ones. Rebirth takes back
    // only the first kind, which leaves 3.
    EXPECT_EQ(player.m_listUnitEnchant->at(1).m_nLevel, 4);
    player.RebirthStart();

    EXPECT_EQ(player.m_listUnitEnchant->at(1).m_nLevel, 3);
    EXPECT_EQ(player.GetGold(), 0);
    // Rebirth empties the purse but not the accrued sum, and the best day and clear count below
    // stay too.
    EXPECT_EQ(player.GetAccrueGold(), 1234);
    EXPECT_EQ(std::pair(player.m_nRebirthLevel, player.m_nRebirthLiveDay), std::pair(2, 40));
    EXPECT_EQ(std::pair(player.GetClearDayCount(), player.GetSurvivalModeBestLiveDay()), std::pair(1, 40));
}

// The hero's stat record reads the list, so a raise writes its own ability's entries there and leaves the others be.
TEST_F(Progress, AnEnchantRaiseRewritesOnlyItsOwnEntries) {
    const auto levels = [this] {
        std::vector<int> read;
        for (const MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
            read.push_back(player.GetUnitEnchantValue(type).m_nLevel);
        return read;
    };
    EXPECT_THAT(levels(), ElementsAre(1, 1, 1, 1));
    EnchantList& list = *player.m_listUnitEnchant;
    // Attack stands twice with different levels, and two abilities are missing. Both attack
    // entries must end at 3, that is 1 + 1 + 1 from the player's own levels, so the 5 is
    // overwritten. The ability numbered 4 must add no entry.
    list = {{MAT_Attack, 1}, {MAT_HP, 7}, {MAT_Attack, 5}};
    player.AddUnitEnchant(MAT_Attack);
    player.AddFixedUnitEnchant(MAT_Attack);
    player.AddFixedUnitEnchant(static_cast<MainAbilityType>(4));
    const std::pair<MainAbilityType, int> entries[] = {{MAT_Attack, 3}, {MAT_HP, 7}, {MAT_Attack, 3}};
    ASSERT_EQ(list.size(), std::size(entries));
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(std::pair(list[i].m_eMainAbilityType, list[i].m_nLevel), entries[i]) << i;
    // An ability that the list does not hold reads as level 0, whatever its saved levels.
    EXPECT_THAT(levels(), ElementsAre(3, 7, 0, 0));
    EXPECT_EQ(player.GetUnitEnchantValue(MAT_Defence).m_eMainAbilityType, MAT_Defence);
    // Builds the list anew from the player's own levels: attack keeps its two raises, and the 7
    // written into the list by hand is gone.
    player.InitUnitEnchant();
    EXPECT_THAT(levels(), ElementsAre(3, 1, 1, 1));
}

TEST_F(Progress, OnlyARunningLeagueTakesAHigherDay) {
    // The recording service knows an end date only for L7, so L6 does not count as running.
    player.JoinLeague("L6");
    player.JoinLeague("L7");
    // The repeated day and the lower one must send nothing, so a single score leaves the game.
    for (const int day : {12, 12, 3}) player.SetSurvivalModeLiveDay(day);
    EXPECT_THAT(online.Take(), ElementsAre("league 12"));
    EXPECT_EQ(player.GetJoinLeaguePoint(), 12);
    // 400 days lead past the end of the league, after which its points read as 0.
    driver.ShiftWallClock(engine::Duration::FromDays(400));
    FetchNetworkTime();
    EXPECT_EQ(player.GetJoinLeaguePoint(), 0);
}

TEST_F(Progress, GoldDungeonPointsComeSilentlyThenAsPickups) {
    SetTuning("GoldDungeonMinKillCount", 50);
    SetTuning("GoldDungeonPointProb_1", 99);
    SetTuning("GoldDungeonLastPointProb_1", 5);
    // From the 50th kill on, each brings a point without a pickup, so 58 kills leave nine, one
    // short of the ten needed.
    for (int kill = 1; kill <= 58; ++kill) EXPECT_FALSE(player.AddGoldDungeonMonsterKillCount());
    EXPECT_TRUE(player.IsShowGoldDungeonMenu());
    // A draw meets a chance it equals: 6 fails against 5, and 5 succeeds. The pickup is only
    // reported here; the point itself comes with AddGoldDungeonOpenPoint.
    Script({6, 5});
    EXPECT_FALSE(player.AddGoldDungeonMonsterKillCount());
    EXPECT_TRUE(player.AddGoldDungeonMonsterKillCount());
    // A chance is cut toward zero: -0.5 is a chance of 0, which a draw of 0 still meets.
    SetTuning("GoldDungeonLastPointProb_1", -0.5);
    Script({0, 1});
    EXPECT_TRUE(player.AddGoldDungeonMonsterKillCount());
    EXPECT_FALSE(player.AddGoldDungeonMonsterKillCount());

    // Nine points are too few, so the start is refused and nothing is spent. The tenth opens the
    // dungeon and uses them all.
    contents.OnStartGoldDungeon(true);
    EXPECT_EQ(player.GetGoldDungeonOpenPoint(), 9);
    player.AddGoldDungeonOpenPoint();
    contents.OnStartGoldDungeon(true);
    EXPECT_TRUE(player.m_bStartCampsiteGoldDungeon);
    EXPECT_EQ(player.GetGoldDungeonOpenPoint(), 0);
}

TEST_F(Progress, MissionWaitsForMinutesOfPlayThatAReloadDoesNotDouble) {
    SetTuning("MissionCoolTime", 2);
    SetTuning("MissionPointProb", 100);
    // With a certain chance and a single point needed, only the two minutes of play decide.
    SetTuning("MissionOpenPoint", 1);
    const auto killAfterAMinute = [&] {
        // 240 frames of 0.25 s make one minute.
        for (int frame = 0; frame < 240; ++frame) {
            driver.GetWorld().Step(0.25f);
            TimeManager::Instance()->UpdateInGamePlayTime();
        }
        return player.AddMissionOpenCount();
    };
    EXPECT_FALSE(killAfterAMinute());
    SaveAndReload();
    // If the reload counted the first minute twice, the two minutes would be full here and this
    // kill would succeed.
    EXPECT_FALSE(player.AddMissionOpenCount());
    EXPECT_TRUE(killAfterAMinute());
}

TEST_F(Progress, WaitingRewardsAreOpenedNewestFirst) {
    player.SetUnconfirmedRewardInfo({Record(kGem, 1)});
    player.SetUnconfirmedRewardInfo({Record(kGem, 2), Record(kGem, 3), Record(kGem, 4)});
    // Takes off the newest reward, the 4. No SaveData call comes before the reload, so the test
    // relies on the calls above having stored their changes.
    player.RemoveOneUnconfirmedRewadInfo();
    ReloadPlayer();
    std::vector<double> counts;
    for (const auto& reward : player.GetUnconfirmedRewardInfo()) counts.push_back(reward->m_dCount);
    EXPECT_THAT(counts, ElementsAre(3, 2, 1));
}

TEST_F(Progress, RestBonusIsSettledOnce) {
    player.SetSurvivalModeLiveDay(10);
    FetchNetworkTime();
    player.SetRestBonusLastPlayTime();
    // 1400 s lies between the tuned 600 and 3600, so the bonus follows the time away and not the
    // upper limit.
    driver.ShiftWallClock(engine::Duration::FromSeconds(1400));
    FetchNetworkTime();
    int kills = 0;
    double gold = 0;
    player.CalRestBonusReward(MakeHero().get(), kills, gold);
    EXPECT_EQ(gold, 1500);
    // Reloading without an explicit save shows that the settled bonus does not come back.
    ReloadPlayer();
    EXPECT_FALSE(player.GetRestBonusReward());
}

}  // namespace
