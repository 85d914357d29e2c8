#include <gtest/gtest.h>

#include "app/Game.h"
#include "online/notifications/AOSLocalNotification.h"
#include "support/TestWorld.h"

TEST(Notifications, ReachTheDesktopWhenDueUnlessReplacedOrCancelled) {
    std::string shown;
    engine::DriverSettings settings = TestSettings();
    settings.world.device.notify = [&](const std::string& title, const std::string& text) { shown += title + text; };
    engine::Driver driver(settings);
    PlugGame(driver.GetWorld());
    const auto shownAfter = [&](double dSeconds) {
        driver.ShiftWallClock(engine::Duration::FromSeconds(dSeconds));
        driver.GetWorld().StepPaused();
        return std::exchange(shown, {});
    };

    AOSLocalNotification notifications;
    notifications.SendLocalNotification(1, engine::Duration::FromSeconds(10), "Old", "");
    notifications.SendLocalNotification(1, engine::Duration::FromSeconds(90.9), "Chest", " is open");
    notifications.SendLocalNotification(2, engine::Duration::FromSeconds(200), "Rest", "");
    EXPECT_EQ(shownAfter(89), "");
    EXPECT_EQ(shownAfter(1), "Chest is open");
    EXPECT_EQ(shownAfter(1), "");
    notifications.SendRepeatingNotification(3, {}, engine::Duration::FromSeconds(10), "Again", "");
    for (const auto& [dSeconds, text] : {std::pair(0, "Again"), {9, ""}, {1, "Again"}})
        EXPECT_EQ(shownAfter(dSeconds), text);
    notifications.CancelLocalNotification();
    EXPECT_EQ(shownAfter(500), "");
}
