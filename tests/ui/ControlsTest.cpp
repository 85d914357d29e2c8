/*
 * Tries small UI controls on screens written as short texts: counts, held and disabled buttons, a
 * pointing arrow, radio buttons, tabs, slides and the shared label and widget tools. The tests act
 * through the driver by tapping, holding and letting time pass, then read the labels, sprites,
 * colours and places that result. The fixture gives each test a fresh world. The test of button
 * looks makes a driver of its own, because it reads pixels from a screenshot.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "presentation/sound/AudioManager.h"
#include "support/TestScreen.h"
#include "support/TestTables.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIButtonPressed.h"
#include "ui/controls/UICountAnimation.h"
#include "ui/controls/UILeadPointer.h"
#include "ui/controls/UIRadioButton.h"
#include "ui/controls/UISlideMove.h"
#include "ui/controls/UITab.h"

using engine::Label;
using engine::Node;

namespace {

struct Controls : testing::Test {
    engine::Driver driver{TestSettings()};
};

TEST_F(Controls, ACountClimbsFromWhatIsShownAndDropsAtOnce) {
    Node& screen = SpawnScreen(R"(
- {name: Gems, Label: {color: 00FF00}, UICountAnimation: {m_labelCount: ., m_colorChange: FF0000, m_bMeasureString: false}})");
    auto& count = PartOf<UICountAnimation>(screen, "Gems");
    const auto& label = PartOf<Label>(screen, "Gems");
    // The label shows thousands separators, which have to go before the text can be read as a
    // number.
    const auto shown = [&] { return *engine::ParseInt(engine::ReplaceAll(label.Text(), ",", "")); };
    count.SetMaxCount(1000);
    EXPECT_EQ(label.Text(), "1,000");

    // A climb takes nine frames: 900 more at 100 a frame gives 1300 after three. The next target
    // starts from what is shown, not from the old target, so (2200 - 1300) / 9 brings it to 1400
    // one frame later.
    count.SetMaxCount(1900);
    driver.Step(3);
    EXPECT_NEAR(shown(), 1300, 1);
    // The label's own colour has no red and the colour while counting is pure red, so the red
    // channel alone tells which is in use.
    EXPECT_EQ(label.GetColor().r, 1);
    count.SetMaxCount(2200);
    driver.Step();
    EXPECT_NEAR(shown(), 1400, 2);

    // Hidden and shown again halfway through the climb, the count must still reach its target.
    screen.SetActive(false);
    screen.SetActive(true);
    driver.Wait(1);
    EXPECT_EQ(shown(), 2200);
    EXPECT_EQ(label.GetColor().r, 0) << "hiding it while it counted must not cost it its own colour";

    // The new amount is below what the climb has reached, so the count drops. The wait then shows
    // that the abandoned climb to 3,000 does not go on.
    count.SetMaxCount(3000);
    driver.Step(3);
    count.SetMaxCount(2200);
    driver.Wait(1);
    EXPECT_EQ(shown(), 2200);
    // No frame passes before the check, so a drop has to show at once.
    count.SetMaxCount(1500);
    EXPECT_EQ(shown(), 1500);
}

TEST_F(Controls, AShortCountNamesTheWholeAmountPastItsLastSuffix) {
    SetTuningText("UIGoodsMeasureString", "[K:M:B]");
    Node& screen = SpawnScreen(R"(
- {name: Gold, Label: {}, UICountAnimation: {m_labelCount: .}})");
    auto& count = PartOf<UICountAnimation>(screen, "Gold");
    const auto& label = PartOf<Label>(screen, "Gold");
    // Past the billions every further digit stays before the point, as the last suffix is B.
    const std::pair<double, const char*> cases[] = {
        {999'999'999'999.0, "999.99B"}, {12345e9, "12345B"}, {1e15, "1000000B"}};
    // The first amount is 999.999999999 billions and must be cut, not rounded: two rounded places
    // would give 1000.00B.
    for (const auto& [amount, text] : cases) {
        count.SetInfo(amount);
        EXPECT_EQ(label.Text(), text);
    }
    // No frame passes here either: in the short form SetMaxCount names the whole new amount at
    // once, without a climb.
    count.SetMaxCount(0);
    count.SetMaxCount(2e15);
    EXPECT_EQ(label.Text(), "2000000B");
}

TEST_F(Controls, AHeldButtonRepeatsUntilItIsLetGoOrHidden) {
    Node& screen = SpawnScreen("- {name: More, TouchArea: {size: 100}, UIButtonPressed: {}}");
    int repeats = 0;
    PartOf<UIButtonPressed>(screen, "More").SetEvent([&repeats] { ++repeats; });
    // With the game's clock stopped the repeats must still come, so the button has to count in
    // unscaled time.
    driver.GetWorld().GetClock().SetTimeScale(0);
    // A short tap is too brief for a repeat, even with a second of waiting after it.
    driver.Tap("More");
    driver.Wait(1);
    EXPECT_EQ(repeats, 0);
    // The bounds leave room for a frame more or less at either end of the hold.
    driver.Hold("More", 1);
    EXPECT_GE(repeats, 5);
    EXPECT_LE(repeats, 7);

    repeats = 0;
    // The finger goes down in the middle of the screen, where the button stands, and is not
    // lifted. Hiding the button has to end the hold, or it would go on repeating once shown again.
    driver.Press({});
    screen.SetActive(false);
    screen.SetActive(true);
    driver.Wait(1);
    EXPECT_EQ(repeats, 0);
}

TEST_F(Controls, ADisabledButtonIsDimAndSilent) {
    Node& screen = SpawnScreen(
        "- {name: Buy, Widget: {size: 100}, Button: {}, UIClickSound: {}, UIButtonEffect: {m_widgetBtn: .}}");
    int clicks = 0;
    PartOf<engine::Button>(screen, "Buy").OnClicked = [&clicks] { ++clicks; };
    // Disabled goes first: after an enabled tap the click sound could still be playing and the
    // check for silence would fail.
    for (const bool bEnable : {false, true}) {
        PartOf<UIButtonEffect>(screen, "Buy").SetEnable(bEnable);
        // Taps the middle of the screen, where the button stands, whether or not it can be used.
        driver.TapAt({});
        EXPECT_EQ(clicks, bEnable ? 1 : 0);
        EXPECT_EQ(AudioManager::Instance()->IsSoundPlaying("FX_select"), bEnable);
        EXPECT_EQ(PartOf<engine::Widget>(screen, "Buy").Alpha(), bEnable ? 1 : 0.5f);
    }
}

// What cannot be used has one look, dim and grey, whatever kind of button it is; what can be used keeps its colour.
TEST(ButtonLook, EveryKindLooksTheSameAndDimWhenItCannotBeUsed) {
    engine::Driver driver{TestSettings(true)};
    Node& screen = SpawnTemplate("UI/Fixtures/ButtonKinds");
    const char* kinds[] = {"plain", "confirm", "second", "danger", "selected", "rare"};
    // Answers one pixel for each kind, in the order of the list above, from a new picture. The two
    // steps let a change of state reach the screen first.
    const auto colours = [&] {
        driver.Step(2);
        const engine::Image shot = driver.Screenshot();
        std::vector<std::array<int, 3>> seen;
        for (const char* kind : kinds) {
            // Halfway between the middle and the left edge, clear of the bevel.
            const engine::Vec2 at = driver.PositionOf(*screen.FindDescendant(kind)) - engine::Vec2(60, 0);
            // Places are in units of a view 1280 high, measured from the middle with y upwards,
            // while pixel rows count downwards. In a picture 640 high the scale is 0.5, so the
            // place (-60, 100) is 30 pixels left of the middle and 50 above it.
            const float scale = shot.height / 1280.0f;
            const uint8_t* pixel = shot.At(static_cast<int>(shot.width / 2 + at.x * scale),
                                           static_cast<int>(shot.height / 2 - at.y * scale));
            seen.push_back({pixel[0], pixel[1], pixel[2]});
        }
        return seen;
    };
    // Has to be taken before the buttons are made unusable, as the loop below compares both looks.
    const auto usable = colours();
    EXPECT_GT(usable[1][1], usable[1][0] + 30) << "confirm is green";
    EXPECT_GT(usable[3][0], usable[3][1] + 30) << "danger is red";
    for (const char* kind : kinds) PartOf<engine::Button>(screen, kind).SetUsable(false);
    const auto unusable = colours();
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const auto [r, g, b] = unusable[i];
        // Grey means that the channels differ by no more than 2, which leaves room for rounding in
        // the drawing.
        EXPECT_TRUE(std::abs(r - g) <= 2 && std::abs(g - b) <= 2) << kinds[i] << " is not grey";
        EXPECT_LT(r, 110) << kinds[i] << " is not dim";
        EXPECT_NEAR(r, unusable[0][0], 24) << kinds[i] << " differs from a plain button that cannot be used";
        const auto [ur, ug, ub] = usable[i];
        // The widest gap between two channels has to pass 40, so a kind that looks grey while it
        // can be used fails too.
        EXPECT_GT(std::max({std::abs(ur - ug), std::abs(ug - ub), std::abs(ur - ub)}), 40)
            << kinds[i] << " lost its colour";
    }
}

TEST_F(Controls, ALeadsArrowPointsFromWhereItCoversNoText) {
    // The ring stands at `ring`, with a line of text at `text` on the screen under it and, when `around` is given, more
    // below and at both sides that far from the ring. The arrow is tried 120, 80 and 44 from the ring's middle, and is
    // seen where its way points; with no way it is not seen at all.
    struct Case {
        engine::Vec2 ring, text;
        float around;
        engine::Vec2 way;
        float distance;
    };
    // The arrow is 72 wide and a line of text 30 high. With text at 150, which covers 135 to 165,
    // an arrow at 120 covers 84 to 156 and touches it, while one at 80 ends at 116 and is clear.
    // With text at 100, only the arrow at 44, covering 8 to 80, stays clear of its lower edge at
    // 85. With text at 80, which begins at 65, even that one touches.
    const Case cases[] = {
        {{0, 0}, {0, 300}, 0, {0, 1}, 120},           // nothing near: above
        {{0, 0}, {0, 120}, 0, {0, -1}, 120},          // text above: below
        {{0, -600}, {0, -480}, 0, {1, 0}, 120},       // text above and the edge below: right
        {{300, -600}, {300, -480}, 0, {-1, 0}, 120},  // the edges below and right too: left
        {{0, 0}, {0, 150}, 150, {0, 1}, 80},          // text all around, but clear of the ring
        {{0, 0}, {0, 100}, 100, {0, 1}, 44},          // text all around the ring: over the target's edge
        {{0, 0}, {0, 80}, 80, {0, 0}, 0},             // text at every distance all around
    };
    for (const Case& each : cases) {
        // Without a distance the three further texts go 2000 away, where they cannot touch the
        // arrow at any of its places.
        const float around = each.around > 0 ? each.around : 2000;
        Node& under = SpawnScreen(engine::Format(R"(
- {{at: [{0}, {1}], Label: {{text: Spare copies of a piece let you enchant it, size: [400, 30], fontSize: 20}}}}
- {{at: [0, {2}], Label: {{text: Below, size: [400, 30], fontSize: 20}}}}
- {{at: [{2}, 0], Label: {{text: Side, size: [60, 30], fontSize: 20}}}}
- {{at: [{3}, 0], Label: {{text: Side, size: [60, 30], fontSize: 20}}}})",
                                                 each.text.x, each.text.y, -around, around));
        Node& lead = SpawnScreen(engine::Format(R"(
- name: Ring
  at: [{0}, {1}]
  children:
    - {{name: Arrow, Widget: {{size: 72}}, UILeadPointer: {{m_fDistance: 120, m_fNearDistance: 80, m_fInsideDistance: 44, m_fBounce: 24, m_fSide: 72}}}})",
                                                each.ring.x, each.ring.y),
                                 100);
        // The game's root holds its screens, each with a widget root of its own.
        lead.SetParent(&under, engine::Keep::WorldPose);
        const Node& arrow = *lead.FindDescendant("Arrow");
        driver.Step();
        const engine::Vec2 at(arrow.LocalPosition());
        const bool shown = each.way != engine::Vec2();
        EXPECT_EQ(arrow.Get<engine::Widget>()->Alpha(), shown ? 1 : 0) << each.ring.y << " " << each.text.y;
        if (shown) {
            // The arrow bounces by up to 24 towards the ring, so an arrow at 120 may be met
            // anywhere from 96 to 120 along its way.
            EXPECT_GE(glm::dot(at, each.way), each.distance - 24) << each.ring.y << " " << each.text.y;
            EXPECT_LE(glm::dot(at, each.way), each.distance) << each.ring.y << " " << each.text.y;
            // What is left after taking off the part along the way is the drift to the side, which
            // must be nothing.
            EXPECT_LT(glm::length(at - each.way * glm::dot(at, each.way)), 0.01f);
        }
        // Takes the ring along, as it was made a child of this screen. It has to go at once, or
        // its texts would stand in the way of the next case.
        under.DestroyNow();
    }
}

TEST_F(Controls, ARadioButtonReportsOnlyBeingTurnedOn) {
    Node& screen = SpawnScreen(R"(
- {name: Radio, TouchArea: {size: 80, click: OnClickOnButton}, UIRadioButton: {m_objCheck: Check}, children: [{name: Check}]})");
    auto& radio = PartOf<UIRadioButton>(screen, "Radio");
    int checks = 0;
    radio.Init([&checks](UIRadioButton*) { ++checks; }, "English");
    // Setting the state from code must not call the listener: the count of 1 below comes from the
    // first tap alone, and the second tap on a button already on adds nothing.
    radio.SetInfo(false);
    // Find passes over hidden nodes, so null means that the check mark is off.
    EXPECT_EQ(driver.Find("Check"), nullptr);
    driver.Tap("Radio");
    driver.Tap("Radio");
    EXPECT_EQ(checks, 1);
    EXPECT_NE(driver.Find("Check"), nullptr);
}

TEST_F(Controls, ATabKeepsItsPlacesOfRestAlsoWhenChosenBeforeItIsShown) {
    Node& screen = SpawnScreen(R"(
- name: Tab
  active: false
  Sprite: {sprite: Btn_Red}
  Button: {}
  UITabEquipCompose: {m_strSelectSpriteName: Btn_Gold, m_StrNonSelectSpriteName: Btn_Plain, m_labelTabName: Name, m_spriteGrade: [Star]}
  children: [{name: Name, at: [5, 10], Label: {}}, {name: Star, at: [0, -20], Sprite: {size: 30}}])");
    auto& tab = PartOf<UITab>(screen, "Tab");
    // The first round chooses while the tab is still inactive. Unselected, the name sits 4 lower,
    // and the star 2 lower and 4 narrower. The last round shows that these shifts are taken from
    // the place of rest and do not add up: the name is at 6 again, not at 2.
    for (const bool bSelect : {false, true, false}) {
        tab.SetSelect(bSelect);
        tab.GetNode().SetActive(true);
        EXPECT_EQ(PartOf<engine::Sprite>(screen, "Tab").GetSpriteName(), bSelect ? "Btn_Gold" : "Btn_Plain");
        EXPECT_EQ(screen.FindDescendant("Name")->LocalPosition(), engine::Vec3(5, bSelect ? 10 : 6, 0));
        EXPECT_EQ(screen.FindDescendant("Star")->LocalPosition().y, bSelect ? -20 : -22);
        EXPECT_EQ(PartOf<engine::Sprite>(screen, "Star").Width(), bSelect ? 30 : 26);
    }
}

TEST_F(Controls, ASlideGoesTheWayItIsTold) {
    // Each case gives appearing, to the right, start and end. A page appearing to the right starts
    // at -300 and ends at 0; one leaving to the right goes from 0 to 300.
    const std::tuple<bool, bool, float, float> cases[] = {
        {true, true, -300, 0}, {true, false, 300, 0}, {false, true, 0, 300}, {false, false, 0, -300}};
    auto& slide = engine::CreateNode("Page").Add<UISlideMove>();
    for (const auto& [bAppear, bRight, fFrom, fTo] : cases) {
        slide.StartSlideMove(bAppear, bRight, 300, 0.2f, VelmorMath::linear);
        // The start is taken up at once, before any frame passes, so the page is not seen for a
        // moment in its old place.
        EXPECT_EQ(slide.GetNode().LocalPosition().x, fFrom);
        driver.Wait(0.3f);
        EXPECT_EQ(slide.GetNode().LocalPosition().x, fTo);
        EXPECT_FALSE(slide.IsMoving());
    }
}

TEST_F(Controls, ToolsUnescapeDivideSafelyAndWalkUp) {
    Node& screen = SpawnScreen(R"(
- name: Outer
  Widget: {}
  children: [{name: Text, at: [64, -32], Label: {}, children: [{name: Bar, Sprite: {}}]}])");
    auto& label = PartOf<Label>(screen, "Text");
    auto& bar = PartOf<engine::Sprite>(screen, "Bar");
    // The doubled backslashes leave a real backslash and a letter in the text, which the tool has
    // to turn into a line break and a tab.
    RUITools::SetLabelText(&label, "a\\nb\\tc");
    EXPECT_EQ(label.Text(), "a\nb\tc");
    // A whole of 0 has to give an empty bar instead of a division by zero.
    RUITools::SetFillAmount(&bar, 5, 0);
    EXPECT_EQ(bar.FillAmount(), 0);

    // The alpha asked for on the label lands on Outer above it, while Bar below keeps its own.
    RUITools::SetAlphaWithChild(&label, 0.5f);
    EXPECT_EQ(PartOf<engine::Widget>(screen, "Outer").Alpha(), 0.5f);
    EXPECT_EQ(bar.Alpha(), 1);
    EXPECT_NEAR(RUITools::CalcUiCoordinate(&label, &PartOf<engine::Camera>(screen, "Camera")).x, 64, 0.01);

    screen.SetActive(false);
    // The screen above is hidden, yet the answer is true: it tells the label's own switch, not
    // whether the label can be seen.
    EXPECT_TRUE(RUITools::GetActive(&label));
    RUITools::SetActive(&label, false);
    EXPECT_FALSE(label.GetNode().IsActive());

    // An empty range counts as full and a reversed one as nothing. Otherwise the rate is the share
    // of the way, 2.5 of 10 being 0.25, and 11 of 10 is held at 1.
    const std::array<float, 4> rates[] = {{5, 5, 0, 1}, {5, 3, 4, 0}, {0, 10, 2.5f, 0.25f}, {0, 10, 11, 1}};
    for (const auto& [fMin, fMax, fValue, fRate] : rates) EXPECT_EQ(RUITools::ProgressRate(fMin, fMax, fValue), fRate);
}

}  // namespace
