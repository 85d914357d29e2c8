#include <gtest/gtest.h>

#include "app/Game.h"
#include "player/state/PlayerGameInfo.h"
#include "support/TestWorld.h"

TEST(SocialTestManager, ItsButtonsReportProgressAndBringASaveBack) {
    engine::Driver driver(TestSettings());
    StartGame(driver.GetWorld(), {.firstScene = "Test_GameService"});
    driver.WaitFor("SignedIn");
    for (const char* button : {"Level", "Level", "Level", "Rebirth", "SignedIn/Achievement", "Save"})
        driver.Tap(button);
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("test_level_reached : 75% (False) ...False"));
    EXPECT_TRUE(driver.Shows("test_rebirth_count : 2%"));

    const PlayerGameInfo& player = *PlayerGameInfo::Instance();
    const double dSavedGold = player.GetGold();
    driver.Tap("ChangeRandomData");
    ASSERT_NE(player.GetGold(), dSavedGold);
    driver.Tap("Load");
    driver.Wait(1);
    EXPECT_EQ(player.GetGold(), dSavedGold);
    EXPECT_TRUE(driver.GetLog().Errors().empty());
}
