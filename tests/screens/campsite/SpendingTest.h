#pragma once

#include "player/economy/ContentsManager.h"
#include "support/TestCampsite.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"

/// The campsite, and the touches of an impatient buyer.
class SpendingTest : public CampsiteTest {
protected:
    /// Two taps, the second while whatever the first one closed is still on its way out.
    void DoubleTap(std::string_view target) {
        driver.WaitUntil([&] { return driver.CanTap(target); }, target, 10);
        driver.Wait(0.5f);
        const engine::Vec2 place = driver.PositionOf(*driver.Find(target));
        driver.TapAt(place);
        driver.TapAt(place);
        driver.Wait(0.5f);
    }
    /// Touches a control that may be switched off.
    void Poke(std::string_view target) {
        driver.TapAt(driver.PositionOf(driver.WaitFor(target, 1)));
        driver.Wait(0.5f);
    }
};
