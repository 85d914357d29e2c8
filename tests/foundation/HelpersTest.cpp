/*
 * Checks free helper functions, mostly by tables of input and expected result. Random draws are
 * scripted, so each pick can be worked out by hand from the weights. The helpers for random picks,
 * resolution and unit ids are given no world, so a Driver has to be alive before they are called.
 * Much of the rest pins down what comes back for empty, unreadable or overflowing input, since
 * callers get a plain value such as 0 and no error.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Spring.h"
#include "foundation/helpers/BitwiseOperation.h"
#include "foundation/helpers/Extentions.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "support/TestWorld.h"

using namespace VelmorFuntion;
using engine::Duration;
using testing::ElementsAre;
using testing::IsEmpty;

// The jump to 5 leaves 2 to 4 without a name, which the ToEnum checks below use.
QUORVI_ENUM(TestFruit, TF_None, TF_Apple, TF_Pear = 5);

TEST(RandomPicks, WeightedDrawTakesTheFirstRowWhoseSumExceedsTheDraw) {
    engine::Driver driver(TestSettings());
    // The weights 10, 0, 20, 5 add up to 10, 10, 30, 35. Draws 0 to 9 give 1, 10 to 29 give 3 and
    // 30 gives 4. The value 2 adds nothing to the sum, so no draw reaches it.
    for (const auto& [draw, pick] : {std::pair{0, 1}, {9, 1}, {10, 3}, {29, 3}, {30, 4}}) {
        driver.GetWorld().GetRandom().Script({static_cast<double>(draw)});
        int weight = -1;
        EXPECT_EQ(Random<int>({1, 2, 3, 4}, {10, 0, 20, 5}, weight), pick);
        EXPECT_EQ(weight, pick == 1 ? 10 : pick == 3 ? 20 : 5);
    }
    int weight = -1;
    // With a total of 0 there is nothing to pick: the result is an empty value and the weight
    // argument stays untouched.
    EXPECT_EQ(Random<int>({1, 2}, {0, 0}, weight), 0);
    EXPECT_EQ(weight, -1);
}

TEST(RandomPicks, ListsWithoutRepeatsKeepTheOtherWeightsAndEndInEmptyValues) {
    engine::Driver driver(TestSettings());
    // Draw 5 is under 10 and takes 1. The sums left are 20 and 30, so draw 20 takes 3. Then 2
    // alone keeps its weight of 20, and 19 takes it. The fourth place has nothing left and becomes
    // 0.
    driver.GetWorld().GetRandom().Script({5, 20, 19});
    EXPECT_THAT(RandomList<int>(4, {1, 2, 3}, {10, 20, 10}, false), ElementsAre(1, 3, 2, 0));
    // Each draw is an index into what is left: 1 of (7, 8, 9) is 8, 1 of (7, 9) is 9, and 0 is 7.
    driver.GetWorld().GetRandom().Script({1, 1, 0});
    EXPECT_THAT(RandomList<int>(5, {7, 8, 9}, false), ElementsAre(8, 9, 7, 0, 0));
    EXPECT_THAT(RandomList<int>(3, {7}, true), ElementsAre(7, 7, 7));
    // An empty list gives an empty result, not three empty values.
    EXPECT_THAT(RandomList(3, std::vector<int>{}, true), IsEmpty());
}

TEST(Layout, DirectionsGoRoundAndRowsAreCentred) {
    EXPECT_TRUE(engine::NearlyEqual(GetRoundDirection(1, 4), {1, 0, 0}));
    // One step of four is a quarter turn, and the last argument chooses to which side it goes.
    EXPECT_TRUE(engine::NearlyEqual(GetRoundDirection2D(1, 4, false), {-1, 0, 0}));
    EXPECT_TRUE(engine::NearlyEqual(GetRoundDirection2D(1, 4, true), {1, 0, 0}));
    // Three places 10 apart lie at -10, 0 and 10, four at -15, -5, 5 and 15.
    EXPECT_EQ(GetPosForCenterSort(3, 0, 10), -10);
    EXPECT_EQ(GetPosForCenterSort(4, 3, 10), 15);
}

TEST(Layout, AutoScrollMovesOnlyWhenTheLineIsOutOfView) {
    engine::Driver driver(TestSettings());
    // A view of 300 over 20 lines of 100, scrolled down by 500: lines 6 to 8 are seen.
    for (const auto& [line, target] : {std::pair{12, 900}, {3, 200}, {7, -1}}) {
        engine::Node& list =
            engine::Instantiate(TemplateFromYaml("{at: [0, 500], Panel: {clip: [100, 300], clipOffset: [0, -500]}}"));
        AutoScroll(list, *list.Get<engine::Panel>(), 100, line, 20, 0);
        const auto* spring = list.Get<engine::Spring>();
        // Here -1 stands for no spring at all, which means the list was left alone.
        EXPECT_EQ(spring ? spring->Target().y : -1, target);
    }
}

TEST(TextParsing, ReadsTuningLists) {
    // The empty piece between two colons and the unreadable "x" both count as 0, so later values
    // keep their places.
    EXPECT_THAT(ParsingBracketSplitToInt("[1: 2 ::x]"), ElementsAre(1, 2, 0, 0));
    EXPECT_THAT(ParsingBracketSplitToInt(""), IsEmpty());
    EXPECT_THAT(ParsingBracketSplitFloat("[0.5:1e2]"), ElementsAre(0.5f, 100.0f));
    // Pieces of text keep their spaces, unlike the numbers above.
    EXPECT_THAT(ParsingArrayString("[a: b]"), ElementsAre("a", " b"));

    // The appending form keeps what the list held, and reads an empty text as one piece of nothing.
    std::vector<float> numbers{1.5f};
    ParsingStringSpitTofloat(numbers, "2: x", ':');
    ParsingStringSpitTofloat(numbers, "", ':');
    EXPECT_THAT(numbers, ElementsAre(1.5f, 2.0f, 0.0f, 0.0f));
}

TEST(ValueTexts, GroupThousands) {
    // A double keeps at most two decimals and a float three, with zeros at the end dropped. 0.125
    // is exact in binary and becomes 0.13, so a half is rounded up here and not to the even digit.
    const std::pair<std::string, const char*> cases[] = {
        {PositionalNumber(0), "0"},
        {PositionalNumber(-1000), "-1,000"},
        {PositionalNumber(0.0), "0"},
        {PositionalNumber(int64_t{1234567890123}), "1,234,567,890,123"},
        {PositionalNumber(0.125), "0.13"},
        {PositionalNumber(1234.5), "1,234.5"},
        {PositionalNumber(12.0), "12"},
        {PositionalNumber(1234.5678f), "1,234.568"},
        // 2^63 and 2^64 - 1, beyond the largest signed number, and 2^32 - 1.
        {PositionalNumber(uint64_t{1} << 63), "9,223,372,036,854,775,808"},
        {PositionalNumber(~uint64_t{0}), "18,446,744,073,709,551,615"},
        {PositionalNumber(~uint32_t{0}), "4,294,967,295"},
        // What is no finite number: no label reads "Infinity" or "NaN".
        {PositionalNumber(std::numeric_limits<double>::infinity()), "\u221e"},
        {PositionalNumber(-std::numeric_limits<float>::infinity()), "-\u221e"},
        {PositionalNumber(std::nan("")), "0"},
        {PositionalNumber(std::numeric_limits<float>::quiet_NaN()), "0"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(ValueTexts, ShowRemainingTime) {
    constexpr double kHour = 3600, kDay = 24 * kHour;
    // Leading units that are zero are left out, but a zero after a shown unit stays: 2 days and
    // 245 seconds read "02:00:04:05". The view of minutes alone falls back to seconds below one
    // minute. In the last case the day is folded into the hours, 24 + 2 = 26.
    const std::tuple<double, RemainTimeView, const char*> cases[] = {
        {kHour + 309, kHoursToSeconds, "01:05:09"},
        {309, kMinutesAndSeconds, "05:09"},
        {2 * kDay + 3 * kHour + 245, kDaysToSeconds, "02:03:04:05"},
        {2 * kDay + 245, kDaysToSeconds, "02:00:04:05"},
        {3 * kHour + 5, kDaysToSeconds, "03:00:05"},
        {245, kDaysToSeconds, "04:05"},
        {5.25, kSecondsAndHundredths, "05.25"},
        {5.05, kSecondsAndHundredths, "05.05"},
        {59, {.bViewMinutes = true}, "59"},
        {kDay + 2 * kHour + 60,
         {.bViewDay = true, .bViewHours = true, .bViewMinutes = true, .bViewDayHours = true},
         "26:01"}};
    for (const auto& [seconds, view, text] : cases)
        EXPECT_EQ(FormatRemainTime(Duration::FromSeconds(seconds), view), text);
    EXPECT_EQ(FormatRemainTimeLanguage(Duration::FromSeconds(245), kDaysToSeconds, "d", "h", "m", "s", ""), "04m05s");
}

TEST(ValueTexts, ColourWhatHasNoColour) {
    // Only the stretches outside an existing colour are wrapped, each with a closing mark of its
    // own, so the green part stays green.
    EXPECT_EQ(SettingLabelStringDefaultColor("Hi [00FF00]you[-]!", {1, 0, 0, 1}),
              "[FF0000]Hi [-][00FF00]you[-][FF0000]![-]");
    // "{0}" and the unclosed "[open" are no colour marks and pass through as plain text.
    EXPECT_EQ(SettingLabelStringDefaultColor("{0} [open", {0, 1, 1, 1}), "[00FFFF]{0} [open[-]");
    // White adds no marks.
    EXPECT_EQ(SettingLabelStringDefaultColor("plain", engine::kWhite), "plain");
    EXPECT_EQ(SettingLabelStringTextColorIgnore("a[00FF00]b[-]c"), "a[c][00FF00]b[-][/c]c");
}

TEST(NodeSearch, GoesDepthFirstInAnyLetterCase) {
    engine::Driver driver(TestSettings());
    const engine::Node& set =
        TemplateFromYaml("children: [{name: Body, children: [{name: Left_GLOVE}]}, {name: glove}]");
    // Left_GLOVE lies deeper but comes first, because Body's children are searched before Body's
    // sibling.
    EXPECT_EQ(FindChildTransformByIncludeName(&set, "Glove")->Name(), "Left_GLOVE");
    // An empty text is contained in any name, so it needs this case of its own to find nothing.
    EXPECT_FALSE(FindChildTransformByIncludeName(&set, ""));
    EXPECT_FALSE(FindChildTransformByIncludeName(nullptr, "glove"));
    std::vector<engine::Node*> found;
    FindChildsTransform(&set, "Body", "glove", found);
    // No boot lies under Body, so Body itself is added. Both calls append to the same list.
    FindChildsTransform(&set, "Body", "boot", found);
    EXPECT_THAT(found, ElementsAre(set.FindDescendant("Left_GLOVE"), set.FindDescendant("Body")));
}

TEST(Extentions, GiveZeroForWhatTheyCannotRead) {
    using namespace Extentions;
    // Spaces around the number and a sign are accepted. One stray letter or a value above
    // 2147483647 turns the whole result into 0.
    for (const auto& [text, number] :
         {std::pair{" 42 ", 42}, {"+7", 7}, {"-7", -7}, {"4x", 0}, {"", 0}, {"3000000000", 0}})
        EXPECT_EQ(ToInt(text), number) << text;
    // One more than a byte can hold.
    EXPECT_EQ(ToByte("256"), 0);
    EXPECT_EQ(ToDouble("1,234.5"), 1234.5);
    EXPECT_TRUE(ToBool("TRUE"));
    EXPECT_FALSE(ToBool("1"));
    EXPECT_EQ(ToEnum<TestFruit>("TF_Pear"), TF_Pear);
    // Text is matched by name only: "1" isn't read as the number of TF_Apple. The number 4 has no
    // name and gives TF_None too.
    EXPECT_EQ(ToEnum<TestFruit>("1"), TF_None);
    EXPECT_EQ(ToEnum<TestFruit>(4), TF_None);
    // The first elements decide, 1 before 9, although the first list is the longer one.
    EXPECT_EQ(CompareTo<int>({1, 2, 3}, {9}), -1);
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(Round(engine::Vec2(2.5f, 3.5f)), engine::Vec2(2, 4));
    // The alpha byte 80 is left out and the leading zero of 01 is kept.
    EXPECT_EQ(ToHexString(ToARGB(0x8001020F)), "01020F");
}

TEST(BitwiseOperation, SeesEveryBit) {
    int flags = 0;
    BitwiseOperation::SetBitSet(flags, 31);
    // Bit 33 wraps round to 33 - 32 = 1, which is the 2 left at the end. Bit 31 is the sign bit of
    // the int.
    BitwiseOperation::SetBitSet(flags, 33);
    EXPECT_TRUE(BitwiseOperation::CheckBitSet(flags, 31));
    BitwiseOperation::ClearBitSet(flags, 31);
    EXPECT_EQ(flags, 2);
}

// Worked in whole pixels: 720 x 1280 on 600 x 1024 is 720 * 1024 / 1280 = 576 wide; on 800 x 1200, 720 * 1200 / 1280
// = 675 wide; on 700 x 1500, 1280 * 700 / 720 = 1244.4 high; on 703 x 1500, 1280 * 703 / 720 = 1249.8, cut to 1249.
TEST(GlobalFuntion, ASmallerScreenKeepsTheShapeInWholePixelsAndSaysSo) {
    struct Case {
        engine::Size screen, resolution;
        // Null means that nothing may be logged, as when the wanted size fits the screen without
        // change.
        const char* logged;
    };
    const Case cases[] = {{{1080, 1920}, {720, 1280}, nullptr},   {{720, 1280}, {720, 1280}, nullptr},
                          {{600, 1024}, {576, 1024}, "576*1024"}, {{800, 1200}, {675, 1200}, "675*1200"},
                          {{700, 1500}, {700, 1244}, "700*1244"}, {{703, 1500}, {703, 1249}, "703*1249"}};
    for (const Case& c : cases) {
        engine::DriverSettings settings = TestSettings();
        // The screen size has to be in the settings before the driver is built from them.
        settings.world.viewSize = c.screen;
        engine::Driver driver(settings);
        EXPECT_EQ(GlobalFuntion::SetResolution(720, 1280), c.resolution) << c.screen.x;
        // The world must have taken on the size as well, not just returned it.
        EXPECT_EQ(driver.GetWorld().ViewSize(), c.resolution) << c.screen.x;
        const auto& lines = driver.GetLog().Lines();
        if (c.logged)
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(c.logged)));
        else
            EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("SetResolution"))));
    }
}

TEST(GlobalFuntion, UnitIdsStartAgainInEachRun) {
    for (int run = 0; run < 2; ++run) {
        // Each turn of the loop ends one driver before the next is built, and the count must start
        // at 101 again with it.
        engine::Driver driver(TestSettings());
        EXPECT_EQ(GlobalFuntion::GetCreateCUID(), 101);
        EXPECT_EQ(GlobalFuntion::GetCreateCUID(), 102);
    }
}
