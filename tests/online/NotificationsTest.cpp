/*
 * Sends reminders through AOSLocalNotification and checks both ends of the path. The first test
 * lets the world deliver them to a desktop hook while the wall clock is moved by hand; the second
 * puts a recording scheduler in place and compares the fields it is given.
 */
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
    // Moves the wall clock and steps the world paused, as reminders fall due by real time and not
    // by game time. The exchange empties the text, so a call returns just what has newly appeared.
    const auto shownAfter = [&](double dSeconds) {
        driver.ShiftWallClock(engine::Duration::FromSeconds(dSeconds));
        driver.GetWorld().StepPaused();
        return std::exchange(shown, {});
    };

    AOSLocalNotification notifications;
    notifications.SendLocalNotification(1, engine::Duration::FromSeconds(10), "Old", "");
    // The same id replaces the first reminder, which would otherwise show within the first 89
    // seconds. The delay is cut to whole seconds, so 90.9 is due at 89 + 1 = 90.
    notifications.SendLocalNotification(1, engine::Duration::FromSeconds(90.9), "Chest", " is open");
    notifications.SendLocalNotification(2, engine::Duration::FromSeconds(200), "Rest", "");
    EXPECT_EQ(shownAfter(89), "");
    EXPECT_EQ(shownAfter(1), "Chest is open");
    EXPECT_EQ(shownAfter(1), "");
    notifications.SendRepeatingNotification(3, {}, engine::Duration::FromSeconds(10), "Again", "", engine::kWhite, true,
                                            true, true, "");
    for (const auto& [dSeconds, text] : {std::pair(0, "Again"), {9, ""}, {1, "Again"}})
        EXPECT_EQ(shownAfter(dSeconds), text);
    // 101 seconds have passed, so this drops both the repeating reminder and the one due at 200.
    notifications.CancelLocalNotification();
    EXPECT_EQ(shownAfter(500), "");
}

TEST(Notifications, LookAsTheCallerSaysOrAsEveryReminderDoes) {
    class Scheduled : public NotificationScheduler {
    public:
        void SetNotification(const Notification& notification) override { all.push_back(notification); }
        void CancelNotification(int) override {}
        std::vector<Notification> all;
    };
    engine::Driver driver(TestSettings());
    PlugGame(driver.GetWorld());
    auto& scheduled = driver.GetWorld().Provide<NotificationScheduler>(std::make_unique<Scheduled>());

    AOSLocalNotification notifications;
    notifications.SendLocalNotification(1, engine::Duration::FromSeconds(90.9), "Chest", "open");
    notifications.SendRepeatingNotification(2, engine::Duration::FromSeconds(2.5), engine::Duration::FromSeconds(60),
                                            "Rest", "full", {1, 0.5f, 0, 0.25f}, false, true, false, "big_chest");
    const auto look = [](const Notification& one) {
        return std::tuple(one.id, one.delayMilliseconds, one.repeatMilliseconds, one.sound, one.vibrate, one.lights,
                          one.bigIcon, one.smallIcon, one.color);
    };
    ASSERT_EQ(scheduled.all.size(), 2u);
    EXPECT_EQ(look(scheduled.all[0]), std::tuple(1, 90000, 0, true, true, true, "", "notify_icon_small", 0xFFFFFF));
    // Delays lose their fraction, 2.5 seconds giving 2000 ms. The colour loses its alpha, and 0.5
    // becomes 0x80.
    EXPECT_EQ(look(scheduled.all[1]),
              std::tuple(2, 2000, 60000, false, true, false, "big_chest", "notify_icon_small", 0xFF8000));
}
