/*
 * Picks positions, numbers and points by chance. The list picks in the header build on the two
 * index functions, and the circle points on the directions from Layout.
 */
#include "foundation/helpers/RandomPicks.h"

#include <numeric>

#include "engine/scene/World.h"
#include "foundation/helpers/Extentions.h"
#include "foundation/helpers/Layout.h"

using engine::Vec3;

namespace VelmorFuntion {

int RandomIndex(size_t size) { return size == 0 ? -1 : engine::RandomInt(0, static_cast<int>(size)); }

int RandomWeightedIndex(std::span<const int> weight) {
    if (weight.empty()) return -1;
    int draw = engine::RandomInt(0, std::accumulate(weight.begin(), weight.end(), 0));
    for (int i = 0; i < std::ssize(weight); ++i) {
        // Weights 1, 0, 3 draw from 0 to 3: 0 gives position 0 and the rest position 2, so a
        // weight of 0 is never picked.
        draw -= weight[i];
        if (draw < 0) return i;
    }
    return -1;
}

float RandomRange(const std::vector<float>& list) {
    // A single number comes back unrounded.
    return list.size() < 2 ? ElementOrEmpty(list, 0) : Extentions::Round(engine::RandomFloat(list[0], list[1]), 2);
}

Vec3 GetRandomRoundPosition3D(const Vec3& vCenter, float fRadius) {
    // With 360 parts the index is in whole degrees.
    return vCenter + GetRoundDirection(engine::RandomInt(0, 360), 360) * fRadius;
}

Vec3 GetRandomRoundPosition2D(const Vec3& vCenter, float fRadius) {
    return vCenter + GetRandomRoundDirection2D(0, 360) * fRadius;
}

Vec3 GetRandomRoundDirection2D(int nMinAngle, int nMaxAngle) {
    return GetRoundDirection2D(engine::RandomInt(nMinAngle, nMaxAngle), 360, false);
}

}  // namespace VelmorFuntion
