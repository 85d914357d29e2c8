/*
 * Moves the wall clock of a test player forward and checks which attendance day is paid, what the
 * popup shows and when it can be closed. Arrive shifts the clock, compares it with the saved
 * record and opens the popup when a reward is due; Leave must follow before the next arrival.
 * SetDays replaces the attendance table, so a test that calls it does so before its first visit.
 */
#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "player/economy/ContentsManager.h"
#include "screens/rewards/attendance/UIAttendance.h"
#include "screens/rewards/attendance/UIAttendanceItem.h"
#include "support/TestPlayer.h"
#include "support/TestScreens.h"
#include "support/TestTables.h"

namespace {

using engine::Duration;

class Attendance : public ScreenTest {
protected:
    Attendance() { FetchNetworkTime(); }

    CAttendanceInfo& Record() { return player.GetAttendanceInfo(); }
    /// Comes to the campsite that much later, and answers whether a reward is due.
    bool Arrive(double dHours) {
        // The shift is relative, so the hours of successive calls add up.
        driver.ShiftWallClock(Duration::FromHours(dHours));
        FetchNetworkTime();
        const Duration span = TimeManager::Instance()->GetCurUtcTimeZone() - Record().m_NextRewardDate;
        // A reward is due once the recorded date lies a full day back: 0.9 days opens nothing and
        // returns false, 1.0 opens the popup.
        if (span.TotalDays() < 1) return false;
        auto& popup = Open<UIAttendance>(UI_ATTENDANCE);
        popup.SetEvent({ContentsManager::Instance(), &ContentsManager::OnAttendanceReward});
        popup.SetInfo(&player, span);
        return true;
    }
    void Leave() {
        // A Close tapped right after Arrive has no effect, so the wait has to come first.
        driver.Wait(3.5f);
        driver.Tap("Close");
        driver.WaitUntilGone("UI_Attendance");
    }
    std::vector<std::string> IconsOfDay(int nDay) {
        std::vector<std::string> icons;
        // Days count from 1 and the list from 0; a day beyond the table's rows would index past
        // the end.
        for (const auto& slot : driver.WaitFor("Rows").GetAllBelow<UIAttendanceItem>()[nDay - 1]->m_listUseRewardItem)
            icons.push_back(slot->GetNode().FindChild("Icon")->Get<engine::Sprite>()->GetSpriteName());
        return icons;
    }
    void SetDays(int nDays, std::initializer_list<int> items, std::vector<int32_t> counts) {
        TestStore().ClearTable(rtDataAttendance::kTable);
        for (int i = 0; i < nDays; ++i) {
            auto& day = AddRow<rtDataAttendance>(900000 + i);
            LinkRows(day.linkAttendanceItems, items);
            day.m_AttendanceItemCounts = counts;
        }
    }
};

TEST_F(Attendance, StreakFollowsTheCalendar) {
    SetDays(3, {1002, 1003}, {10});
    const double dGems = player.GetGem(), dTokens = player.GetToken();
    // From noon on: late that day, just after midnight, late the next day, past the table's end, and a missed day.
    const std::tuple<double, bool, int> visits[] = {{0, true, 1},  {11.9, false, 1}, {0.2, true, 2}, {47.7, true, 3},
                                                    {12, true, 1}, {24, true, 2},    {36.5, true, 1}};
    // The clock reads 12:00, 23:54, 00:06 on day two, 23:48 on day three, 11:48 on days four and
    // five, then 00:18 on day seven. Day four starts again because the table has three rows, day
    // seven because day six was missed.
    for (const auto& [dHours, bDue, nDay] : visits) {
        ASSERT_EQ(Arrive(dHours), bDue) << dHours;
        if (bDue) Leave();
        ReloadPlayer();
        EXPECT_EQ(Record().m_nRewardLastDay, nDay) << dHours;
    }
    // Six of the seven visits are due, at 10 gems each.
    EXPECT_EQ(player.GetGem(), dGems + 60);
    EXPECT_EQ(player.GetToken(), dTokens) << "an item without a count";
}

TEST_F(Attendance, PaysOnceAfterALookAndCannotBeClosedMeanwhile) {
    Open<UIAttendance>(UI_ATTENDANCE).SetInfo(&player);
    Leave();
    const double dGems = player.GetGem();
    Arrive(0);
    driver.Tap("Close");
    PressBack();
    driver.Wait(3);
    EXPECT_TRUE(IsOpen(UI_ATTENDANCE));
    EXPECT_EQ(player.GetGem(), dGems + 40);
    PressBack();
    driver.WaitUntilGone("UI_Attendance");
}

TEST_F(Attendance, EachBoxKeepsWhatItGave) {
    SetDays(2, {40010, 40012}, {1, 1});
    Arrive(0);
    driver.Wait(3);
    const auto drawn = IconsOfDay(1);
    EXPECT_NE(drawn, IconsOfDay(2));
    EXPECT_NE(drawn[0], drawn[1]);
    Leave();
    Open<UIAttendance>(UI_ATTENDANCE).SetInfo(&player);
    EXPECT_EQ(IconsOfDay(1), drawn);
}

TEST_F(Attendance, EmptyTableGivesNothingAndCanBeClosed) {
    SetDays(0, {}, {});
    Arrive(0);
    Leave();
    EXPECT_EQ(Record().m_nRewardLastDay, 0);
}

TEST_F(Attendance, ScrollsToTodayAndFitsInEveryLanguageEarlyAndLateInTheGame) {
    const auto visit = [&](std::string_view name) {
        // Set anew for each language, as Leave ends with day 17 recorded. Midnight today plus 24
        // hours is between one and two days back, so the streak goes on.
        Record().m_nRewardLastDay = 16;
        Record().m_NextRewardDate = TimeManager::Instance()->GetCurUtcTimeZone().Midnight();
        Arrive(24);
        driver.Wait(2.5f);
        Inspect(name);
        EXPECT_LT(std::abs(driver.PositionOf(driver.WaitFor("Today")).y), 300);
        Leave();
        EXPECT_EQ(Record().m_nRewardLastDay, 17);
    };
    InEveryLanguage([&] { visit("Attendance"); });
    StartLateGame();
    InEveryLanguage([&] { visit("AttendanceLate"); });
}

}  // namespace
