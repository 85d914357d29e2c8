/*
 * Measures how far a place lies from brush strokes painted on the map, and turns such distances
 * into weights from 0 to 1. An `Areas` owns the named areas, and a `Region` keeps pointers into
 * it, so the `Areas` must outlive its regions.
 */
#include "pipeline/models/Areas.h"

#include <algorithm>

#include "pipeline/models/Noise.h"

namespace pipeline {

using namespace engine;

Area::Area(std::string name, const Value& description)
    : m_name(std::move(name)), m_waver(description.Get("waver", 0).AsFloat()) {
    description.AllowOnly({"strokes", "waver"});
    for (const Value& stroke : description.At("strokes").AsList()) {
        const auto& points = stroke.AsList();
        // A lone point becomes a segment from itself to itself, which is a round dot.
        for (size_t i = points.size() > 1 ? 1 : 0; i < points.size(); ++i) {
            m_segments.emplace_back(points[i ? i - 1 : 0].AsVec3(), points[i].AsVec3());
        }
    }
}

float Area::Distance(const Vec2& place) const {
    float nearest = 1e6f;
    for (const auto& [from, to] : m_segments) {
        const Vec2 way(to - from);
        // The radius is blended along with the place, so a stroke can taper. The lower bound of
        // 1e-6 keeps a dot from dividing 0 by 0.
        const Vec3 brush = Lerp(from, to, glm::dot(place - Vec2(from), way) / std::max(glm::dot(way, way), 1e-6f));
        nearest = std::min(nearest, glm::distance(place, Vec2(brush)) - brush.z);
    }
    return nearest + m_waver * (2 * RollingNoise(place / 2.2f, static_cast<int>(m_name.size())) - 1);
}

Areas::Areas(const Value& areas) {
    for (const auto& [name, description] : areas.AsMap()) m_areas.emplace_back(name, description);
}

const Area& Areas::Named(const std::string& name, const Value& mention) const {
    const auto found = std::ranges::find(m_areas, name, &Area::Name);
    if (found == m_areas.end()) mention.Refuse("one of the land's areas, which " + name + " is not");
    return *found;
}

Region::Region(const Value& description, const Areas& areas, int seed)
    : m_soft(std::max(description.Get("soft", 0).AsFloat(), 1e-3f)),
      m_patches(description.Get("patches", 1).AsVec2()),
      m_seed(seed) {
    if (const Value* where = description.Find("where")) {
        for (const auto& [name, band] : where->AsMap()) m_bands.push_back({&areas.Named(name, band), band.AsVec2()});
    }
}

float Region::Weight(const Vec2& place) const {
    // Cover of 1 or more skips the noise.
    float weight = m_patches.y >= 1 ? 1 : Clamp01((m_patches.y - RollingNoise(place / m_patches.x, m_seed)) * 8 + 0.5f);
    for (const auto& [area, distances] : m_bands) {
        if (weight == 0) break;
        const float distance = area->Distance(place);
        // Full weight needs `m_soft` of room to both ends of the band: for a band from -2 to 3 and
        // a softness of 2, distance 2 gives min(4, 1) / 2 = 0.5.
        weight *= Clamp01(std::min(distance - distances.x, distances.y - distance) / m_soft);
    }
    return weight;
}

}  // namespace pipeline
