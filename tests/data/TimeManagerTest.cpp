/*
 * Tests the game's clock and its reset timers against a time service played by the embedded HTTP
 * server. Serve sets the reply and counts requests, Fetch asks for the time and runs the world
 * until the request has ended, and the tests then compare the clock with start, the time shown
 * before a successful fetch. A timer is added before the fetch and gets its next reset time only
 * once the fetch succeeds.
 */
#include <gtest/gtest.h>

#include "data/time/TimeManager.h"
#include "data/time/TimeService.h"
#include "support/TestWorld.h"

using engine::DateTime;
using engine::Duration;

namespace {

class GameClock : public testing::Test {
protected:
    void Fetch() {
        time.UpdateTimeZone();
        // Waits for the end of the fetch, not for its success: a failed one ends the wait too.
        // Tests that need the difference ask IsLoadTimeZoneComplete.
        driver.WaitUntil([this] { return time.IsLoadedTimeZone(); }, "the time");
    }
    void Serve(engine::HttpReply reply) {
        // The handler keeps its own copy of the reply, as it runs long after Serve has returned.
        driver.GetWorld().GetHttp().Route("embedded://other/", [this, reply](std::string_view) {
            ++requests;
            return reply;
        });
        driver.GetWorld().Get<TimeService>().SetAddress("embedded://other/");
    }

    engine::Driver driver{TestSettings()};
    TimeManager& time = *TimeManager::Instance();
    const DateTime start{2026, 3, 2, 12, 0, 0};
    int requests = 0;
};

TEST_F(GameClock, StandsUntilFetchedThenIgnoresGameSpeedAndTheDevice) {
    driver.Wait(5);
    EXPECT_EQ(time.GetCurUtcTimeZone(), start);
    Fetch();
    ASSERT_TRUE(time.IsLoadTimeZoneComplete());
    const DateTime fetched = time.GetCurUtcTimeZone();
    // The five seconds waited before the fetch did not move the clock then, but they are in the
    // fetched time.
    EXPECT_NEAR((fetched - start).TotalSeconds(), 5, 0.1);

    driver.GetWorld().GetClock().SetTimeScale(3);
    driver.ShiftWallClock(Duration::FromDays(1));
    driver.Step(100);
    // 100 steps give 3300 ms, 33 ms each. The time scale of 3 would have made it 9900, and the
    // shifted device clock would have added a day.
    EXPECT_EQ((time.GetCurUtcTimeZone() - fetched).TotalMilliseconds(), 3300);
}

TEST_F(GameClock, TakesTheServicesTimeWithOneRequestAtATime) {
    Serve({.body = R"({"year": 2030, "month": 2, "day": 28, "hours": 23, "minutes": 5, "seconds": 6, "millis": 7})"});
    time.Init();
    Fetch();
    // Init and the update inside Fetch together cost one request.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(time.GetCurUtcTimeZone().ToIso(), "2030-02-28T23:05:06.007");

    TimeManager::TimeZone embedded;
    ASSERT_TRUE(embedded.JsonDecode(TimeService::Answer().body));
    // The service's own answer is for start, and 2 March 2026 is a Monday.
    EXPECT_EQ(embedded.GetJsonObjectValue("dayofweekName"), "Monday");
}

TEST_F(GameClock, ABadReplyEndsAsAFailedFetchThatCanBeRepeated) {
    // A failing status, a body that is no JSON, one without the fields, 30 February, and a year
    // that is a word.
    const engine::HttpReply replies[] = {{503, ""},
                                         {200, "<html>"},
                                         {200, "{}"},
                                         {200, R"({"year": 2030, "month": 2, "day": 30})"},
                                         {200, R"({"year": "soon", "month": 2, "day": 3})"}};
    time.AddResetTime(RTT_CAMPSITE_EVENT, start, 1);
    for (const engine::HttpReply& reply : replies) {
        Serve(reply);
        driver.GetLog().Clear();
        Fetch();
        // Running on after the failure shows that nothing starts a new fetch by itself; the total
        // of five below is one request for each reply.
        driver.Step(3);
        EXPECT_FALSE(time.IsLoadTimeZoneComplete() || time.IsLoadingTimeZone()) << reply.body;
        EXPECT_TRUE(driver.GetLog().Contains("Time Load Fail ("));
        EXPECT_EQ(time.GetCurUtcTimeZone(), start);
        // A timer must not start from a time that was never fetched, so its next reset stays the
        // default DateTime.
        EXPECT_EQ(time.GetResetTime(RTT_CAMPSITE_EVENT)->m_nextResetTime, DateTime());
    }
    EXPECT_EQ(requests, 5);
}

TEST_F(GameClock, TimersMoveOnByOnePeriodOnly) {
    time.AddResetTime(RTT_CAMPSITE_EVENT, start - Duration::FromDays(3), 24);
    Fetch();
    EXPECT_TRUE(time.IsResetTimePass(RTT_CAMPSITE_EVENT));
    // The saved time is three days old. Fetch and refresh together add two periods of 24 hours,
    // which gives one day before start, still in the past: missed periods are not skipped.
    EXPECT_EQ(time.RefreshResetTime(RTT_CAMPSITE_EVENT), start - Duration::FromDays(1));
    // With a time given, the period counts from that time instead, so a full 24 hours remain.
    time.RefreshResetTime(RTT_CAMPSITE_EVENT, time.GetCurUtcTimeZone());
    EXPECT_EQ(time.GetResetRemainTime(RTT_CAMPSITE_EVENT), Duration::FromHours(24));
    // RTT_NEWSSTAND was never added, and an unknown timer does not count as passed.
    EXPECT_FALSE(time.IsResetTimePass(RTT_CAMPSITE_EVENT) || time.IsResetTimePass(RTT_NEWSSTAND));
}

TEST_F(GameClock, ATimerStartedFarAheadEndsNoLaterThanARestoredOne) {
    // Restored from its saved end, an honest timer ends two periods after that end, at most.
    time.AddResetTime(RTT_CAMPSITE_EVENT, DateTime(9999, 1, 1), 24);
    Fetch();
    // The year 9999 is cut to two periods from now, 2 x 24 = 48 hours. The refresh then adds one
    // more, hence 72.
    EXPECT_EQ(time.GetResetRemainTime(RTT_CAMPSITE_EVENT), Duration::FromHours(48));
    EXPECT_EQ(time.RefreshResetTime(RTT_CAMPSITE_EVENT), time.GetCurUtcTimeZone() + Duration::FromHours(72));
}

TEST_F(GameClock, CountsWholeMinutesOfBattle) {
    for (int frame = 1; frame <= 480; ++frame) {
        driver.GetWorld().Step(0.25f);
        time.UpdateInGamePlayTime();
        // 240 frames of 0.25 s make a minute, so the integer division expects 0 at frame 239, 1 at
        // 240 and 2 at 480. A quarter is exact in binary, so the steps bring in no rounding of
        // their own.
        ASSERT_EQ(time.GetInGamePlayTimeTotalMinutes(), frame / 240);
    }
}

}  // namespace
