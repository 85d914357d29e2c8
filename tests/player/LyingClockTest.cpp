#include "PlayerFixture.h"
#include "data/time/TimeManager.h"

using engine::DateTime;
using engine::Duration;

namespace {

/// What the clocks read while the waits were started; the true time is 2026-03-02 12:00 UTC.
struct LyingClock {
    const char* name;
    DateTime reading;
    /// The rest bonus of day 10 on returning 1400 s after the truth came back: a stamp from the future counts from
    /// then, and one from long ago gives the most there is.
    double restBonus;
};

class ClockCameBack : public PlayerTest, public testing::WithParamInterface<LyingClock> {
protected:
    int Keys() {
        for (int i = 0; i < 5; ++i) player.UpdateChargeItem();
        return static_cast<int>(player.GetItemCount(kKey));
    }
};

TEST_P(ClockCameBack, NoWaitStartedMeanwhileOutlastsItsOwnPeriod) {
    const DateTime truth{2026, 3, 2, 12, 0, 0};
    player.SetSurvivalModeLiveDay(10);
    FetchNetworkTime();
    ASSERT_EQ(Keys(), 3);

    // Keys, the rest bonus, the video and a chest each start a wait on the clock as it reads now.
    driver.ShiftWallClock(GetParam().reading - truth);
    FetchNetworkTime();
    player.SubNormalKey(-1);
    player.SetRestBonusLastPlayTime();
    player.SetADSRewardTime();
    contents.OnBossRumbleCoolTimeRewardItemUnlock(WinChest(), nullptr);
    driver.WaitUntil([&] { return !menus.blocked; }, "the chest to start opening");
    SaveAndReload();

    driver.ShiftWallClock(truth - GetParam().reading);
    FetchNetworkTime();
    const DateTime back = engine::TheWorld().GetClock().LocalNow();
    EXPECT_LE(player.GetADSNexADSRewardTime(), back + Duration::FromSeconds(90));
    const auto& chests = player.GetBossRumbleOpenCoolTimeRewardItem();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_TRUE(chests[0]->m_bOpenStart);
    EXPECT_LE(chests[0]->m_OpenStartTime, TimeManager::Instance()->GetCurUtcTimeZone());
    // A key that the true clock finds due comes now; one still waiting must come within its period.
    Keys();

    driver.ShiftWallClock(Duration::FromSeconds(1400));
    FetchNetworkTime();
    EXPECT_EQ(Keys(), 3);
    EXPECT_LT(player.GetADSNexADSRewardTime(), engine::TheWorld().GetClock().LocalNow());
    int kills = 0;
    double gold = 0;
    player.CalRestBonusReward(MakeHero().get(), kills, gold);
    EXPECT_EQ(gold, GetParam().restBonus);
    EXPECT_LE(player.GetGameData()->m_RestBonusRewardInfo.m_LastPlayDateTime,
              TimeManager::Instance()->GetCurUtcTimeZone());
}

INSTANTIATE_TEST_SUITE_P(Replies, ClockCameBack,
                         testing::Values(LyingClock{"FarAhead", {9999, 3, 2, 12, 0, 0}, 1500},
                                         LyingClock{"FarBehind", {1, 3, 2, 12, 0, 0}, 5625},
                                         LyingClock{"Honest", {2026, 3, 2, 12, 0, 0}, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredTimes, AreBroughtBackOnlyFromBeyondTheirPeriod) {
    const DateTime now{2026, 3, 2, 12, 0, 0, engine::DateKind::Utc};
    const Duration hour = Duration::FromHours(1);
    const std::tuple<DateTime, DateTime, DateTime> cases[] = {
        // stored, as a last time, as an end an hour long
        {now - hour, now - hour, now - hour}, {now + hour, now, now + hour},     {now + hour + hour, now, now + hour},
        {{9999, 12, 31}, now, now + hour},    {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& [stored, last, next] : cases) {
        DateTime asLast = stored, asNext = stored;
        const bool movedLast = TimeManager::SettleLastTime(asLast, now);
        const bool movedNext = TimeManager::SettleNextTime(asNext, hour, now);
        EXPECT_EQ(movedLast, asLast != stored);
        EXPECT_EQ(movedNext, asNext != stored);
        EXPECT_EQ(asLast, last) << stored.ToIso();
        EXPECT_EQ(asNext, next) << stored.ToIso();
    }
}

}  // namespace
