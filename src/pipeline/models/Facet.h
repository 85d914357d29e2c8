#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace pipeline {

struct Corner {
    engine::Vec3 position;
    int joint = 0;
    /// Where on its facet's colour ramp it lies, 0..1.
    float along = 0;
    /// Multiplies the ramp's colour.
    engine::Vec3 tint{1};
    /// At 1 it shows its own colour whatever the light.
    float glow = 0;
};

/// One flat triangle of a model in the making, in engine space.
struct Facet {
    std::array<Corner, 3> corners;
    /// In the model's `Palette`.
    int ramp = 0;

    /// Points out of the front, and is as long as twice the area.
    engine::Vec3 Cross() const {
        return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    }
    engine::Vec3 Center() const { return (corners[0].position + corners[1].position + corners[2].position) / 3.0f; }
    void Flip() { std::swap(corners[1], corners[2]); }
};

using Facets = std::vector<Facet>;

}  // namespace pipeline
