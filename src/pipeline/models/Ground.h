#pragma once

#include "pipeline/models/Areas.h"
#include "pipeline/models/Facet.h"
#include "pipeline/models/Palette.h"

namespace pipeline {

/// The surface of a map: an uneven grid around the area "field", raised by its `relief` and coloured by its `paint`.
class Ground {
public:
    Ground(const engine::Value& land, const Areas& areas);

    /// Where units walk. It is level, at height 0.
    const Area& Field() const { return m_field; }
    /// The lowest and highest corner of the grid.
    std::pair<engine::Vec2, engine::Vec2> Extent() const;
    /// Whether the camera can ever see the place.
    bool Reaches(const engine::Vec2& place) const { return m_field.Distance(place) < m_margin; }
    float HeightAt(const engine::Vec2& place) const;
    /// Unpainted.
    Facets Triangulate() const;
    void Paint(Facets& facets, Palette& palette) const;

private:
    struct Rise {
        Region region;
        float height, rough;
    };
    std::vector<float> GridLines(float halfSize) const;
    Corner CornerAt(const engine::Vec2& place) const { return {{place.x, HeightAt(place), place.y}}; }
    /// Splits the facets that an outline crosses, so that paths and shores have clean edges.
    Facets CutAlong(const engine::Value& outline, const Facets& facets) const;

    const engine::Value& m_land;
    const Areas& m_areas;
    const Area& m_field;
    engine::Vec2 m_halfSize;
    float m_margin, m_cell;
    std::vector<Rise> m_relief;
};

inline engine::Vec2 OnGround(const engine::Vec3& point) { return {point.x, point.z}; }

}  // namespace pipeline
