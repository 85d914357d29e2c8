/*
 * Turns a linear share of the way into an eased one. The back and elastic curves leave the range 0
 * to 1 in between, but every curve begins at 0 and ends at 1.
 */
#include "engine/animation/Easing.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// Dips below 0 first: 0.5 gives about -0.088.
float Backing(float t) { return t * t * (2.70158f * t - 1.70158f); }

/// A fall and three ever lower hops.
float Bouncing(float t) {
    const float x = t * 2.75f;
    // Each arc is a square around its lowest point, raised so that neighbours meet at 1: at x = 1
    // the second gives 0.25 + 0.75.
    const Vec2 peak = x < 1      ? Vec2(0, 0)
                      : x < 2    ? Vec2(1.5f, 0.75f)
                      : x < 2.5f ? Vec2(2.25f, 0.9375f)
                                 : Vec2(2.625f, 0.984375f);
    return (x - peak.x) * (x - peak.x) + peak.y;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The jump of `step` to 1 comes from here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: break;
        case Ease::step: return 0;
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left;
        case Ease::smooth: return t * t * (3 - 2 * t);
        case Ease::inCubic: return t * t * t;
        case Ease::outCubic: return 1 - left * left * left;
        case Ease::inBack: return Backing(t);
        case Ease::outBack: return 1 - Backing(left);
        case Ease::outBounce: return Bouncing(t);
        case Ease::outElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace engine
