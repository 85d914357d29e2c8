/*
 * Pins down the small value types that other code builds on: rotations, text formats, enums,
 * dates, the clock, random numbers, curves, ordered maps, listeners and encoded values. Most tests
 * run a table of inputs beside exact expected results, chosen at the edges: empty, halfway,
 * overflowing, not a number or damaged. The tests share just the Weather enum, the Hearer and a
 * comparison for vectors.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Listener.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

using testing::ElementsAre;

// W_Rain follows -1 and so is 0, W_Sleet follows 0x10 and so is 17, and W_Default is a second name
// for 0.
QUORVI_ENUM(Weather, W_Clear = -1, W_Rain, W_Snow = 0x10, W_Sleet, W_Default = W_Rain);

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, SpaceIsLeftHandedAndAnglesApplyZThenXThenY) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({0, 0, 90}) * kRight, kUp);
    // About z takes +x to +y, about x takes that to +z, and about y takes that back to +x.
    ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
    // Angles come back between 0 and 360, so -30 returns as 330.
    ExpectNear(ToEuler(FromEuler({-30, 200, -10})), {330, 200, 350});
    ExpectNear(Facing({1, 0, 1}) * kRight, Normalized(Vec3(1, 0, -1)));
    // Straight up lies along the usual up axis, which leaves no sideways direction to derive; the
    // result must still face up.
    ExpectNear(Facing(kUp) * kForward, kUp);
}

TEST(Math, DegenerateInputIsHarmless) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Facing(Vec3(0)), kNoRotation);
    // The amount is held to 1, so 7 ends at the target rotation and does not turn past it.
    ExpectNear(Slerp(kNoRotation, FromEuler({0, 90, 0}), 7) * kForward, kRight);
    EXPECT_TRUE(NearlyEqual(Vec3(1), Vec3(1 + 1e-6f)));
    // NaN is near nothing, not even itself.
    EXPECT_FALSE(NearlyEqual(Vec3(NAN), Vec3(NAN)));
}

TEST(Format, FollowsNumberPatterns) {
    // Halves round away from zero (2.5 to 3, -2.5 to -3), and a result of zero loses its minus
    // sign. A placeholder without an argument stays as written. 1.005 gives 1.01 although the
    // nearest double lies just below it, so rounding goes by the decimal digits. An enum value
    // without a name prints as its number.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}-{0}-{1} {{0}} {7}", "a", 2), "2-a-2 {0} {7}"},
        {Format("{0:00}:{1:00}", 5, 123), "05:123"},
        {Format("{0:X} {1:x4} {2:X}", 255, 10, -1), "FF 000a FFFFFFFF"},
        {Format("{0:0.0} {1:0} {2:0} {3:0.0}", 0.25, 2.5, -2.5, -0.04), "0.3 3 -3 0.0"},
        {Format("{0:#,#} [{1:#,#}]", -1234567, 0), "-1,234,567 []"},
        {Format("{0:#,0.##} {1:#,0.##} {2:0.##}", 1234.5, 0.004, 999.999), "1,234.5 0 1000"},
        {Format("{0:0.00} {1:F1}%", 1.005, 25.f), "1.01 25.0%"},
        {Format("{0} {1} {2}", 0.3f * 100, 0.1 + 0.2, 1e21), "30 0.3 1E+21"},
        {Format("{0:0}", 1.5e30), "1500000000000000000000000000000"},
        {Format("{0} {1} {2}", W_Snow, static_cast<Weather>(7), INT64_MIN), "W_Snow 7 -9223372036854775808"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Enum, NamesFollowTheDeclaration) {
    EXPECT_EQ(ParseEnum<Weather>("W_Sleet"), 17);
    EXPECT_EQ(ParseEnum<Weather>("W_Default"), 0);
    EXPECT_EQ(ParseEnum<Weather>("W_Fog"), std::nullopt);
    // Of two names for one value, the one declared first is given.
    EXPECT_EQ(EnumName(W_Default), "W_Rain");
}

TEST(Text, CountsCharactersAndRefusesHalfNumbers) {
    // A byte that is not valid UTF-8 counts as one character.
    EXPECT_EQ(CharacterCount("a한я\xFF"), 4u);
    EXPECT_EQ(Characters("a한яz", 1, 2), "한я");
    EXPECT_EQ(ToLower("AЯЁĐẾ한"), "aяёđế한");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last text is a whole number but does not fit an int, so it is refused and not cut down.
    for (const char* text : {"", "12x", "1.5", "+-1", "99999999999"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(Text, BreaksLinesAtSpacesWithinTheColumns) {
    // A word longer than the line stays whole on a line of its own, and a break already in the
    // text starts the count again. Columns are characters: "яяя" fits in 3 although it takes six
    // bytes.
    const std::tuple<const char*, size_t, const char*> cases[] = {
        {"one two three", 7, "one two\nthree"},
        {"one two three", 13, "one two three"},
        {"a /very/long/path b", 4, "a\n/very/long/path\nb"},
        {"ab cd\nef gh", 5, "ab cd\nef gh"},
        {"ab cd\nef gh ij", 5, "ab cd\nef gh\nij"},
        {"яяя ёёё", 3, "яяя\nёёё"},
        {"", 5, ""},
    };
    for (const auto& [text, columns, broken] : cases) EXPECT_EQ(BreakLines(text, columns), broken) << text;
}

TEST(Color, PacksEachPartToTheNearestByte) {
    // Red in the lowest byte; a part beyond the range, or not a number, goes to the nearest end or to none.
    const std::pair<Color, uint32_t> cases[] = {
        {{0, 1, 0, 1}, 0xFF00FF00}, {{0.2f, 0.5f, 2, -1}, 0x00FF8033}, {{NAN, 0.003f, 0.999f, 0.001f}, 0x00FF0100}};
    // In the second row 0.2 * 255 = 51 is 0x33 and 0.5 * 255 = 127.5 rounds up to 0x80, while 2
    // and -1 end at 0xFF and 0x00.
    for (const auto& [color, packed] : cases) EXPECT_EQ(color.Packed(), packed) << color.r << ' ' << color.g;
}

TEST(DateTime, KeepsKindAndSevenFractionDigits) {
    const Duration ahead = Duration::FromHours(9);
    for (const char* text : {"0001-01-01T00:00:00", "2016-02-29T23:59:59.1234567Z", "9999-12-31T12:00:00.5+09:00"})
        EXPECT_EQ(DateTime::ParseIso(text, ahead)->ToIso(ahead), text);
    // Midnight at -01:30 is 01:30 UTC, which is 10:30 at nine hours ahead.
    EXPECT_EQ(DateTime::ParseIso("2016-01-01T00:00:00-01:30", ahead), DateTime(2016, 1, 1, 10, 30));
    // 2015 has no 29 February, and neither hour 24 nor text after the date is accepted.
    for (const char* text : {"", "2015-02-29", "2016-13-01", "2016-01-01T24:00", "2016-01-01x"})
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
    // Ticks are tenths of a microsecond counted from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2026, 3, 1).DayOfWeek(), 0);
    // Going back further than dates reach stops at the earliest one.
    EXPECT_EQ(DateTime() - Duration::FromDays(1e300), DateTime());
}

TEST(Clock, TurnsDatesBetweenUtcAndLocalTimeByTheirKind) {
    Clock clock;
    // 23:30 UTC is 08:30 on the next day nine hours ahead, so the date must change along with the
    // hour.
    clock.SetWallClock(DateTime(2026, 3, 1, 23, 30), Duration::FromHours(9));
    const DateTime utc = clock.UtcNow(), local = clock.LocalNow();
    EXPECT_EQ(utc.Kind(), DateKind::Utc);
    EXPECT_EQ(local.Kind(), DateKind::Local);
    EXPECT_EQ(local.ToIso(clock.LocalOffset()), "2026-03-02T08:30:00+09:00");
    // A date already of the wanted kind comes back as it is, without a second shift.
    EXPECT_EQ(clock.ToLocal(local), local);
    EXPECT_EQ(clock.ToUtc(utc), utc);
    // A date of no kind is read as the other one.
    EXPECT_EQ(clock.ToUtc(DateTime(2026, 3, 2, 8, 30)), utc);
    EXPECT_EQ(clock.ToLocal(DateTime(2026, 3, 1, 23, 30)), local);

    // The stepped wall clock moves by the real time of a frame, however long the game's step may be.
    clock.Advance(2);
    EXPECT_EQ(clock.UtcNow() - utc, Duration::FromSeconds(2));
    EXPECT_FLOAT_EQ(clock.Delta(), Clock::kLongestStep);
}

TEST(Random, KeepsToItsRangesAndCanBeScripted) {
    Random random(7);
    int seen[3] = {};
    // The upper bound is left out, so the values are -1, 0 and 1, and adding 1 makes them indexes.
    // Each should come up about 1000 times, which leaves 900 well within chance.
    for (int i = 0; i < 3000; ++i) ++seen[random.Int(-1, 2) + 1];
    EXPECT_THAT(seen, testing::Each(testing::Gt(900)));
    EXPECT_EQ(random.Int(5, 5), 5);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.Int(5, 2), 5);

    // The second script queues behind the first. Scripted values are held to the range asked for:
    // 100 becomes 9 for whole numbers below 10, and 2 for the float.
    random.Script({3, 100});
    random.Script({100});
    EXPECT_EQ(random.Int(0, 10), 3);
    EXPECT_EQ(random.Int(0, 10), 9);
    EXPECT_EQ(random.Float(0, 2), 2);
}

TEST(Curve, ClampsLoopsAndSurvivesTwinKeys) {
    const std::vector<Curve::Key> keys{{0, 0}, {2, 4}};
    EXPECT_FLOAT_EQ(Curve::Linear(keys).Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(Curve::Linear(keys).Evaluate(9), 4);
    // The curve is 2 long, so 4.5 wraps to 0.5.
    EXPECT_FLOAT_EQ(Curve::Linear(keys, true).Evaluate(4.5f), 1);
    // A quarter of the way, smoothing gives 3/16 - 2/64 = 0.15625, times 4 is 0.625.
    EXPECT_FLOAT_EQ(Curve::Smooth(keys).Evaluate(0.5f), 0.625f);
    // Two keys at one time make a loop of no length, which must not divide by zero; the later key
    // wins.
    EXPECT_FLOAT_EQ(Curve::Linear({{1, 3}, {1, 5}}, true).Evaluate(1), 5);
}

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughRemovals) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "d", "b"}) map[key] = key[0];
    // Add leaves an existing key alone and says so, unlike the brackets above.
    EXPECT_FALSE(map.Add("a", 0));
    map.Remove("a");
    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(std::pair{"c", 'c'}, std::pair{"d", 'd'}, std::pair{"b", 'b'}));
    // "b" moved up when "a" went, so lookups must follow the new positions.
    EXPECT_EQ(*map.Find("b"), 'b');
}

// Being Tracked is what lets a listener notice that its owner is gone.
struct Hearer : Tracked {
    int Hear(int number) { return heard += number; }
    int heard = 0;
};

TEST(Listener, SkipsOwnersThatAreGoneAndSurvivesChangesWhileRaised) {
    Hearer stays;
    auto goes = std::make_unique<Hearer>();
    Listener<int(int)> listener{&stays, &Hearer::Hear};
    // While the listener is being raised, this handler destroys the next handler's owner and
    // empties the listener itself.
    listener.Add([&](int) {
        goes.reset();
        listener = nullptr;
        return -1;
    });
    listener.Add({goes.get(), &Hearer::Hear});
    Listener<int(int)> copy = listener;

    // The result is that of the last handler run: the first returns 2, the second -1, and the
    // third is skipped. The emptied listener then returns 0.
    EXPECT_EQ(listener(2), -1);
    EXPECT_EQ(listener(2), 0);
    // The copy was made before the raise and keeps its own handlers. Without `stays` in it, the 5
    // is not added to the 2 heard before.
    copy.Remove(&stays);
    copy(5);
    EXPECT_EQ(stays.heard, 2);
}

TEST(Value, DamagedBytesAreRefusedCleanly) {
    const Value tree = Value::Map{{"list", Value::List{-1, 0.1f, 1e300, "text", true, Value()}}, {"map", Value::Map{}}};
    const Bytes bytes = EncodeValue(tree);
    EXPECT_TRUE(DecodeValue(bytes) == tree);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // No shortened form may pass for a whole value.
        EXPECT_THROW(DecodeValue(bytes.substr(0, i)), DataError);
        Bytes changed = bytes;
        changed[i] ^= '\xFF';
        try {
            // A changed byte may still decode, but only to something that encodes differently. Any
            // exception other than DataError fails the test.
            EXPECT_NE(EncodeValue(DecodeValue(changed)), bytes);
        } catch (const DataError&) {
        }
    }
}

}  // namespace
}  // namespace engine
