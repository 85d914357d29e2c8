/*
 * Draws small screens, takes a screenshot and checks single pixels, so that clipping, order,
 * transparency and sprite fills are judged by what is seen. The Drawing fixture holds the driver
 * and the last image: a test changes widgets, calls Shoot, then reads colours with At. Other tests
 * look at the counters of the render system and the painter, or at what a texture still holds once
 * it has been sent to the graphics card. Tweens need no picture and are checked by the values they
 * set.
 */
#include <gmock/gmock.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/draw/WidgetPainter.h"
#include "support/Allocations.h"
#include "support/TestScreen.h"

using namespace engine;

namespace {

struct Drawing : testing::Test {
    /// The colour at a place of the design.
    Vec3 At(int x, int y) const {
        // The design is 720 by 1280 with its origin in the middle and y upwards, while image rows
        // count from the top. So (0, 0) is column 360, row 639, and (0, 300) is row 339.
        const uint8_t* pixel = image.At(360 + x, 639 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    // At reads the image taken here, so a change shows only after another Shoot.
    void Shoot() { image = driver.Screenshot(); }

    Driver driver{TestSettings(true)};
    Image image;
};

// The distance runs over all three channels together, which leaves room for rounding: a quarter of
// 255 is 63.75 and passes as 64.
MATCHER_P3(IsColor, r, g, b, "") { return glm::distance(arg, Vec3(r, g, b)) < 4; }

TEST_F(Drawing, AlphaMultipliesDownTheTreeAndIsClampedOnlyHere) {
    Node& screen = SpawnScreen(R"(
- Panel: {alpha: 0.5}
  children: [{name: Group, Widget: {alpha: 0.5}, children: [{name: Red, ColorBlock: {size: 100, color: FF0000}}]}])");
    PartOf<Widget>(screen, "Red").SetAlpha(3);
    Shoot();
    // Red's own 3 counts as 1, and 0.5 * 0.5 * 1 of 255 is 64. Clamping only the finished product
    // would give 0.75, or 191. The widget itself still reports 3.
    EXPECT_THAT(At(0, 0), IsColor(64, 0, 0));
    EXPECT_EQ(PartOf<Widget>(screen, "Red").Alpha(), 3);

    PartOf<Widget>(screen, "Group").SetAlpha(1);
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(128, 0, 0));
}

TEST_F(Drawing, SharingDrawCallsKeepsTheOrder) {
    SpawnScreen(R"(
- {ColorBlock: {size: 300, color: FF0000}}
- {Sprite: {sprite: Btn_Green, size: 200, color: "000000"}}
- {ColorBlock: {size: 100, color: 0000FF}}
- {at: [0, 400], Sprite: {sprite: Btn_Green}}
- {at: [0, -400], ColorBlock: {size: 100}}
- {ColorBlock: {size: 400, color: 00FF00, depth: -1}})");
    Shoot();
    // The rings from the middle outwards are blue to 50, the black sprite to 100, red to 150 and
    // green to 200. Green stands last in the list but is drawn first for its depth of -1.
    EXPECT_THAT(At(0, 0), IsColor(0, 0, 255));
    EXPECT_THAT(At(70, 0), IsColor(0, 0, 0));
    EXPECT_THAT(At(120, 0), IsColor(255, 0, 0));
    EXPECT_THAT(At(180, 0), IsColor(0, 255, 0));
    // Strict order would take five calls. The sprite at y 400 overlaps nothing between, so it
    // joins the earlier sprite, and the white block then joins the blue one. Blue may not join
    // red, as the black sprite lies between them.
    EXPECT_EQ(TheWorld().Get<RenderSystem>().LastFrame().drawCalls, 3);
}

TEST_F(Drawing, NestedClipsCutTurnedWidgetsFarFromTheOrigin) {
    SpawnScreen(R"(
- Panel: {clip: [200, 400]}
  children: [{Panel: {clip: [400, 100]}, children: [{turn: [0, 180, 30], ColorBlock: {size: 600}}]}])",
                200);
    Shoot();
    // The clips overlap in a window 200 wide and 100 high, so x ends at 100 and y at 50. The
    // points lie two units to either side of those edges.
    EXPECT_THAT(At(98, -48), IsColor(255, 255, 255));
    EXPECT_THAT(At(102, 0), IsColor(0, 0, 0));
    EXPECT_THAT(At(0, 52), IsColor(0, 0, 0));
}

TEST_F(Drawing, CodeMovesAClipWindowByItsRegionAndOffset) {
    Node& screen = SpawnScreen(
        "- {name: Window, Panel: {clip: [200, 200]}, children: [{ColorBlock: {size: 600, color: FFFFFF}}]}");
    auto& window = PartOf<Panel>(screen, "Window");
    // The region is a centre and a size: it spans x from 50 to 150 and y from -50 to 50, and
    // replaces the 200 by 200 window of the template.
    window.SetBaseClipRegion({100, 0, 100, 100});
    Shoot();
    EXPECT_THAT(At(100, 40), IsColor(255, 255, 255));
    EXPECT_THAT(At(0, 0), IsColor(0, 0, 0));
    EXPECT_THAT(At(100, 60), IsColor(0, 0, 0));

    window.SetClipOffset({-100, 0});
    // The offset is added to the region's centre, 100 - 100 = 0, and the size stays.
    EXPECT_EQ(window.FinalClipRegion(), Vec4(0, 0, 100, 100));
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(255, 255, 255));
    EXPECT_THAT(At(100, 0), IsColor(0, 0, 0));
}

TEST_F(Drawing, SpritesFillAndGrey) {
    Node& screen = SpawnScreen(R"(
- {name: Bar, at: [0, 300], Sprite: {sprite: Btn_Green, size: [400, 80]}, ProgressBar: {value: 0.25}}
- {Sprite: {sprite: Btn_Green, size: 200, fill: Radial, amount: 0.3}}
- {name: Key, at: [0, -300], Sprite: {sprite: Btn_Green, size: 200}, Button: {}})");
    PartOf<Button>(screen, "Key").SetUsable(false);
    Shoot();
    // The bar runs from -200 to 200, and a quarter of its 400 ends at -100, between the two
    // points.
    EXPECT_GT(At(-120, 300).g, 100);
    EXPECT_THAT(At(-90, 300), IsColor(0, 0, 0));
    // The points fit a sweep clockwise from the top: 0.3 of a turn is 108 degrees, (60, -10) lies
    // at about 99 and shows, while (40, -40) at 135 and (-40, 40) at 315 stay empty.
    EXPECT_GT(At(60, -10).g, 100);
    EXPECT_THAT(At(40, -40), IsColor(0, 0, 0));
    EXPECT_THAT(At(-40, 40), IsColor(0, 0, 0));
    EXPECT_GT(At(0, -300).r, 60);
    // Equal red and green mean the colour is gone, and the line before makes sure the button is
    // not simply black.
    EXPECT_NEAR(At(0, -300).r, At(0, -300).g, 1);
    // The grey is the sprite's own shape: its clear corners stay clear.
    EXPECT_THAT(At(-98, -202), IsColor(0, 0, 0));

    // NaN has a case of its own because it fails every comparison and would pass through an
    // ordinary clamp.
    for (const auto& [given, kept] : {std::pair{-4.0f, 0.0f}, {4.0f, 1.0f}, {NAN, 0.0f}}) {
        PartOf<ProgressBar>(screen, "Bar").SetValue(given);
        EXPECT_EQ(PartOf<Sprite>(screen, "Bar").FillAmount(), kept);
    }
}

TEST_F(Drawing, AnAtlasPageIsHalvedForTheScreenAndKeptOnlyByTheGraphicsCard) {
    SpawnScreen("- {Sprite: {sprite: Btn_Green, size: 200}}");
    Shoot();
    EXPECT_GT(At(0, 0).g, 100);
    // Looked up only after the screenshot, since it is drawing that sends the page to the card.
    const Asset<Atlas> atlas = Atlas::Holding("Btn_Green");
    const Texture& page = *atlas->Page(atlas->Find("Btn_Green")->page);
    EXPECT_EQ(page.Options().halvings, 1) << "two pixels to a unit, on a screen of one";
    EXPECT_FALSE(page.Options().mipmaps);
    EXPECT_TRUE(page.IsSent());
    EXPECT_EQ(page.HeldBytes(), 0u);
}

TEST_F(Drawing, ANewPictureKeepsTheSizeAndAnIconItsShape) {
    Node& screen = SpawnScreen(R"(
- {name: Key, at: [0, 300], Sprite: {sprite: Btn_Green, size: [300, 100], depth: 4}, Button: {}}
- {name: Icon, Sprite: {sprite: Btn_Blue, size: [100, 50], keepShape: true}}
- {name: Plain, at: [0, -300], Widget: {size: [100, 50]}}
- {name: Hidden, active: false, Widget: {size: 80}, Button: {}, children: [{Sprite: {sprite: Btn_Green}}]})");
    auto& hidden = PartOf<Button>(screen, "Hidden");
    // The button has never been active, so the name has to be kept without relying on anything set
    // up when it is first shown.
    hidden.SetNormalSprite("Btn_Blue");
    EXPECT_EQ(hidden.NormalSprite(), "Btn_Blue") << "before it was ever shown";

    auto& key = PartOf<Button>(screen, "Key");
    auto& sprite = PartOf<Sprite>(screen, "Key");
    key.SetNormalSprite("Btn_Red");
    Shoot();
    EXPECT_GT(At(0, 300).r, 2 * At(0, 300).g) << "shows at once";
    EXPECT_EQ(key.NormalSprite(), "Btn_Red");
    // Changing the sprite leaves the size alone; only SnapToSpriteSize below takes over the
    // picture's own.
    EXPECT_EQ(sprite.GetSize(), Size(300, 100));

    // From code an empty or unknown name draws nothing and does not throw.
    for (const char* nothing : {"", "Nonesuch"}) {
        sprite.SetSpriteName(nothing);
        Shoot();
        EXPECT_FALSE(sprite.IsKnown());
        EXPECT_THAT(At(0, 300), IsColor(0, 0, 0)) << nothing;
    }
    sprite.SetSpriteName("Btn_Red");
    sprite.SnapToSpriteSize();
    EXPECT_NE(sprite.GetSize(), Size(300, 100));

    PartOf<Widget>(screen, "Icon").SetWidth(60);
    PartOf<Widget>(screen, "Plain").SetWidth(60);
    // keepShape holds the ratio of 2 to 1, so a width of 60 brings a height of 30. The plain
    // widget keeps its 50.
    EXPECT_EQ(PartOf<Widget>(screen, "Icon").GetSize(), Size(60, 30));
    EXPECT_EQ(PartOf<Widget>(screen, "Plain").GetSize(), Size(60, 50));
    // One more than the greatest depth on the screen, the 4 of Key.
    EXPECT_EQ(Widget::NextDepth(screen), 5);
}

TEST_F(Drawing, APictureIsHalvedForTheScreenAndPutAwayOnceNothingShowsIt) {
    const char* kSky = "- {name: Sky, Picture: {texture: Title_Sky, size: [360, 640]}}";
    Node& first = SpawnScreen(kSky);
    Shoot();
    const Vec3 shown = At(0, 0);
    const Asset<Texture> sky = PartOf<Picture>(first, "Sky").GetTexture();
    EXPECT_EQ(sky->Options().halvings, 1) << "720 texels across 360 pixels";
    EXPECT_FALSE(sky->Options().mipmaps);
    EXPECT_TRUE(sky->IsSent());
    EXPECT_EQ(sky->HeldBytes(), 0u);

    Node& second = SpawnScreen(kSky);
    first.DestroyNow();
    EXPECT_TRUE(sky->IsSent()) << "still shown";
    second.DestroyNow();
    // The test still holds the asset here, so it is being shown that keeps a picture on the card,
    // not being referred to.
    EXPECT_FALSE(sky->IsSent());

    SpawnScreen(kSky);
    Shoot();
    EXPECT_EQ(At(0, 0), shown) << "read again from its file";
}

TEST_F(Drawing, TextHasItsOutlineAroundItsInk) {
    SpawnScreen(R"(- Label: {text: "[FF0000]I", fontSize: 400, stroke: 20, strokeColor: 0000FF})");
    Shoot();
    std::string bands;
    for (int x = 0; x < 150; ++x) {
        const Vec3 color = At(x, 0);
        // Walking right from the middle of the letter gives r for ink, b for outline and a dash
        // for pure black. A question mark is a blended edge pixel, of which the pattern allows two
        // at each border.
        const char band = color.r > 250 ? 'r' : color.b > 250 ? 'b' : color == Vec3(0) ? '-' : '?';
        bands += band;
    }
    EXPECT_THAT(bands, testing::MatchesRegex(R"(r+\?{0,2}b{18,21}\?{0,2}-+)"));
}

TEST_F(Drawing, AStillScreenTakesFewCallsAndNeitherRebuildsNorAllocates) {
    Node& gallery = SpawnTemplate("Theme/Gallery");
    // A running tween changes its widget every frame, which would force rebuilds on a screen meant
    // to be still.
    gallery.VisitBelow<Tween>([](Tween& tween) { tween.Stop(); });
    World& world = driver.GetWorld();
    // A few steps let first-time work such as building and sending textures finish before anything
    // is counted.
    for (int i = 0; i < 3; ++i) world.Step(0.03f);
    EXPECT_THAT(CheckLayout(), testing::IsEmpty());
    EXPECT_LE(world.Get<RenderSystem>().LastFrame().drawCalls, 12);

    const int rebuilds = world.Get<WidgetPainter>().Rebuilds();
    // Read last before the step and first after it, so that the test's own allocations stay out of
    // the count.
    const size_t allocations = AllocationCount();
    world.Step(0.03f);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(world.Get<WidgetPainter>().Rebuilds(), rebuilds);

    PartOf<Label>(gallery, "Title").SetText("Changed");
    world.Step(0.03f);
    // One changed label costs a single rebuild, however many widgets share the screen.
    EXPECT_EQ(world.Get<WidgetPainter>().Rebuilds(), rebuilds + 1);
}

TEST(Tweens, RunOnceOrToAndFroWhateverTheGameSpeed) {
    Driver driver(TestSettings());
    // With the game's time stopped, anything that still moves below runs on unscaled time.
    driver.GetWorld().GetClock().SetTimeScale(0);
    Node& screen = SpawnScreen(R"(
- {name: Flash, Widget: {}, Tween: {alpha: [0, 1], ease: linear, loop: PingPong, enabled: false}}
- {name: Slide, Tween: {at: [[0, 0], [100, 0]], seconds: 0.5, delay: 1, ease: linear}})");
    auto& slide = PartOf<Tween>(screen, "Slide");
    PartOf<Tween>(screen, "Flash").SetEnabled(true);
    driver.Wait(1.2f);
    // One way takes a second, so after 1.2 seconds the tween is 0.2 into its way back, at 0.8.
    EXPECT_NEAR(PartOf<Widget>(screen, "Flash").Alpha(), 0.8, 0.001);
    // After the delay of 1 second, 0.2 of the 0.5 seconds have gone: 40 of 100.
    EXPECT_NEAR(slide.GetNode().LocalPosition().x, 40, 0.1);

    driver.Wait(1);
    EXPECT_FALSE(slide.IsEnabled());
    EXPECT_EQ(slide.GetNode().LocalPosition().x, 100);
    // Plays backwards from the end and without the delay: 0.1 of 0.5 seconds takes it from 100 to
    // 80.
    slide.Play(false);
    driver.Wait(0.1f);
    EXPECT_NEAR(slide.GetNode().LocalPosition().x, 80, 0.1);
}

}  // namespace
