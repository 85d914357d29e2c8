/*
 * Makes repeatable chance values by chaining a place's coordinates through `Random`, and smooth
 * hills by blending such values from the four corners of a grid cell.
 */
#include "pipeline/models/Noise.h"

#include <glm/common.hpp>

#include "engine/core/Random.h"

namespace pipeline {

using namespace engine;

float Speckle(const Vec3& place, int seed) {
    auto state = static_cast<uint64_t>(seed);
    // Coordinates are rounded to steps of 1/499, so tiny float differences seldom matter.
    for (int axis = 0; axis < 3; ++axis) state = Random(state).Bits() + std::lround(place[axis] * 499);
    return Random(state).Float(-1, 1);
}

float RollingNoise(const Vec2& place, int seed) {
    const Vec2 cell = glm::floor(place), share = glm::smoothstep(0.0f, 1.0f, place - cell);
    const auto row = [&](float y) {
        return Lerp(Speckle({cell.x, y, 0}, seed), Speckle({cell.x + 1, y, 0}, seed), share.x);
    };
    return Lerp(row(cell.y), row(cell.y + 1), share.y) * 0.5f + 0.5f;
}

}  // namespace pipeline
