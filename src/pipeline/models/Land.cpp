/*
 * Assembles a map's scenery from its description. The ground is triangulated, painted and shaded
 * by the props; then the visible facets of the props join it, the lamps light everything together,
 * and the result is turned to its heading. Colours gather in the corners' tints on the way, so
 * each step builds on what the earlier ones left there.
 */
#include "pipeline/models/Land.h"

#include <algorithm>
#include <glm/common.hpp>

#include "pipeline/models/Scatter.h"
#include "pipeline/models/ShadeMap.h"
#include "pipeline/models/Shapes.h"

namespace pipeline {

using namespace engine;

namespace {

/// Darkens the ground where props keep the sun off it, and a little all around their feet.
void CastShade(Facets& ground, const std::vector<Placed>& props, const Ground& surface, const Vec3& sun,
               const Vec3& shade) {
    const auto [lowest, highest] = surface.Extent();
    ShadeMap fromSun(lowest, highest), fromSky(lowest, highest);
    for (const Placed& prop : props) {
        // Slides a corner along the sunlight down to the height of the prop's position: with a sun
        // of (1, -1, 0), a corner 3 above it lands 3 further along x. `sun.y` must not be 0, which
        // `BuildLand` ensures.
        const auto fallen = [&](const Corner& corner) {
            return OnGround(corner.position - sun * ((corner.position.y - prop.position.y) / sun.y));
        };
        for (const Facet& facet : prop.facets) {
            const auto& [a, b, c] = facet.corners;
            // Facets that glow cast no shade, judged by their first corner.
            if (a.glow > 0.5f) continue;
            fromSun.Cover(fallen(a), fallen(b), fallen(c));
            fromSky.Cover(OnGround(a.position), OnGround(b.position), OnGround(c.position));
        }
    }
    for (Facet& facet : ground) {
        for (Corner& corner : facet.corners) {
            const Vec2 place = OnGround(corner.position);
            // The sun's shade is looked up close by, the sky's in a wider circle. Corners that
            // glow are darkened less.
            const float depth = 0.75f * fromSun.Around(place, 0.3f) + 0.5f * fromSky.Around(place, 0.7f);
            corner.tint *= Lerp(Vec3(1), shade, depth * (1 - corner.glow));
        }
    }
}

/// What a lamp lights shines by itself in the lamp's colour, which costs the renderer no light.
void CastLight(Facets& facets, const Placed& lamp) {
    const Vec3 source = lamp.position + kUp;
    for (Facet& facet : facets) {
        // The extra 2 lets in facets whose center is out of range but whose corners may not be.
        if (glm::distance(facet.Center(), source) > lamp.lightRange + 2) continue;
        // A facet edge-on to the lamp still gets 0.7, and one turned fully away gets 0.
        const float facing = Clamp01(0.7f + glm::dot(Normalized(facet.Cross()), Normalized(source - facet.Center())));
        for (Corner& corner : facet.corners) {
            const float near = 1 - glm::smoothstep(0.0f, lamp.lightRange, glm::distance(corner.position, source));
            // Takes a share of what is left up to full glow, so several lamps can't push a glow
            // past 1.
            const float share = near * facing * (1 - corner.glow);
            // The added 0.45 lets even a black surface take on the lamp's colour.
            corner.tint = Lerp(corner.tint, lamp.light * (0.45f + corner.tint), share);
            corner.glow += share;
        }
    }
}

/// Whether a camera that looks down can see it.
bool CanBeSeen(const Facet& facet, const Ground& ground) {
    // Drops facets that face almost straight down and those with no corner above the ground.
    return Normalized(facet.Cross()).y > -0.8f && std::ranges::any_of(facet.corners, [&](const Corner& corner) {
               return corner.position.y > ground.HeightAt(OnGround(corner.position));
           });
}

// Must come before `CastLight`, which blends tints as finished colours; a ramp applied afterwards
// would colour the light too.
Facet WithColorInTint(Facet facet, const Palette& palette) {
    for (Corner& corner : facet.corners) corner.tint *= palette.ColorAt(facet.ramp, corner.along);
    facet.ramp = Palette::kWhite;
    return facet;
}

}  // namespace

Land BuildLand(const Value& land, Palette& palette) {
    land.AllowOnly(
        {"heading", "size", "margin", "cell", "seed", "sun", "shade", "areas", "outlines", "relief", "paint", "props"});
    const Vec3 sun = land.At("sun").AsVec3();
    if (sun.y >= 0) land.At("sun").Refuse("a direction that leads down");
    const Areas areas(land.At("areas"));
    const Ground ground(land, areas);
    const std::vector<Placed> props = ScatterProps(land, areas, ground, palette);

    // The floor is copied while the scenery is still bare ground, so it holds no paint and no
    // props.
    Land built{ground.Triangulate(), {}};
    std::ranges::copy_if(built.scenery, std::back_inserter(built.floor),
                         [&](const Facet& facet) { return ground.Field().Distance(OnGround(facet.Center())) < 0; });
    ground.Paint(built.scenery, palette);
    // Only the ground is darkened, as the props join the scenery afterwards.
    CastShade(built.scenery, props, ground, sun, palette.ColorAt(palette.Ramp(land.At("shade")), 0));
    for (const Placed& prop : props) {
        for (const Facet& facet : prop.facets) {
            // Props that are `shadeOnly` have cast their shade by now and are not drawn.
            if (!prop.shadeOnly && CanBeSeen(facet, ground)) built.scenery.push_back(WithColorInTint(facet, palette));
        }
    }
    // A loop of its own, so that each lamp also reaches props that stand later in the list.
    for (const Placed& prop : props) {
        if (prop.lightRange > 0) CastLight(built.scenery, prop);
    }
    // The turn comes last, because areas, heights and the sun are all given in the map's unturned
    // axes. The floor gets the same turn to stay under the scenery.
    const Mat4 heading = ComposePose({}, AroundAxis(kUp, land.Get("heading", 0).AsFloat()), Vec3(1));
    Transform(built.scenery, heading);
    Transform(built.floor, heading);
    return built;
}

}  // namespace pipeline
