/*
 * Plays the game-service test scene through its buttons and reads the outcome from its labels, the
 * player's record and the stored save. Each test starts a world of its own and waits for the
 * sign-in before it goes on. The service's answers come later than the taps, so a wait stands
 * between a tap on Save or Load and the checks that depend on it.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/platform/Preferences.h"
#include "online/social/SocialManager.h"
#include "player/ports/SaveEntry.h"
#include "player/state/PlayerGameInfo.h"
#include "support/TestWorld.h"

TEST(SocialTestManager, ItsButtonsReportProgressAndBringASaveBack) {
    engine::Driver driver(TestSettings());
    StartGame(driver.GetWorld(), {.firstScene = "Test_GameService"});
    driver.WaitFor("SignedIn");
    // Three taps on Level make the 75% checked below, and a single tap on Rebirth makes the 2%.
    for (const char* button : {"Level", "Level", "Level", "Rebirth", "SignedIn/Achievement", "Save"})
        driver.Tap(button);
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("test_level_reached : 75% (False) ...False"));
    EXPECT_TRUE(driver.Shows("test_rebirth_count : 2%"));

    const PlayerGameInfo& player = *PlayerGameInfo::Instance();
    const double dSavedGold = player.GetGold();
    driver.Tap("ChangeRandomData");
    // If the random data left the gold as it was, the comparison after loading would prove
    // nothing, so the test stops here.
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
    // Without a save this gives a default time, so the comparison below needs no case of its own.
    const auto savedAt = [] {
        const std::unique_ptr<GameData> saved = SaveEntry::Get().LoadPlayerGameInfo();
        return saved ? saved->m_SaveTime : engine::DateTime();
    };
    const engine::DateTime before = savedAt();
    // Lets the clock move on, so that a second save gets a later time than the first.
    driver.Wait(2);
    driver.Tap("Load");
    driver.Wait(1);
    EXPECT_GT(savedAt(), before);
    EXPECT_TRUE(driver.Shows("Success : True"));
}

TEST(SocialTestManager, APlayerSignedInSilentlyIsNamedOnlyWhenTheDeveloperAsks) {
    engine::Driver driver(TestSettings());
    // Must be set before the game starts, for the silent sign-in to find it.
    driver.GetWorld().GetPreferences().SetInt("GameServiceSignedIn", 1);
    StartGame(driver.GetWorld(), {.firstScene = "Test_GameService"});
    const SocialManager& social = *SocialManager::Instance();
    driver.WaitUntil([&] { return social.IsSocialAuthenticated(); }, "the silent sign-in");
    // Leaves time for a name or a button to appear too early. Checking at once could pass by mere
    // haste.
    driver.Wait(3);
    EXPECT_FALSE(driver.CanTap("Level"));
    EXPECT_FALSE(driver.Shows("User Name : "));

    driver.Tap("ReadyGoogle");
    EXPECT_TRUE(driver.CanTap("Level"));
    EXPECT_TRUE(driver.Shows("ID : " + social.GetMyProfile()->id));
    EXPECT_TRUE(driver.Shows("User Name : " + social.GetMyProfile()->userName));
}

TEST(SocialTestManager, ASaveThatFailsIsToldAsOneAndLeavesThePlayerAlone) {
    engine::Driver driver(TestSettings());
    StartGame(driver.GetWorld(), {.firstScene = "Test_GameService"});
    driver.WaitFor("SignedIn");
    driver.Tap("ChangeRandomData");
    const PlayerGameInfo& player = *PlayerGameInfo::Instance();
    const double dGold = player.GetGold(), dGem = player.GetGem();
    // Signing out is what makes the save fail. Gold and gems were read after the random change, so
    // a return to older values would show.
    SocialManager::Instance()->SocialLogOut();
    driver.Tap("Save");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("CloudDate State : Save\nSuccess : False"));
    EXPECT_EQ(player.GetGold(), dGold);
    EXPECT_EQ(player.GetGem(), dGem);
}
