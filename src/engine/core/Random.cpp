/*
 * Turns a 64-bit counter into draws, unless scripted values are queued. Int and Float use those up
 * first and leave the counter alone, while Bits always advances it.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

// SplitMix64. The standard library's distributions differ from one implementation to the next, so none is used.
uint64_t Random::Bits() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    if (!m_scripted.empty()) return static_cast<int>(TakeScripted(min, max - 1));
    // Taken in 64 bits because the span can exceed an int.
    return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Float(float min, float max) {
    if (!m_scripted.empty()) return static_cast<float>(TakeScripted(std::min(min, max), std::max(min, max)));
    constexpr uint32_t kLargest = (1 << 24) - 1;
    const double t = static_cast<double>(Bits() >> 40) / kLargest;
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

void Random::Script(std::initializer_list<double> draws) {
    // TakeScripted pops from the back, so new draws go reversed to the front: {1, 2} and then {3}
    // are stored as 3, 2, 1 and drawn as 1, 2, 3.
    m_scripted.insert(m_scripted.begin(), std::rbegin(draws), std::rend(draws));
}

double Random::TakeScripted(double low, double high) {
    const double draw = m_scripted.back();
    m_scripted.pop_back();
    return std::clamp(draw, low, high);
}

}  // namespace engine
