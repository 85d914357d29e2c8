/*
 * Drops two chests on one hero, with delays of 0 and 1, and counts those standing as the frames
 * pass. The manager is updated by hand after each step of the world, and a chest is recognised by
 * its node's name and place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/units/Player.h"
#include "battle/units/UnitManager.h"
#include "engine/animation/Animator.h"
#include "flow/modes/GetItemManager.h"
#include "support/TestPlayer.h"
#include "support/TestWorld.h"

TEST(GetItemManager, EachChestShowsAfterItsDelayAndGoesAMomentLater) {
    engine::Driver driver(TestSettings());
    StartNewGame();
    UnitManager units;
    const Player& hero = *units.CreatePlayer({3, 0, 4}, engine::kForward);
    GetItemManager drops;
    drops.AddGetItem(hero, nullptr, 0);
    drops.AddGetItem(hero, nullptr, 1);

    // Frames add up from call to call, so the counts below are taken after 1, 36, 51 and 81
    // frames: first chest, both, second alone, none.
    const auto chestsAfter = [&](int frames) {
        for (; frames > 0; --frames) {
            driver.Step();
            drops.UpdateItemBox();
        }
        return std::ranges::count_if(driver.GetWorld().FindAllInScene<engine::Animator>(), [](const auto* animator) {
            const engine::Node& node = animator->GetNode();
            return node.Name().starts_with("Obj_T_chest") && engine::NearlyEqual(node.Position(), {3, 0, 4});
        });
    };
    EXPECT_EQ(chestsAfter(1), 1);
    EXPECT_EQ(chestsAfter(35), 2);
    EXPECT_EQ(chestsAfter(15), 1);
    EXPECT_EQ(chestsAfter(30), 0);
    EXPECT_FALSE(drops.IsHaveItem());
}
