/*
 * Checks the event file that AnalyticsManager writes and the play time that it counts. The first
 * three tests log events and read the whole file back through Events, which answers an empty
 * string where there is nothing to read. The last moves the wall clock and reads the total from
 * the player's record.
 */
#include "engine/platform/Files.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/analytics/AnalyticsService.h"
#include "online/social/SocialManager.h"
#include "player/ports/OnlineServices.h"
#include "support/FileKinds.h"
#include "support/TestScreens.h"

namespace {

using testing::HasSubstr;

class Analytics : public ScreenTest {
protected:
    std::string Events() { return driver.GetWorld().DataFolder().Read(LocalAnalytics::kFile).value_or(""); }
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
};

TEST_F(Analytics, EventsCarryTheirNamedValues) {
    analytics.GemUseLog(GUT_Shop, 30, 7);
    // Without a shop index the values end after UseCount, with no empty entry for it.
    analytics.GemUseLog(GAT_HOLYBULLET, 5);
    player.SetSurvivalModeLiveDay(2);
    EXPECT_THAT(Events(), HasSubstr(R"("GUT_Shop","values":{"Platform":"Linux","UseCount":30,"ShopIndex":7})"));
    EXPECT_THAT(Events(), HasSubstr(R"("GUT_BuyHollyBullet","values":{"Platform":"Linux","UseCount":5})"));
    EXPECT_THAT(Events(), HasSubstr(R"({"User":"00000000000000000000000000000000","UniqueID":"guest",)"
                                    R"("Platform":"Linux","Best Sruvvival Day":2,"Rebirth Count":0,)"));

    SocialManager::Instance()->SocialInitialization(nullptr);
    SocialManager::Instance()->SocialLogin(nullptr);
    driver.Step();
    player.SetSurvivalModeLiveDay(3);
    EXPECT_THAT(Events(), testing::ContainsRegex(R"(Google_\w+\[Knight\w+\]\(0+\))"));
}

TEST_F(Analytics, TheFileStaysSmallAndKeepsTheNewestLinesWhole) {
    for (int i = 1; i <= 3000; ++i) analytics.GemUseLog(GAT_POTION, i);
    EXPECT_LE(Events().size(), LocalAnalytics::kMostBytes);
    // The start shows that the cut falls between lines and not inside one, the end that the newest
    // event survived it.
    EXPECT_THAT(Events(), testing::AllOf(testing::StartsWith("{\"time\""), testing::EndsWith(":3000}}\n")));
}

TEST_F(Analytics, WhatCannotBeAddedToOrReadIsReplacedByTheNewestEvent) {
    const engine::Folder& folder = driver.GetWorld().DataFolder();
    const engine::TemporaryFolder elsewhere;
    elsewhere.Write("outside", "{}");
    for (const auto& [kind, name] : kPlantedKinds) {
        SCOPED_TRACE(name);
        PlantKind(folder, LocalAnalytics::kFile, kind, elsewhere.Root() + "/outside");
        analytics.GemUseLog(GAT_POTION, 7);
        // A folder cannot be written over, and stays: the game says so, and plays on without the events.
        if (kind == FileKind::Folder) continue;
        EXPECT_TRUE(folder.Exists(LocalAnalytics::kFile));
        EXPECT_THAT(Events(), testing::AllOf(testing::StartsWith("{\"time\""), testing::EndsWith(":7}}\n")));
        // A single line means that what was planted has been replaced, not added to.
        EXPECT_EQ(std::ranges::count(Events(), '\n'), 1);
    }
    // Whatever was planted under the file's name, the write must not reach this file outside the
    // data folder.
    EXPECT_EQ(elsewhere.Read("outside"), "{}");
    // Each that could not be added to was said to be so.
    for (const std::string& error : driver.GetLog().Errors())
        EXPECT_THAT(error, testing::AnyOf(HasSubstr("Cannot add to"), HasSubstr("Cannot write"))) << error;
    EXPECT_EQ(driver.GetLog().Errors().size(), 5u);
    driver.GetLog().Clear();
}

TEST_F(Analytics, EachStretchOfPlayIsCountedOnce) {
    // Moves the clock, hands over the time played since the last call and answers the running
    // total, so each expectation below builds on the one before.
    const auto totalAfter = [&](double dMinutes) {
        driver.ShiftWallClock(engine::Duration::FromMinutes(dMinutes));
        OnlineServices::Get().HandOverPlayTime(player);
        return player.GetGameData()->m_GamePlayTime.TotalMinutes();
    };
    // Nine minutes before StartPlayTime count for nothing, like the nine after EndPlayTime.
    EXPECT_EQ(totalAfter(9), 0);
    analytics.StartPlayTime();
    EXPECT_EQ(totalAfter(1), 1);
    // A clock set back an hour neither adds nor takes away, and counting goes on from the new
    // time: the next minute makes 2.
    EXPECT_EQ(totalAfter(-60), 1);
    EXPECT_EQ(totalAfter(1), 2);
    analytics.EndPlayTime();
    EXPECT_EQ(totalAfter(9), 2);
}

}  // namespace
