#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pipeline {

/// Which parts of the ground lie in shade, as a fine grid.
class ShadeMap {
public:
    ShadeMap(const engine::Vec2& lowest, const engine::Vec2& highest);

    void Cover(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);
    /// How much of the square that reaches that far from the place is covered, 0..1.
    float Around(const engine::Vec2& place, float reach) const;

private:
    engine::Size CellOf(const engine::Vec2& place) const;

    engine::Vec2 m_lowest;
    engine::Size m_size;
    std::vector<bool> m_covered;
};

}  // namespace pipeline
