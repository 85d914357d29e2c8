#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

/// A seeded stream of draws, the same on every machine. The rules draw from the world's; what is only for show
/// keeps a stream of its own, so that drawing cannot change the game.
class Random {
public:
    explicit Random(uint64_t seed = 1) : m_state(seed) {}

    /// In [min, max); min when max <= min.
    int Int(int min, int max);
    /// In [min, max], both ends included.
    float Float(float min, float max);
    uint64_t Bits();

    /// The next draws give these values, each forced into the range asked for.
    void Script(std::initializer_list<double> draws);

private:
    double TakeScripted(double low, double high);

    uint64_t m_state;
    std::vector<double> m_scripted;
};

}  // namespace engine
