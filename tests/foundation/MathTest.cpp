/*
 * Holds the maths helpers and faders to values worked out by hand. Curves, geometry, colours and
 * matrices are plain calls compared with a constant. A fader has to be started first, then moved
 * on by Update with an amount of time, and read after each step, since it keeps its value and its
 * last change between calls.
 */
#include <gtest/gtest.h>

#include "foundation/math/Fader.h"
#include "foundation/math/VelmorMath.h"
#include "foundation/math/VelmorMatrix.h"

using namespace VelmorMath;
using engine::Vec3;

// The position in the table is the value of the enumeration, so a curve added in the middle needs
// its pair at the same place. The first pair is t squared: 0.2 gives 400 and 0.85 gives 7225.
TEST(Easing, EveryCurvePassesThroughItsPoints) {
    // From 0 to 10,000, at 0.2 and at 0.85, in the order of the enumeration.
    const std::vector<std::pair<int, int>> points = {
        {400, 7225},   {3600, 9775}, {800, 9550},   {80, 6141},   {4880, 9966}, {320, 9865},  {16, 5220},
        {5904, 9995},  {128, 9960},  {3, 4437},     {6723, 9999}, {51, 9988},   {489, 7666},  {3090, 9724},
        {955, 9455},   {39, 3536},   {7500, 9972},  {78, 9961},   {202, 4732},  {6000, 9887}, {417, 9770},
        {2000, 8500},  {5573, 9849}, {600, 8298},   {3025, 9452}, {1138, 9653}, {-465, 4297}, {7058, 10292},
        {-926, 10682}, {-20, -3536}, {11250, 9986}, {78, 10020}};
    for (size_t i = 0; i < points.size(); ++i) {
        const auto type = static_cast<EaseType>(i);
        EXPECT_NEAR(EasingCurves(0, 10000, 0.2f, type), points[i].first, 1) << engine::EnumName(type);
        EXPECT_NEAR(EasingCurves(0, 10000, 0.85f, type), points[i].second, 1) << engine::EnumName(type);
    }
    // This curve stops just short of its end at time 1: 4 - 2 / 1024 = 3.998046875.
    EXPECT_FLOAT_EQ(EasingCurves(2, 4, 1, easeOutExpo), 3.998046875f);
    EXPECT_EQ(EasingCurves(2, 4, 1, easeInOutElastic), 4);
    // Carried on past time 1 the line would give 5; the time is held at 1.
    EXPECT_EQ(EasingCurves(2, 4, 1.5f, linear), 4);
    // Here the result is the time that was passed in, not a value between 2 and 4.
    EXPECT_EQ(EasingCurves(2, 4, 0.3f, punch), 0.3f);
    // Angles take the short way round: from 350 to 10 is 20 degrees forward, and half of that
    // gives 360, which is not wrapped to 0.
    EXPECT_EQ(clerp(350, 10, 0.5f), 360);
}

TEST(VelmorMath, MeasuresBetweenSegments) {
    const Vec3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_EQ(GetNearestPointOnLine({12, 3, 0}, a, b), b);
    EXPECT_EQ(GetNearestPointOnLine({-2, 3, 0}, a, b), a);
    EXPECT_FLOAT_EQ(GetDistanceSegment(a, b, {5, -1, 2}, {5, 1, 2}), 2);
    // The nearest points are (10, 0, 0) and (13, 0, 4), so the distance is the root of 9 + 16.
    EXPECT_FLOAT_EQ(GetDistanceSegment(a, b, {13, 0, 4}, {20, 0, 4}), 5);
    // The second segment ends at its start, but runs on past its end.
    EXPECT_FLOAT_EQ(GetDistanceSegment(a, b, {5, 3, 4}, {5, 6, 4}), 5);
    // Cut off at (5, -3, 4) the distance would be 5; carried on to y = 0 it is 4.
    EXPECT_FLOAT_EQ(GetDistanceSegment(a, b, {5, -6, 4}, {5, -3, 4}), 4);
}

TEST(VelmorMath, PacksColoursAndTakesRates) {
    EXPECT_EQ(IntToColor(static_cast<int>(0x80FF3300)), (engine::Color{1, 0.2f, 0, 128 / 255.0f}));
    EXPECT_EQ(Color32ToIntARGB(IntARGBToColor32(-2)), -2);
    // Ten is a percentage, and the amount is beyond 32 bits.
    EXPECT_EQ(CalRate(int64_t{5'000'000'000}, 10), 500'000'000);
}

TEST(VelmorMatrix, TurnsAndHoldsFrames) {
    EXPECT_TRUE(engine::NearlyEqual(VelmorMatrix::AxisAngle(90, engine::kUp) * engine::Vec4(0, 0, 1, 0), {1, 0, 0}));
    const engine::Mat4 turned = VelmorMatrix::SetRotationMatrix({HALF_PI, 0, HALF_PI});
    EXPECT_TRUE(engine::NearlyEqual(VelmorMatrix::GetRight(turned), {0, 1, 0}));
    EXPECT_TRUE(engine::NearlyEqual(VelmorMatrix::GetDirection(turned), {0, 0, 1}));
    // The last two vectors are parallel, so their cross product is zero and gives no side; the
    // frame must still come out with unit axes.
    const engine::Mat4 frame = VelmorMatrix::SetLocalMatrix({1, 2, 3}, {0, 0, 2}, {0, 0, 1});
    EXPECT_EQ(VelmorMatrix::GetRight(frame), Vec3(-1, 0, 0));
    EXPECT_EQ(VelmorMatrix::GetUp(frame), Vec3(0, 1, 0));
    EXPECT_EQ(VelmorMatrix::GetTranslation(frame), Vec3(1, 2, 3));
}

TEST(Fader, FollowsItsCurveAndStopsInTheStepThatArrives) {
    Fader fader;
    fader.Start(10, 20, 2, easeInQuad);
    // Half the time squared is a quarter of the way: 10 + 0.25 x 10 = 12.5.
    fader.Update(1);
    EXPECT_EQ(fader.GetCurValue(), 12.5f);
    fader.Update(5);
    EXPECT_EQ(fader.GetCurValue(), 20);
    // The change is that of the last step, 20 - 12.5, not of the whole run.
    EXPECT_EQ(fader.GetDeltaValue(), 7.5f);
    EXPECT_FALSE(fader.IsDoing());

    fader.Start(0, 0.5f, 0);
    fader.Update(0);
    EXPECT_TRUE(fader.IsDoing());
    fader.ForceEnd();
    EXPECT_EQ(fader.GetCurValue(), 1);
    EXPECT_FALSE(fader.IsDoing());
}

TEST(Fader, ThoseWithASpeedSnapToTheirEnd) {
    FaderSpeed falling;
    // The sign of the speed gives the direction. The third step would reach -2 and is held at 0.
    falling.Start(10, 0, -4);
    for (const float value : {6, 2, 0}) {
        EXPECT_TRUE(falling.IsDoing());
        falling.Update(1);
        EXPECT_EQ(falling.GetCurValue(), value);
    }
    EXPECT_FALSE(falling.IsDoing());

    FaderSpeed2 braking;
    // Steps of 30 lead to 40; with 0.4 of the way left, below the 0.5 given, the next is 24, or 30
    // x 0.4 / 0.5. The last step takes the remaining 16.
    braking.Start(100, 0, 30, 0.5f);
    for (const float value : {70, 40, 16, 0}) {
        braking.Update(1);
        EXPECT_FLOAT_EQ(braking.GetCurValue(), value);
    }
    EXPECT_FALSE(braking.IsDoing());
}
