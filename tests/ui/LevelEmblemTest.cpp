/*
 * Asks for the emblem of a level, from the least to the greatest int, and checks which node
 * appears under the parent.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/TestWorld.h"
#include "ui/text/UIFuntion.h"

namespace {

/// The game has emblems for levels 1 to 5.
TEST(LevelEmblem, IsTheHighestThereIsUpToTheLevelHoweverHighItIs) {
    engine::Driver driver(TestSettings());
    const std::pair<int, const char*> cases[] = {
        {1, "UI_LevelEffect1"},       {4, "UI_LevelEffect4"}, {5, "UI_LevelEffect5"}, {6, "UI_LevelEffect5"},
        {INT_MAX, "UI_LevelEffect5"}, {0, nullptr},           {INT_MIN, nullptr}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        // A new parent for each case, so its children come from this one call. Levels below 1 must
        // add none.
        engine::Node& parent = engine::CreateNode("Emblem");
        UIFuntion::CreateLevelEffectObject(level, &parent);
        ASSERT_EQ(parent.Children().size(), expected ? 1u : 0u);
        if (expected) {
            EXPECT_EQ(parent.Children()[0]->Name(), expected);
        }
    }
}

}  // namespace
