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
    EXPECT_EQ(engine::Preferences(driver.GetWorld().DataFolder()).GetInt("devicecorvane/CorvaneBGMSound", -1), 0);

    const engine::DateTime date(2024, 5, 6, 7, 8, 9);
    ClientPrefs::SetDateTime("Seen", date);
    EXPECT_EQ(ClientPrefs::GetDateTime("Seen"), date);
    ClientPrefs::DeleteKey("Seen");
    EXPECT_FALSE(ClientPrefs::HasKey("Seen"));
}
