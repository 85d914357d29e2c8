/*
 * Sends taps, drags and keys through the driver and checks which node receives them and what it
 * makes of them. The touch tests hang a TouchLog beside the control and compare its text, where
 * the order of the words is the order of the calls. Placement tests choose points just inside and
 * outside an edge, or ask CanTap which node wins. The text field tests type through the same input
 * queue and compare the stored value with what the label shows, since the two may differ.
 */
#include <gtest/gtest.h>

#include "TouchLog.h"
#include "engine/collision/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/text/TextLayout.h"
#include "support/TestScreen.h"

using namespace engine;

namespace {

struct Touch : testing::Test {
    // The result of the search is used unchecked, so the name must exist in the screen.
    static TouchLog& Listen(const Node& screen, std::string_view name) {
        return screen.FindDescendant(name)->Add<TouchLog>();
    }

    Driver driver{TestSettings()};
};

TEST_F(Touch, TapsClickAndDragsDoNot) {
    TouchLog& log = Listen(SpawnScreen("- {name: A, at: [100, 200], Widget: {size: [100, 60]}, Button: {}}"), "A");
    // The button spans x 50 to 150 and y 170 to 230, so 151 just misses it and the point (149,
    // 229) below just hits.
    driver.TapAt({151, 200});
    EXPECT_EQ(log.text, "");

    for (int i = 0; i < 3; ++i) driver.TapAt({149, 229});
    // The second tap's double click comes after its click, and the third tap does not make another
    // pair with the second. The exchange empties the log for the next step.
    EXPECT_EQ(std::exchange(log.text, ""), "down up click down up click double down up click ");

    // Without this pause the next press could count as one more tap in the quick run above.
    driver.Wait(1);
    // A finger that slips by 5 still clicks.
    driver.Drag({100, 200}, {105, 200});
    EXPECT_EQ(std::exchange(log.text, ""), "down up click ");

    driver.Drag({100, 200}, {-200, 100});
    EXPECT_EQ(log.text, "down up ");
    // The sum was not cleared after the slip of 5. A total of -300 and not -295 shows that the
    // slip was not passed on as a drag.
    EXPECT_NEAR(log.dragged.x, -300, 0.1);
    EXPECT_NEAR(log.dragged.y, -100, 0.1);
}

TEST_F(Touch, AButtonDisabledWhileHeldIsReleasedButNotClicked) {
    Node& screen = SpawnScreen("- {name: A, Widget: {size: 100}, Button: {}}");
    TouchLog& log = Listen(screen, "A");
    driver.Press({0, 0});
    // The button is switched off between press and release. The listener still gets its "up", so
    // it isn't left in a pressed state, and the later tap adds nothing.
    PartOf<Button>(screen, "A").SetUsable(false);
    driver.Release();
    driver.TapAt({0, 0});
    EXPECT_EQ(log.text, "down up ");
}

TEST_F(Touch, AButtonWhoseActionWouldBeRefusedIsGreyAndStillTakesTheTapThatSaysWhy) {
    Node& screen = SpawnScreen("- {name: A, Widget: {size: 100}, Button: {}}");
    TouchLog& log = Listen(screen, "A");
    auto& button = PartOf<Button>(screen, "A");
    bool refused = true;
    button.SetRefusal([&refused] { return refused; });
    for (const bool usable : {true, false, true}) {
        button.SetUsable(usable);
        for (const bool refuses : {true, false}) {
            refused = refuses;
            // Nothing tells the button that the refusal's answer has changed, so it gets a step to
            // ask again.
            driver.Step();
            EXPECT_EQ(button.Target()->emphasis.unavailable, refuses || !usable) << usable << refuses;
        }
    }
    // The loop ends with the button usable, so the refusal alone is at work here, and it must not
    // swallow the click.
    refused = true;
    driver.TapAt({0, 0});
    EXPECT_EQ(log.text, "down up click ");
}

TEST_F(Touch, AHandlerMayDestroyWhatWasTouched) {
    Node& screen = SpawnScreen("- {name: A, Widget: {size: 100}, Button: {}}");
    // The handler destroys the button that is calling it, so the engine must not touch the node
    // once the handler returns. The second tap then finds an empty place.
    PartOf<Button>(screen, "A").OnClicked = [&screen] { screen.DestroyNow(); };
    driver.TapAt({0, 0});
    driver.TapAt({0, 0});
    EXPECT_EQ(driver.Find("A"), nullptr);
}

TEST_F(Touch, GoesToWhatIsOnTop) {
    Node& screen = SpawnScreen(R"(
- {name: Early, Widget: {size: 100}, TouchArea: {}}
- {name: Late, Widget: {size: 100}, TouchArea: {}}
- {name: Group, Panel: {}, children: [{name: Inner, TouchArea: {size: 100}}]}
- {name: Last, Widget: {size: 100}, TouchArea: {}})");
    // The widgets have no depth of their own here, and the one listed last wins.
    EXPECT_TRUE(driver.CanTap("Last"));
    PartOf<Widget>(screen, "Early").SetDepth(5);
    EXPECT_TRUE(driver.CanTap("Early"));
    PartOf<Panel>(screen, "Group").SetDepth(1);
    // Panel depth counts before widget depth: Inner in a panel of depth 1 beats Early with its
    // widget depth of 5.
    EXPECT_TRUE(driver.CanTap("Inner"));
    EXPECT_FALSE(driver.CanTap("Early"));
}

TEST_F(Touch, DeeperCamerasAreAskedFirstAndBlockOnlyWithColliders) {
    // Cover spans x -175 to -25 and hides Left, at -140 to -60, completely. Right begins at 60,
    // where the upper camera has nothing to hit, so the touch goes on to the lower one.
    Node& upper = SpawnScreen("- {name: Cover, at: [-100, 0], TouchArea: {size: 150}}", 200);
    SpawnScreen(
        "[{name: Left, at: [-100, 0], TouchArea: {size: 80}}, {name: Right, at: [100, 0], TouchArea: {size: 80}}]");
    EXPECT_FALSE(driver.CanTap("Left"));
    EXPECT_TRUE(driver.CanTap("Right"));
    PartOf<TouchCamera>(upper, "Camera").SetEnabled(false);
    EXPECT_TRUE(driver.CanTap("Left"));
}

TEST_F(Touch, CollidersFollowTheirWidgetAndEndAtTheClip) {
    // With its pivot at the right the widget would reach left from x 0, but the half turn about y
    // makes it reach right. The clip leaves only y -50 to 50 of its height of 300.
    Node& screen = SpawnScreen(R"(
- Panel: {clip: [400, 100]}
  children: [{name: A, turn: [0, 180, 0], Widget: {size: [50, 300], pivot: Right}, Button: {}}])");
    TouchLog& log = Listen(screen, "A");
    PartOf<Widget>(screen, "A").SetWidth(150);
    // These points lie on the side it was turned away from, above the clip, and beyond the new
    // width of 150.
    for (const Vec2& miss : {Vec2(-10, 0), Vec2(100, 60), Vec2(160, 0)}) driver.TapAt(miss);
    EXPECT_EQ(log.text, "");
    // This point is inside only at the new width, so the collider must have grown with the widget
    // from 50.
    driver.TapAt({140, 40});
    EXPECT_EQ(log.text, "down up click ");
}

TEST_F(Touch, AToggleSwapsItsNodes) {
    Node& screen = SpawnScreen(
        "- {name: T, Widget: {size: 80}, Toggle: {whenOn: Lit, whenOff: Dark}, children: [{name: Lit}, {name: Dark}]}");
    // Lit exists but is switched off, and the driver's search passes over such nodes.
    EXPECT_EQ(driver.Find("Lit"), nullptr);
    driver.Tap("T");
    EXPECT_TRUE(PartOf<Toggle>(screen, "T").IsOn());
    EXPECT_NE(driver.Find("Lit"), nullptr);
    EXPECT_EQ(driver.Find("Dark"), nullptr);
}

TEST_F(Touch, AFieldEditsCharactersWhileItHasTheFocus) {
    Node& screen = SpawnScreen(R"(
- {name: Field, Widget: {size: [300, 60]}, TextInput: {hint: Code, limit: 10}, children: [{Label: {size: [280, 50]}}]})");
    auto& field = PartOf<TextInput>(screen, "Field");
    int submitted = 0;
    field.OnSubmitted = [&] { ++submitted; };
    // The field has no focus yet, so these letters must be lost and the hint stay.
    driver.Type("lost");
    EXPECT_TRUE(driver.Shows("Code"));

    driver.Tap("Field");
    EXPECT_TRUE(driver.GetWorld().GetInput().IsTyping());
    // The line break is dropped. Left then puts the caret before "b", and Backspace removes the
    // whole Korean letter, not one of its bytes.
    driver.Type("a한\nb");
    driver.PressKey(Key::Left);
    driver.PressKey(Key::Backspace);
    // Text still being composed shows at the caret but isn't part of the value.
    driver.GetWorld().GetInput().Push({.kind = InputEvent::Kind::Composition, .text = "그"});
    driver.Step();
    EXPECT_TRUE(driver.Shows("a그b"));
    EXPECT_EQ(field.GetValue(), "ab");

    // "ab" leaves room for 8 of the 10 characters, exactly "[FF0000]". The label must show it as
    // typed and not read it as a colour.
    driver.Type("[FF0000]too long");
    EXPECT_EQ(field.GetValue(), "a[FF0000]b");
    EXPECT_TRUE(driver.Shows("a[FF0000]b"));
    driver.PressKey(Key::Enter);
    EXPECT_EQ(submitted, 1);

    driver.Tap("Field");
    driver.TapAt({0, 300});
    EXPECT_FALSE(field.HasFocus());
    EXPECT_FALSE(driver.GetWorld().GetInput().IsTyping());
}

// The label holds a few letters at its size, and the value is six times as long.
TEST_F(Touch, AFieldSelectsAllWithControlAAndShowsThePartAroundItsCaret) {
    Node& screen = SpawnScreen(R"(
- {name: Field, Widget: {size: [300, 60]}, TextInput: {limit: 40}, children: [{Label: {size: [100, 50]}}]})");
    auto& field = PartOf<TextInput>(screen, "Field");
    const Label& label = *field.GetLabel();
    int left = 0;
    field.OnFocusLost = [&] { ++left; };
    const std::string value = "abcdefghijklmnopqrstuvwxyz0123";

    driver.Tap("Field");
    driver.Type(value);
    // Accepts a real part of the value taken from its start or its end: more than 2 letters, fewer
    // than all, and not cut by the label itself.
    const auto showsWhole = [&](bool fromStart) {
        const std::string& shown = label.Text();
        const bool part = fromStart ? value.starts_with(shown) : value.ends_with(shown);
        return part && shown.size() > 2 && shown.size() < value.size() && !label.Layout().IsCut();
    };
    EXPECT_TRUE(showsWhole(false)) << label.Text();
    // The caret was behind the last letter, so the label showed the end of the value. Home moves
    // the caret and the visible part with it.
    driver.PressKey(Key::Home);
    EXPECT_TRUE(showsWhole(true)) << label.Text();

    driver.PressKey(Key::Control, Key::A);
    driver.Type("xy");
    EXPECT_EQ(field.GetValue(), "xy");
    EXPECT_EQ(label.Text(), "xy");
    driver.PressKey(Key::A);
    driver.Type("z");
    EXPECT_EQ(field.GetValue(), "xyz") << "A alone is a letter";

    driver.PressKey(Key::Control, Key::A);
    // Left drops the selection and leaves the caret at the start, so "1" goes before "xyz" and
    // does not replace it.
    driver.PressKey(Key::Left);
    driver.Type("1");
    driver.PressKey(Key::Control, Key::A);
    driver.TapAt({0, 0});
    driver.Type("2");
    EXPECT_EQ(field.GetValue(), "1xyz2") << "a move or a touch ends the selection";
    driver.PressKey(Key::Control, Key::A);
    driver.PressKey(Key::Backspace);
    EXPECT_EQ(field.GetValue(), "");

    driver.PressKey(Key::Enter);
    // Enter ends the focus, and the tap inside the field while it was being edited must not have
    // counted as leaving it.
    EXPECT_EQ(left, 1);
}

}  // namespace
