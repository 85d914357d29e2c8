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
    struct Knot {
        engine::Vec3 position;
        /// The entry of `outlines` that it was moved onto; -1 for none.
        int outline = -1;
    };
    std::vector<float> GridLines(float halfSize) const;
    /// Wherever the outline passes between two knots, moves the nearer one onto it.
    void DrawOnto(std::vector<Knot>& knots, size_t width, const engine::Value& outline, int index) const;

    const engine::Value& m_land;
    const Areas& m_areas;
    const Area& m_field;
    engine::Vec2 m_halfSize;
    float m_margin, m_cell;
    std::vector<Rise> m_relief;
};

inline engine::Vec2 OnGround(const engine::Vec3& point) { return {point.x, point.z}; }

}  // namespace pipeline
