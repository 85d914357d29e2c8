#include <gtest/gtest.h>

#include "app/Game.h"
#include "player/ports/SaveEntry.h"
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

TEST(SocialTestManager, LoadingAnEmptySlotSavesTheRecordAsItIs) {
    engine::Driver driver(TestSettings());
    StartGame(driver.GetWorld(), {.firstScene = "Test_GameService"});
    driver.WaitFor("SignedIn");
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    player.SetTutorialComplete(FTP_Training);
    player.SaveData();
    const auto savedAt = [] {
        const std::unique_ptr<GameData> saved = SaveEntry::Get().LoadPlayerGameInfo();
        return saved ? saved->m_SaveTime : engine::DateTime();
    };
    const engine::DateTime before = savedAt();
    driver.Wait(2);
    driver.Tap("Load");
    driver.Wait(1);
    EXPECT_GT(savedAt(), before);
    EXPECT_TRUE(driver.Shows("Success : True"));
}
