/*
 * A bot plays the real game for a given seed and policy, and its diary of runs, days, deaths and
 * minutes is held against limits on pace. One test upgrades as it goes, one buys nothing, and one
 * jumps far ahead to see that the numbers stay finite. Each drives the bot with PlayUntil, whose
 * condition also ends play when progress fails, so the checks afterwards tell which way it ended.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Bot.h"
#include "CampChores.h"
#include "data/CorvaneDataManager.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"

namespace {

/// With QUORVI_FULL_BALANCE set, five seeds play five runs each. Otherwise one seed plays its opening.
bool IsFull() { return std::getenv("QUORVI_FULL_BALANCE"); }

using Balance = testing::TestWithParam<int>;

TEST_P(Balance, APlainPlayerGetsOnAtThePlannedPace) {
    constexpr int kRuns = 5, kOpeningMinutes = 20, kMostMinutes = 1000;
    Bot bot(GetParam(), Bot::Policy::Plain);
    const Diary& diary = bot.GetDiary();
    // A sixth entry in runs means that five have finished; the minutes cap ends a game that is too
    // slow.
    bot.PlayUntil(
        [&] { return std::ssize(diary.runs) > kRuns || bot.Minutes() > (IsFull() ? kMostMinutes : kOpeningMinutes); });
    std::printf("training %.1f min, first boss %.1f min, longest lull %.1f min\n", diary.trainingEnd,
                diary.firstBossFell, diary.longestLull);
    for (const Diary::Run& run : diary.runs)
        if (run.end > 0) std::printf("reborn on day %d at %.0f min after %d deaths\n", run.day, run.end, run.deaths);

    EXPECT_THAT(bot.Game().GetLog().Errors(), testing::IsEmpty());
    EXPECT_FALSE(diary.diedInTraining);
    // The lower bound of 0 fails a game that never finished training.
    EXPECT_THAT(diary.trainingEnd, testing::AllOf(testing::Gt(0), testing::Lt(4)));
    EXPECT_THAT(diary.firstBossFell, testing::AllOf(testing::Gt(0), testing::Lt(15)));
    EXPECT_LE(diary.longestLull, 2);
    if (!IsFull()) return;

    // Stops here if the time ran out first, since the lines below index the first five runs.
    ASSERT_GT(std::ssize(diary.runs), kRuns);
    EXPECT_THAT(diary.runs[0].end, testing::AllOf(testing::Ge(45), testing::Le(120)));
    // Each run must get at least 15% further than the one before: after day 40, day 46 passes and
    // day 45 fails.
    for (int run = 1; run < kRuns; ++run) EXPECT_GE(diary.runs[run].day, 1.15 * diary.runs[run - 1].day) << run;
}

TEST_P(Balance, APlayerWhoUpgradesNothingIsStoppedBeforeTheFirstRebirth) {
    Bot bot(GetParam(), Bot::Policy::UpgradesNothing);
    bot.PlayUntil([&] { return bot.GetDiary().trainingEnd > 0; });
    // A reference, so the day and deaths read below follow the bot as it plays on.
    const Diary::Run& run = bot.GetDiary().runs.front();
    const auto isRebirthOpen = [&] { return run.day >= CorvaneDataManager::Tuning("SurvivalModeRebirthDay"); };
    bot.PlayUntil([&] { return bot.IsStuck() || isRebirthOpen(); });
    std::printf("stopped on day %d after %d deaths\n", run.day, run.deaths);

    EXPECT_LT(run.day, CorvaneDataManager::Tuning("SurvivalModeRebirthDay"));
    EXPECT_GT(run.deaths, 0) << "it is the monsters that must stop the hero";
    EXPECT_THAT(bot.Game().GetLog().Errors(), testing::IsEmpty());
}

// By then the monsters' values are far beyond the range of a float.
TEST_P(Balance, NumbersStaySoundAroundDayOneThousand) {
    constexpr int kFirstDay = 996, kLastDay = 1000, kMatchingLevel = 2170;
    Bot bot(GetParam(), Bot::Policy::Plain);
    bot.PlayUntil([&] { return bot.GetDiary().trainingEnd > 0; });
    PlayerGameInfo& record = *PlayerGameInfo::Instance();
    GameData& saved = *record.GetGameData();
    saved.m_nSurvivalStageLiveDay = saved.m_nTokenRewardDayCount = kFirstDay;
    // Levels are bought one by one through the record, so the hero starts the late days with
    // matching strength.
    for (const MainAbilityType ability : kMainAbilities)
        while (record.GetUnitEnchantLevel(ability) < kMatchingLevel) record.AddUnitEnchant(ability);
    for (const FirstTutorialPhase lead : {FTP_UnitEnchant, FTP_HolyAndPotion, FTP_Rebirth})
        record.SetTutorialComplete(lead);

    bot.PlayUntil([&] {
        for (const char* nonsense : {"NaN", "nan", "Infinity", "inf", "∞", "2147483", "2,147,483"})
            EXPECT_FALSE(bot.Game().Shows(nonsense)) << bot.Game().DescribeScreen();
        for (const auto& item : record.m_listItems)
            EXPECT_TRUE(std::isfinite(item->GetItemCount()) && item->GetItemCount() >= 0) << item->GetItemIndex();
        // Ending at the first failure keeps the checks above from reporting it again on every
        // poll.
        return HasFailure() || bot.IsStuck() || record.GetSurvivalModeLiveDay() > kLastDay;
    });
    EXPECT_GT(record.GetSurvivalModeLiveDay(), kLastDay);
    // The total must exceed what a float can hold, which proves that the range was really reached.
    EXPECT_GT(record.GetGold(), std::numeric_limits<float>::max());
    EXPECT_THAT(bot.Game().GetLog().Errors(), testing::IsEmpty());
}

// The range excludes its end: 1 to 6 gives seeds 1 to 5, and 1 to 2 gives seed 1 alone.
INSTANTIATE_TEST_SUITE_P(Seeds, Balance, testing::Range(1, IsFull() ? 6 : 2), testing::PrintToStringParamName());

}  // namespace
