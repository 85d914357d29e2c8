/*
 * Lays a jittered grid over the map, raises it by the relief, cuts it along outlines and tints it
 * coat by coat. `HeightAt` is the one source of height, for grid points and cut points alike.
 * `Triangulate` has to come before `Paint`, which changes the facets it is given. The land's
 * description and the areas are held by reference and must outlive the ground.
 */
#include "pipeline/models/Ground.h"

#include <algorithm>

#include "pipeline/models/Noise.h"

namespace pipeline {

using namespace engine;

Ground::Ground(const Value& land, const Areas& areas)
    : m_land(land),
      m_areas(areas),
      m_field(areas.Named("field", land.At("areas"))),
      m_halfSize(land.At("size").AsVec2() * 0.5f),
      m_margin(land.At("margin").AsFloat()),
      m_cell(land.At("cell").AsFloat()) {
    // `GridLines` steps outward by the cell, and with a cell of 0 it would not come to an end.
    if (m_cell < 0.2f) land.At("cell").Refuse("0.2 or more");
    if (const Value* relief = land.Find("relief")) {
        for (const Value& rise : relief->AsList()) {
            rise.AllowOnly({"where", "soft", "patches", "height", "rough"});
            // The seed follows from the rise's place in the list, so reordering the relief moves
            // its patches.
            m_relief.push_back({Region(rise, areas, 200 + static_cast<int>(m_relief.size())),
                                rise.Get("height", 0).AsFloat(), rise.Get("rough", 0).AsFloat()});
        }
    }
}

std::pair<Vec2, Vec2> Ground::Extent() const { return {-m_halfSize - m_margin, m_halfSize + m_margin}; }

float Ground::HeightAt(const Vec2& place) const {
    // Relief that reaches into the field has no effect there.
    if (m_field.Distance(place) <= 0) return 0;
    float height = 0;
    for (const Rise& rise : m_relief) {
        height += rise.region.Weight(place) * (rise.height + rise.rough * RollingNoise(place / 2.7f, 7));
    }
    return height;
}

// Lines are added in pairs, so the result is sorted and symmetric around 0. Steps widen outside
// the half size: 8 units beyond it, the next step is two cells long.
std::vector<float> Ground::GridLines(float halfSize) const {
    std::vector<float> lines{0};
    while (lines.back() < halfSize + m_margin) {
        // The far ground is seen small, through props and fog.
        const float next = lines.back() + m_cell * (1 + std::max(lines.back() - halfSize, 0.0f) / 8);
        lines.insert(lines.begin(), -next);
        lines.push_back(next);
    }
    return lines;
}

Facets Ground::Triangulate() const {
    const std::vector<float> columns = GridLines(m_halfSize.x), rows = GridLines(m_halfSize.y);
    // The jitter depends only on the even grid position, so the quads that meet at a knot get the
    // same point and no gaps open between them.
    const auto knot = [&](size_t column, size_t row) {
        const Vec3 even{columns[column], rows[row], 0};
        return CornerAt(Vec2(even) + Vec2(Speckle(even, 1), Speckle(even, 2)) * m_cell * 0.24f);
    };
    Facets facets;
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            // Judged by the quad's lowest corner alone.
            if (!Reaches({columns[column], rows[row]})) continue;
            std::array quad{knot(column, row), knot(column, row + 1), knot(column + 1, row + 1), knot(column + 1, row)};
            // Starting one corner later lays the dividing diagonal the other way and keeps the
            // winding, which breaks up the grid's regular look.
            if (Speckle(quad[0].position, 3) > 0) std::rotate(quad.begin(), quad.begin() + 1, quad.end());
            facets.push_back({{quad[0], quad[1], quad[2]}});
            facets.push_back({{quad[0], quad[2], quad[3]}});
        }
    }
    const Value outlines = m_land.Get("outlines", Value::List{});
    // Each outline cuts what the ones before it left.
    for (const Value& outline : outlines.AsList()) facets = CutAlong(outline, facets);
    return facets;
}

Facets Ground::CutAlong(const Value& outline, const Facets& facets) const {
    if (outline.AsList().size() != 2) outline.Refuse("an area and a distance from its edge");
    const Area& area = m_areas.Named(outline.AsList()[0].AsText(), outline);
    const float distance = outline.AsList()[1].AsFloat();
    const auto beyond = [&](const Corner& corner) { return area.Distance(OnGround(corner.position)) - distance; };
    // Worked out from the inner end, so that both facets of an edge get the very same point.
    const auto crossing = [&](Corner inner, Corner outer) {
        if (beyond(inner) > 0) std::swap(inner, outer);
        // The share of the way at which the distance reaches the outline: with -1 inside and 3
        // outside it is -1 / (-1 - 3) = 0.25. The limits keep the point off both ends, where it
        // would make facets with hardly any area.
        const float share = std::clamp(beyond(inner) / (beyond(inner) - beyond(outer)), 0.02f, 0.98f);
        // This is a fresh corner with its own height and no tint or glow, so cutting must come
        // before painting.
        return CornerAt(OnGround(Lerp(inner.position, outer.position, share)));
    };
    Facets cut;
    for (const Facet& facet : facets) {
        auto corners = facet.corners;
        const auto outside = [&](const Corner& corner) { return beyond(corner) > 0; };
        const auto count = std::ranges::count_if(corners, outside);
        // With 0 or 3 corners outside, the facet lies on one side and stays whole.
        if (count % 3 == 0) {
            cut.push_back(facet);
            continue;
        }
        // Finds the corner that has its side to itself: the outer one if one is outside, the inner
        // one if two are. Rotating it to the front keeps the winding.
        const auto isAlone = [&](const Corner& corner) { return outside(corner) == (count == 1); };
        std::rotate(corners.begin(), std::ranges::find_if(corners, isAlone), corners.end());
        const auto& [alone, next, last] = corners;
        const Corner first = crossing(alone, next), second = crossing(last, alone);
        // The tip becomes one facet, and the four-cornered rest becomes two.
        cut.insert(cut.end(), {{{alone, first, second}}, {{first, next, last}}, {{first, last, second}}});
    }
    return cut;
}

// Coats go on in list order, each blended over the ones before it.
void Ground::Paint(Facets& facets, Palette& palette) const {
    int seed = 100;
    for (const Value& coat : m_land.At("paint").AsList()) {
        coat.AllowOnly({"where", "soft", "patches", "color", "grain", "glow", "strength"});
        const Region region(coat, m_areas, ++seed);
        const int ramp = palette.Ramp(coat.At("color"));
        const float grain = coat.Get("grain", 0.22f).AsFloat(), glow = coat.Get("glow", 0).AsFloat();
        const float strength = coat.Get("strength", 1).AsFloat();
        for (Facet& facet : facets) {
            const Vec3 center = facet.Center();
            // One weight for the whole facet, so a coat without softness ends along facet edges,
            // such as those cut by an outline.
            const float weight = strength * region.Weight(OnGround(center));
            if (weight == 0) continue;
            for (Corner& corner : facet.corners) {
                // The noise is taken at the corner and runs on smoothly across facets, while the
                // grain is taken at the center and shifts a whole facet at once.
                const float along =
                    RollingNoise(OnGround(corner.position) / 3.1f, -seed) + grain * Speckle(center, seed);
                corner.tint = Lerp(corner.tint, palette.ColorAt(ramp, along), weight);
                corner.glow = Lerp(corner.glow, glow, weight);
            }
        }
    }
}

}  // namespace pipeline
