/*
 * Maps a position to an eased value by looking up a unit curve in a table and scaling its result
 * to the wanted range. Only the ease-in shapes are written out; the templates Out and InOut derive
 * the others from them. The table is indexed by the enum's value, so the order of both must change
 * together.
 */
#include "foundation/math/Easing.h"

#include <iterator>

#include "engine/core/Math.h"

namespace VelmorMath {
namespace {

using engine::kPi;
/// A curve from (0, 0) to (1, 1).
using Shape = float (*)(float);

// Radians per unit of position for a swing that repeats every 0.3.
constexpr float kSwingRate = 2 * kPi / 0.3f;

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// The two factors differ by one, so the curve ends at 1; before that it dips below zero, to about
// -0.09 at 0.5.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float FarBack(float t) { return t * t * (3.5949094f * t - 2.5949094f); }
// The ends are returned as they are because the formula misses zero at the start, giving about
// -0.0005.
float Elastic(float t) { return t == 0 || t == 1 ? t : -Expo(t) * std::sin((t - 1.075f) * kSwingRate); }

float Bounce(float t) {
    // Measured back from the end, so the tallest arc comes last. The arcs meet at zero: x = 1
    // gives 0 from both sides, and x = 2.75 gives 0.015625 - 0.125 * 0.125 = 0.
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return 0.25f - Quad(x - 1.5f);
    if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
    return 0.015625f - Quad(x - 2.625f);
}

float Spring(float position) {
    // Past 1 the base of the power below would be negative, and the result no number.
    const float t = engine::Clamp01(position);
    return (std::sin(t * kPi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

template <Shape In>
float Out(float t) {
    // The shape turned about its centre: Out of Quad at 0.25 is 1 - 0.5625 = 0.4375.
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    // Each half is the shape at half size, and both meet at 0.5. With Quad, 0.75 gives 1 - 0.25 /
    // 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

/// In the order of `EaseType`.
// clang-format off
constexpr Shape kShapes[] = {
    Quad,    Out<Quad>,    InOut<Quad>,
    Cubic,   Out<Cubic>,   InOut<Cubic>,
    Quart,   Out<Quart>,   InOut<Quart>,
    Quint,   Out<Quint>,   InOut<Quint>,
    Sine,    Out<Sine>,    InOut<Sine>,
    Expo,    Out<Expo>,    InOut<Expo>,
    Circ,    Out<Circ>,    InOut<Circ>,
    engine::Clamp01, Spring,
    Bounce,  Out<Bounce>,  InOut<Bounce>,
    Back,    Out<Back>,    InOut<FarBack>,
    Elastic, Out<Elastic>, InOut<Elastic>};
// clang-format on
static_assert(std::size(kShapes) == static_cast<size_t>(punch));

}  // namespace

float EasingCurves(float fStart, float fEnd, float fValue, EaseType etype) {
    const auto index = static_cast<size_t>(etype);
    // The unsigned index also sends a negative enum value past the table's end.
    return index < std::size(kShapes) ? fStart + (fEnd - fStart) * kShapes[index](fValue) : fValue;
}

float clerp(float start, float end, float value) {
    const float turn = end - start;
    // At most one full turn is added or taken off, so the angles should lie within 540 degrees of
    // each other. From 350 to 10 the turn is -340 + 360 = 20, and halfway the result is 360: it is
    // not wrapped.
    return start + (turn < -180 ? turn + 360 : turn > 180 ? turn - 360 : turn) * value;
}

float Punch(float amplitude, float value) {
    return value == 0 || value == 1 ? 0 : std::exp2(-10 * value) * amplitude * std::sin(value * kSwingRate);
}

}  // namespace VelmorMath
