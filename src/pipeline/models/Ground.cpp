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
    if (m_cell < 0.2f) land.At("cell").Refuse("0.2 or more");
    if (const Value* relief = land.Find("relief")) {
        for (const Value& rise : relief->AsList()) {
            rise.AllowOnly({"where", "soft", "patches", "height", "rough"});
            m_relief.push_back({Region(rise, areas, 200 + static_cast<int>(m_relief.size())),
                                rise.Get("height", 0).AsFloat(), rise.Get("rough", 0).AsFloat()});
        }
    }
}

std::pair<Vec2, Vec2> Ground::Extent() const { return {-m_halfSize - m_margin, m_halfSize + m_margin}; }

float Ground::HeightAt(const Vec2& place) const {
    if (m_field.Distance(place) <= 0) return 0;
    float height = 0;
    for (const Rise& rise : m_relief) {
        height += rise.region.Weight(place) * (rise.height + rise.rough * RollingNoise(place / 2.7f, 7));
    }
    return height;
}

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

void Ground::DrawOnto(std::vector<Knot>& knots, size_t width, const Value& outline, int index) const {
    if (outline.AsList().size() != 2) outline.Refuse("an area and a distance from its edge");
    const Area& area = m_areas.Named(outline.AsList()[0].AsText(), outline);
    const float distance = outline.AsList()[1].AsFloat();
    std::vector<float> beyond;
    for (const Knot& knot : knots) beyond.push_back(area.Distance(OnGround(knot.position)) - distance);

    for (size_t i = width; i + width < knots.size(); ++i) {
        const auto isNearerThan = [&](size_t other) {
            return beyond[i] * beyond[other] < 0 && std::abs(beyond[i]) <= std::abs(beyond[other]);
        };
        if (knots[i].outline >= 0 || std::ranges::none_of(std::array{i - 1, i + 1, i - width, i + width}, isNearerThan))
            continue;
        const Vec2 place = area.NearestAt(distance, OnGround(knots[i].position));
        knots[i] = {{place.x, HeightAt(place), place.y}, index};
    }
}

Facets Ground::Triangulate() const {
    const std::vector<float> columns = GridLines(m_halfSize.x), rows = GridLines(m_halfSize.y);
    const size_t width = columns.size();
    std::vector<Knot> knots;
    for (const float z : rows) {
        for (const float x : columns) {
            const Vec2 place = Vec2(x, z) + Vec2(Speckle({x, z, 0}, 1), Speckle({x, z, 0}, 2)) * m_cell * 0.2f;
            knots.push_back({{place.x, HeightAt(place), place.y}});
        }
    }
    const Value outlines = m_land.Get("outlines", Value::List{});
    for (int index = 0; const Value& outline : outlines.AsList()) DrawOnto(knots, width, outline, index++);

    Facets facets;
    const auto add = [&](const Knot& a, const Knot& b, const Knot& c) {
        const Facet facet{{Corner{a.position}, Corner{b.position}, Corner{c.position}}, Palette::kWhite};
        if (facet.Cross().y > 1e-4f && Reaches(OnGround(facet.Center()))) facets.push_back(facet);
    };
    const auto joined = [](const Knot& a, const Knot& b) { return a.outline >= 0 && a.outline == b.outline; };
    for (size_t i = 0; i + width + 1 < knots.size(); ++i) {
        if (i % width == width - 1) continue;
        std::array quad{knots[i], knots[i + width], knots[i + width + 1], knots[i + 1]};
        // The cut follows an outline where one crosses the cell, so that paths and shores have clean edges.
        if (joined(quad[1], quad[3]) || (!joined(quad[0], quad[2]) && Speckle(quad[0].position, 3) > 0)) {
            std::ranges::rotate(quad, quad.begin() + 1);
        }
        add(quad[0], quad[1], quad[2]);
        add(quad[0], quad[2], quad[3]);
    }
    return facets;
}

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
            const float weight = strength * region.Weight(OnGround(center));
            if (weight == 0) continue;
            for (Corner& corner : facet.corners) {
                const float along =
                    RollingNoise(OnGround(corner.position) / 3.1f, -seed) + grain * Speckle(center, seed);
                corner.tint = Lerp(corner.tint, palette.ColorAt(ramp, along), weight);
                corner.glow = Lerp(corner.glow, glow, weight);
            }
        }
    }
}

}  // namespace pipeline
