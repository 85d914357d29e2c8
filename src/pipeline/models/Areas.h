#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace pipeline {

/// A part of a map's ground: strokes of a round brush, with a wavering edge.
class Area {
public:
    /// From `{strokes: [[[x, z, radius], ...], ...], waver: reach}`.
    Area(std::string name, const engine::Value& description);

    const std::string& Name() const { return m_name; }
    /// To its edge; negative inside.
    float Distance(const engine::Vec2& place) const;

private:
    std::string m_name;
    std::vector<std::pair<engine::Vec3, engine::Vec3>> m_segments;
    float m_waver;
};

class Areas {
public:
    explicit Areas(const engine::Value& areas);

    /// Throws about `mention` when there is none of that name.
    const Area& Named(const std::string& name, const engine::Value& mention) const;

private:
    std::vector<Area> m_areas;
};

/// Where a coat of paint, a rise or a kind of prop applies: the `where`, `soft` and `patches` of its description.
class Region {
public:
    Region(const engine::Value& description, const Areas& areas, int seed);

    /// 0 outside to 1 well inside.
    float Weight(const engine::Vec2& place) const;

private:
    struct Band {
        const Area* area;
        engine::Vec2 distances;
    };

    std::vector<Band> m_bands;
    float m_soft;
    /// Their size, and about how much of the ground they cover.
    engine::Vec2 m_patches;
    int m_seed;
};

}  // namespace pipeline
