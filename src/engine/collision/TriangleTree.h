#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Triangle = std::array<Vec3, 3>;

/// The stretch of a ray that lies inside a box, cut to 0..length; nothing when there is none.
std::optional<Vec2> StretchInside(const Bounds& box, const Ray& ray, float length);

/// Triangles sorted into nested boxes, so that a ray is tested against only a few.
class TriangleTree {
public:
    TriangleTree() = default;
    explicit TriangleTree(std::vector<Triangle> triangles);

    /// How far along the ray the nearest triangle lies, whichever way it faces.
    std::optional<float> Intersect(const Ray& ray, float length) const;

private:
    /// Branches lie depth first, so `skip` is the next one to look at when this box is missed.
    struct Branch {
        Bounds box;
        uint32_t first = 0, count = 0, skip = 0;
    };
    void Grow(uint32_t first, uint32_t count);

    std::vector<Triangle> m_triangles;
    std::vector<Branch> m_branches;
};

}  // namespace engine
