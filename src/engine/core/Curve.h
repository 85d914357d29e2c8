#pragma once

#include <vector>

namespace engine {

/// A value over time, through key frames.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// Change of value per second on arriving at and on leaving the key.
        float inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys, bool loops = false);

    /// Straight lines between the keys; their slopes are ignored.
    static Curve Linear(std::vector<Key> keys, bool loops = false);
    /// A smooth line through the keys, level at the ends, peaks and dips; their slopes are ignored.
    static Curve Smooth(std::vector<Key> keys, bool loops = false);

    /// Outside the keys the nearest one holds, unless the curve loops. A curve without keys is 0.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return m_keys.empty() ? 0 : m_keys.back().time; }
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
    bool m_loops = false;
};

}  // namespace engine
