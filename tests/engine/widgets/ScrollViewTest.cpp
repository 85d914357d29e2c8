/*
 * Drives one vertical list, with a sideways list nested in it, through drags, taps, wheel events
 * and direct calls, then reads the result from the panel's clip offset. A release can leave the
 * list gliding or springing back, so tests call Settle before they compare a resting place. The
 * row's TouchLog shows in the same run whether a scroll was also taken for a click. The numbers
 * follow from the layout in the fixture, where y grows upwards and the offset falls as the list
 * moves on.
 */
#include <gtest/gtest.h>

#include "TouchLog.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Spring.h"
#include "engine/widgets/Widget.h"
#include "support/TestScreen.h"

using namespace engine;

namespace {

/// 1,000 units of content in a view of 400, with a strip at its top that scrolls sideways.
struct Scrolling : testing::Test {
    // The offset is 0 at the start of the list and -600 at its end, which is the content of 1000
    // less the view of 400.
    float Offset() const { return panel.ClipOffset().y; }
    void Settle() {
        driver.WaitUntil([this] { return !view.IsMoving(); }, "the glide to end", 5);
    }

    Driver driver{TestSettings()};
    // The view spans y 200 to -200. The strip fills 200 to 100 and the row 100 to -800, which
    // makes the 1000 units. The strip's child runs from x -200 to 700 behind a window of 400, so
    // it can move 500 sideways.
    Node& screen = SpawnScreen(R"(
- {name: Thumb, at: [220, 0], ColorBlock: {size: [8, 400]}}
- name: List
  Panel: {clip: [400, 400]}
  ScrollView: {thumb: Thumb}
  children:
    - {name: Row, at: [0, 100], Widget: {size: [300, 900], pivot: Top}, Button: {}}
    - name: Strip
      at: [0, 150]
      Panel: {clip: [400, 100]}
      ScrollView: {movement: Horizontal}
      children: [{at: [-200, 0], Widget: {size: [900, 500], pivot: Left}}])");
    ScrollView& view = PartOf<ScrollView>(screen, "List");
    Panel& panel = *view.GetPanel();
    TouchLog& row = screen.FindDescendant("Row")->Add<TouchLog>();
};

TEST_F(Scrolling, ADragOnARowScrollsGlidesAndOnlyThenStops) {
    std::string events;
    view.OnDragStarted = [&] { events += "started "; };
    view.OnStoppedMoving = [&] { events += "stopped"; };
    driver.Drag({0, -150}, {20, 0});
    // The row hears the press and the release, but a touch that became a scroll gives no click.
    EXPECT_EQ(row.text, "down up ");
    // The drag has returned, but the list still glides, so OnStoppedMoving must not have been
    // called yet.
    EXPECT_EQ(events, "started ");

    Settle();
    EXPECT_EQ(events, "started stopped");
    // The finger accounts for 150 of the way and the glide for the rest.
    EXPECT_LT(Offset(), -220);
    // The node moves against the clip offset by the same amount, which keeps the window in place
    // while the content passes through it.
    EXPECT_NEAR(panel.GetNode().LocalPosition().y, -Offset(), 0.01);
    EXPECT_EQ(panel.ClipOffset().x, 0);
}

TEST_F(Scrolling, ComesBackFromBeyondBothEnds) {
    // The finger pulls 680 downwards from the very start of the list. The content follows only
    // part of the way, hence the upper limit of 250.
    driver.Drag({180, 0}, {180, -500});
    EXPECT_GT(Offset(), 20);
    EXPECT_LT(Offset(), 250);
    Settle();
    EXPECT_NEAR(Offset(), 0, 0.01);
    // The thumb is 400 * 400 / 1000 = 160 long on a track from 200 to -200. Its centre is at 200 -
    // 80 = 120 at the start and at -120 at the end.
    EXPECT_NEAR(driver.PositionOf(*screen.FindDescendant("Thumb")).y, 120, 0.5);

    driver.Drag({0, -190}, {0, 600}, 0.1f);
    Settle();
    EXPECT_NEAR(Offset(), -600, 0.01);
    EXPECT_EQ(PartOf<Widget>(screen, "Thumb").Height(), 160);
    EXPECT_NEAR(driver.PositionOf(*screen.FindDescendant("Thumb")).y, -120, 0.5);
}

TEST_F(Scrolling, ATouchCatchesAFlyingListWithoutClicking) {
    driver.Drag({0, -150}, {0, -50}, 0.1f);
    driver.TapAt({0, 0});
    const float caught = Offset();
    Settle();
    // The tap stopped the list where it was, so the offsets must match exactly.
    EXPECT_EQ(Offset(), caught);
    EXPECT_EQ(row.text, "down up down up ");
}

TEST_F(Scrolling, NestedViewsShareADragByItsDirection) {
    const Panel& strip = PartOf<Panel>(screen, "Strip");
    // This drag starts on the strip and goes 200 sideways but only 20 upwards. The strip takes it
    // and the outer list must not move at all.
    driver.Drag({150, 150}, {-50, 170});
    driver.Wait(3);
    const float sideways = strip.ClipOffset().x;
    EXPECT_GT(sideways, 199);
    EXPECT_EQ(Offset(), 0);

    // The start is on the strip again, at y 120 between 100 and 200, but the way is mostly upwards
    // and belongs to the outer list.
    driver.Drag({0, 120}, {20, 300});
    EXPECT_LT(Offset(), -170);
    EXPECT_EQ(strip.ClipOffset().x, sideways);
}

TEST_F(Scrolling, TheWheelScrollsButNotPastTheStart) {
    // The wheel event pushed below carries no position, so the pointer has to be over the list
    // beforehand.
    driver.MoveTo({0, 0});
    // Two notches move the list by 260, or 130 each. Nine notches back would be 1170, but the list
    // stops at 0.
    for (const auto& [notches, offset] : {std::pair{-2.0f, -260.0f}, {9.0f, 0.0f}}) {
        driver.GetWorld().GetInput().Push({.kind = InputEvent::Kind::Wheel, .wheel = notches});
        driver.Step();
        Settle();
        EXPECT_NEAR(Offset(), offset, 5);
    }
}

TEST_F(Scrolling, CodeSpringsResetsAndGivesBounds) {
    Spring::Begin(panel.GetNode(), {0, 500, 0});
    driver.Wait(2);
    EXPECT_NEAR(Offset(), -500, 0.01);

    view.SetContentBounds(Bounds{{-200, -300, 0}, {200, 200, 0}});
    // The new content is 500 high, 100 more than the view, so -500 lies beyond its end and is
    // brought back to -100. No step follows, so the correction must be immediate.
    view.RestrictWithinBounds(true);
    EXPECT_NEAR(Offset(), -100, 0.01);

    view.SetContentBounds(Bounds{{-200, -50, 0}, {200, 50, 0}});
    // The content now reaches up to 50 and the view's top is at 200, so the offset that brings
    // them together is 50 - 200 = -150.
    view.ResetPosition();
    EXPECT_NEAR(Offset(), -150, 0.01) << "short content lies at the top";

    view.SetEnabled(false);
    driver.Drag({0, -150}, {0, 100});
    EXPECT_NEAR(Offset(), -150, 0.01);
}

TEST_F(Scrolling, AGridClosesTheGapOfAHiddenChild) {
    Node& other = SpawnScreen(
        "- {Grid: {cell: [100, 40], columns: 2, centered: true}, children: [{name: A}, {name: B}, {name: C}, {name: "
        "D}]}",
        1);
    // Two columns of 100 have their centres at x -50 and 50, two rows of 40 at y 20 and -20. D is
    // fourth and takes the lower right cell.
    EXPECT_EQ(other.FindDescendant("D")->LocalPosition(), Vec3(50, -20, 0));
    other.FindDescendant("B")->SetActive(false);
    driver.Step();
    EXPECT_EQ(other.FindDescendant("C")->LocalPosition(), Vec3(50, 20, 0));
    // With B hidden, C moves up into the first row and D is left alone in the second, which is
    // centred by itself at x 0.
    EXPECT_EQ(other.FindDescendant("D")->LocalPosition(), Vec3(0, -20, 0));
}

}  // namespace
