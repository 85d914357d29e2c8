/*
 * Runs scripts of text commands against a driver and checks that taps go through hit testing, that
 * a failure tells where it happened, and that the commands for time move the right clocks.
 */
#include <gmock/gmock.h>

#include "engine/driver/Script.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Touch.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Script, TapsByPathTextAndPositionThroughTheHitTest) {
    Driver driver(TestSettings());
    RunScript(driver, "spawn Gallery  # the theme's sample\nwait-for \"Duskwarden Blade\"");
    int taps = 0;
    driver.Find("Enchant")->Get<TouchArea>()->OnClicked = [&] { ++taps; };
    RunScript(
        driver,
        "tap Gallery/Enchant\ntap Enchant/Amount\ntap-at 152 -460\ntap-at 0 0\nexpect Critical\nexpect-no-errors");
    // Three of the four taps count: a tap on the child Amount reaches the button, and the one at 0
    // 0 lies outside it.
    EXPECT_EQ(taps, 3);
    EXPECT_THAT(CheckLayout(), testing::IsEmpty());
}

TEST(Script, AFailedStepNamesItsLineAndWhatWasOnScreen) {
    Driver driver(TestSettings());
    EXPECT_THAT([&] { RunScript(driver, "spawn Gallery\n\ntap Sell 0.2", "road"); },
                testing::ThrowsMessage<DriverError>(
                    AllOf(HasSubstr("road:3: tap Sell"), HasSubstr("\"Equipment\""), HasSubstr("Frame/Equip"))));
    for (const char* script : {"dance", "wait", "wait soon", "screenshot x.png"})
        EXPECT_THROW(RunScript(driver, script), DriverError);
}

TEST(Script, MovesTheWallClock) {
    Driver driver(TestSettings());
    // The wall clock gains 2 + 60 + 3600 seconds and shows 01:01, while game time gains just the
    // first 2.
    RunScript(driver, "clock 2030-01-01T00:00:00\nwait 2\npause\nwait 60\nresume\naway 3600");
    EXPECT_EQ(driver.GetWorld().GetClock().UtcNow().ToText("yyyy HH:mm"), "2030 01:01");
    EXPECT_NEAR(driver.GetWorld().GetClock().Time(), 2, 0.05);
}

}  // namespace
}  // namespace engine
