/*
 * Sets preferences under a driver with a fixed device id and reads them back, partly through the
 * stored file itself. Stored keys begin with the player's key and a slash, and ForgetPlayer leaves
 * only the slash. Settings made before that stay stored but are no longer found.
 */
#include <gtest/gtest.h>

#include "data/preferences/ClientPrefs.h"
#include "engine/platform/Preferences.h"
#include "support/TestWorld.h"

TEST(ClientPrefs, AreOnDiskUnderThePlayersKeyAsSoonAsTheyAreSet) {
    engine::DriverSettings settings = TestSettings();
    settings.world.device.id = "device";
    engine::Driver driver(settings);
    EXPECT_TRUE(ClientPrefs::GetBool("CorvaneBGMSound", true));

    ClientPrefs::SetBool("CorvaneBGMSound", false);
    EXPECT_FALSE(ClientPrefs::GetBool("CorvaneBGMSound", true));
    // A second reader finds the value while the driver still runs, so nothing waits for a
    // shutdown. The default of -1 tells a missing key from a stored false.
    EXPECT_EQ(engine::Preferences(driver.GetWorld().DataFolder()).GetInt("devicecorvane/CorvaneBGMSound", -1), 0);

    const engine::DateTime date(2024, 5, 6, 7, 8, 9);
    ClientPrefs::SetDateTime("Seen", date);
    EXPECT_EQ(ClientPrefs::GetDateTime("Seen"), date);
    ClientPrefs::DeleteKey("Seen");
    EXPECT_FALSE(ClientPrefs::HasKey("Seen"));
}

TEST(ClientPrefs, FlagsReadAnyNumberButZeroAsOnAndStandUnderASlashAloneOnceThePlayerIsGone) {
    engine::DriverSettings settings = TestSettings();
    settings.world.device.id = "device";
    engine::Driver driver(settings);
    EXPECT_FALSE(ClientPrefs::GetBool("BossAutoSpawn", false));
    ClientPrefs::SetInt("BossAutoSpawn", 2);
    EXPECT_TRUE(ClientPrefs::GetBool("BossAutoSpawn", false));

    ClientPrefs::ForgetPlayer();
    EXPECT_EQ(ClientPrefs::ConvertKey("BossAutoSpawn"), "/BossAutoSpawn");
    EXPECT_FALSE(ClientPrefs::GetBool("BossAutoSpawn", false)) << "the player's own setting is not found";
    ClientPrefs::SetBool("BossAutoSpawn", true);
    const engine::Preferences stored(driver.GetWorld().DataFolder());
    EXPECT_EQ(stored.GetInt("/BossAutoSpawn", -1), 1);
    // The earlier 2 is still there: the new flag went under another key.
    EXPECT_EQ(stored.GetInt("devicecorvane/BossAutoSpawn", -1), 2);
}
