#pragma once

#include <algorithm>

#include "engine/core/Math.h"

/// Rectangles in the plane of the interface.
namespace engine {

inline const Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

inline Vec2 Lowest(const Rect& rect) { return {rect.x, rect.y}; }
inline Vec2 Highest(const Rect& rect) { return {rect.x + rect.width, rect.y + rect.height}; }
inline Vec2 Extent(const Rect& rect) { return {rect.width, rect.height}; }
/// The point at those shares of the width and height.
inline Vec2 PointIn(const Rect& rect, const Vec2& share) { return Lowest(rect) + Extent(rect) * share; }
inline Vec2 Middle(const Rect& rect) { return PointIn(rect, Vec2(0.5f)); }
inline Rect Between(const Vec2& low, const Vec2& high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
inline bool IsEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

/// Empty when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    // Taking the far corner of the endless rectangle would round the other's away.
    if (a == kEverywhere) return b;
    if (b == kEverywhere) return a;
    return Between(glm::max(Lowest(a), Lowest(b)), glm::min(Highest(a), Highest(b)));
}

/// The rectangle along the axes around a rectangle's four corners, each taken through `map`.
template <class Map>
Rect Around(const Rect& rect, const Map& map) {
    Vec2 low(map(Vec3(Lowest(rect), 0))), high = low;
    for (const Vec2& share : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 corner(map(Vec3(PointIn(rect, share), 0)));
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Between(low, high);
}

}  // namespace engine
