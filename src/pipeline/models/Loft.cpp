/*
 * Skins a row of rings: bands of triangles join one ring to the next, and the ends are closed by
 * cutting their outlines into triangles. `Triangulate` hands the loft to a Stitcher, which
 * measures its height once and then gathers the facets of bands and caps. Rings are matched by
 * point index, so each needs as many points as the one before it.
 */
#include "pipeline/models/Loft.h"

#include <algorithm>
#include <numeric>

#include "pipeline/models/Noise.h"

namespace pipeline {

using namespace engine;

namespace {

using Triangle = std::array<size_t, 3>;

/// Fills an outline, which may be concave, by cutting off one ear after another.
std::vector<Triangle> Fill(const std::vector<Vec3>& outline) {
    // The summed cross products point along the outline's front even where some corners turn
    // inwards. `turn` is measured against that and is positive for a corner that bulges outwards.
    Vec3 front;
    for (size_t i = 0; i < outline.size(); ++i) front += glm::cross(outline[i], outline[(i + 1) % outline.size()]);
    const auto turn = [&](size_t a, size_t b, size_t c) {
        return glm::dot(glm::cross(outline[b] - outline[a], outline[c] - outline[a]), front);
    };
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Triangle> triangles;
    // Each cut drops one corner, so n points give n - 2 triangles. `misses` counts the corners
    // passed over since the last cut; once it exceeds those left, a whole round has failed and the
    // next corner goes regardless, which ends the loop.
    for (size_t i = 0, misses = 0; left.size() > 2; ++i) {
        i %= left.size();
        const size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](size_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // An outline that crosses itself may have no ear, and is cut all the same.
        if ((turn(a, b, c) <= 0 || std::ranges::any_of(left, inside)) && ++misses <= left.size()) continue;
        triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

class Stitcher {
public:
    explicit Stitcher(const Loft& loft) : m_loft(loft) {
        for (const auto& ring : loft.rings) {
            for (const Vec3& point : ring.points) {
                m_bottom = std::min(m_bottom, point.y);
                m_top = std::max(m_top, point.y);
            }
        }
    }

    void Band(size_t ring) {
        const size_t count = m_loft.rings[ring].points.size();
        for (size_t side = 0; side < count - (m_loft.sheet ? 1 : 0); ++side) {
            const size_t next = (side + 1) % count;
            const int ramp = m_loft.stripes >= 0 && side % 2 ? m_loft.stripes : m_loft.rings[ring].ramp;
            Add({{At(ring, side), At(ring, next), At(ring + 1, next)}, ramp});
            Add({{At(ring, side), At(ring + 1, next), At(ring + 1, side)}, ramp});
        }
    }

    void Cap(size_t ring) {
        for (const auto& [a, b, c] : Fill(m_loft.rings[ring].points)) {
            Facet facet{{At(ring, a), At(ring, b), At(ring, c)},
                        m_loft.capRamp < 0 ? m_loft.rings[ring].ramp : m_loft.capRamp};
            // The first ring's front looks into the solid, so its cap is turned round; the last
            // ring's already faces out.
            if (ring == 0) facet.Flip();
            Add(facet);
        }
    }

    Facets facets;

private:
    Corner At(size_t ring, size_t side) const {
        const Vec3& point = m_loft.rings[ring].points[side];
        // With heights from 0 to 2, a point at 0.5 lies a quarter along. The 1e-4 keeps a flat
        // loft from dividing by zero.
        const float along = m_loft.rampsFollowRings ? ring / (m_loft.rings.size() - 1.0f)
                                                    : (point.y - m_bottom) / std::max(m_top - m_bottom, 1e-4f);
        return {.position = point, .joint = m_loft.rings[ring].joint, .along = along};
    }

    void Add(Facet facet) {
        // Where a ring shrinks to a point, as at a cone's tip, half of a band's triangles have no
        // area.
        if (SquaredLength(facet.Cross()) < 1e-12f) return;
        facets.push_back(facet);
        facet.Flip();
        if (m_loft.sheet) facets.push_back(facet);
    }

    const Loft& m_loft;
    float m_bottom = 1e9f, m_top = -1e9f;
};

}  // namespace

void Loft::Jitter(float reach, int seed) {
    for (Ring& ring : rings) {
        for (Vec3& point : ring.points) {
            // Seeds go in threes, one for each axis: seed 2 takes 6, 7 and 8, and seed 3 goes on
            // from 9.
            point += reach * Vec3(Speckle(point, seed * 3), Speckle(point, seed * 3 + 1), Speckle(point, seed * 3 + 2));
        }
    }
}

Facets Loft::Triangulate() const {
    Stitcher stitcher(*this);
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) stitcher.Band(ring);
    if (capped && !sheet) {
        stitcher.Cap(0);
        stitcher.Cap(rings.size() - 1);
    }
    return std::move(stitcher.facets);
}

}  // namespace pipeline
