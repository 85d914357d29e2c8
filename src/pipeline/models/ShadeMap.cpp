/*
 * Marks the grid cells whose centres lie under triangles, then answers how much of a square is
 * marked. Triangles have to be covered before the squares around them are asked for.
 */
#include "pipeline/models/ShadeMap.h"

#include <glm/common.hpp>

namespace pipeline {

using namespace engine;

namespace {

constexpr float kCell = 0.15f;

float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

ShadeMap::ShadeMap(const Vec2& lowest, const Vec2& highest)
    : m_lowest(lowest),
      m_size((highest - lowest) / kCell + 1.0f),
      m_covered(static_cast<size_t>(m_size.x) * m_size.y) {}

Size ShadeMap::CellOf(const Vec2& place) const {
    // Places beyond the grid fall into its border cells, so indices stay in range.
    return glm::clamp(Size((place - m_lowest) / kCell), Size(0), m_size - 1);
}

void ShadeMap::Cover(const Vec2& a, const Vec2& b, const Vec2& c) {
    const Size from = CellOf(glm::min(a, glm::min(b, c))), to = CellOf(glm::max(a, glm::max(b, c)));
    const float side = Turn(a, b, c);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 p = m_lowest + (Vec2(x, y) + 0.5f) * kCell;
            // Multiplying by `side` accepts either winding. A triangle without area covers
            // nothing.
            if (Turn(a, b, p) * side > 0 && Turn(b, c, p) * side > 0 && Turn(c, a, p) * side > 0) {
                m_covered[y * m_size.x + x] = true;
            }
        }
    }
}

float ShadeMap::Around(const Vec2& place, float reach) const {
    const Size from = CellOf(place - reach), to = CellOf(place + reach);
    int covered = 0;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) covered += m_covered[y * m_size.x + x] ? 1 : 0;
    }
    // Counts just the cells within the grid, of which there is at least one: 10 covered out of 5
    // by 5 give 0.4.
    return static_cast<float>(covered) / ((to.x - from.x + 1) * (to.y - from.y + 1));
}

}  // namespace pipeline
