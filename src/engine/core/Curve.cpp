/*
 * Evaluates a cubic between sorted keys, each with a slope on either side. Linear and Smooth only
 * work out those slopes, Smooth starting from the ones Linear leaves, and Evaluate uses one
 * formula for all curves.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, bool loops) : m_keys(std::move(keys)), m_loops(loops) {
    // Keys at the same time stay in the order given, so a pair of them can make a jump.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(std::vector<Key> keys, bool loops) {
    Curve curve(std::move(keys), loops);
    for (size_t i = 1; i < curve.m_keys.size(); ++i)
        curve.m_keys[i - 1].outSlope = curve.m_keys[i].inSlope = SlopeBetween(curve.m_keys[i - 1], curve.m_keys[i]);
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys, bool loops) {
    Curve curve = Linear(std::move(keys), loops);
    for (Key& key : curve.m_keys) {
        // The harmonic mean of the two slopes never overshoots a neighbour.
        const bool isEnd = &key == &curve.m_keys.front() || &key == &curve.m_keys.back();
        const float product = key.inSlope * key.outSlope;
        // Slopes of 1 and 3 give 1.5. Unless both have the same sign the key is made level, which
        // also rules out dividing by zero.
        key.inSlope = key.outSlope = !isEnd && product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const Key &first = m_keys.front(), &last = m_keys.back();
    if (m_loops && last.time > first.time) time = first.time + Wrap(time - first.time, last.time - first.time);
    // Written so that a time that is not a number ends here too. Past these two checks the time
    // lies strictly between the first and last keys, so the search below finds a key on both sides
    // and the span is above zero.
    if (!(time < last.time)) return last.value;
    if (time <= first.time) return first.value;

    const auto to =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& from = *(to - 1);
    const float span = to->time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // From value 0 at time 0 to 4 at time 2, with slopes of 2, time 0.5 gives 0.625 + 0.375 = 1,
    // which is on the straight line.
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to->inSlope * t);
}

}  // namespace engine
