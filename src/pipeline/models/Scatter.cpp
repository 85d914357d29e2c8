/*
 * Stands copies of props on the ground, one entry of the recipe after another. A Strewer builds
 * its prop once around the origin, then stamps out turned, scaled and toned copies, either at
 * listed places or by trying one spot in each cell of a grid. All Strewers append to the same
 * list, so what earlier entries placed takes room from later ones, and the order of entries
 * matters.
 */
#include "pipeline/models/Scatter.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "pipeline/models/Shapes.h"

namespace pipeline {

using namespace engine;

namespace {

/// How far behind itself a prop hides the ground, for each unit of height above a unit's knees.
constexpr float kHiddenPerHeight = 1.2f;
// Measured from y = 0, not from the ground below the prop.
constexpr float kKneeHeight = 0.9f;
/// A unit at the very edge of the field sticks out this far.
constexpr float kClearance = 0.5f;

/// Places the copies of one entry of `props`.
class Strewer {
public:
    Strewer(const Value& entry, const Ground& ground, Palette& palette, int seed, std::vector<Placed>& placed)
        : m_entry(entry), m_ground(ground), m_random(seed), m_placed(placed) {
        // The skeleton has no joints, so the shapes of a prop can't hang on one.
        m_prop.facets = BuildShapes(Value::List{entry.At("prop")}, Skeleton(Value::Map{}), palette);
        m_prop.room = entry.Get("room", 0).AsFloat();
        m_prop.shadeOnly = entry.Get("shadeOnly", false).AsBool();
        if (const Value* light = entry.Find("light")) {
            m_prop.light = palette.ColorAt(palette.Ramp(light->At("color")), 0);
            m_prop.lightRange = light->At("range").AsFloat();
        }
    }

    /// A place is [x, z], perhaps followed by a heading and a scale.
    void PlaceAt(const Value& places) {
        // Listed places are taken as they are, with no test for room or for a hidden field.
        for (const Value& place : places.AsList()) {
            const auto& numbers = place.AsList();
            if (numbers.size() < 2) place.Refuse("x and z, and perhaps a heading and a scale");
            Place({numbers[0].AsFloat(), numbers[1].AsFloat()}, numbers.size() > 2 ? numbers[2].AsFloat() : 0,
                  numbers.size() > 3 ? numbers[3].AsFloat() : 1, 1);
        }
    }

    void Strew(const Region& region) {
        const float spacing = m_entry.At("spacing").AsFloat();
        if (spacing < 0.3f) m_entry.At("spacing").Refuse("0.3 or more");
        const Vec2 scales = m_entry.Get("scale", Value::List{0.8f, 1.2f}).AsVec2();
        const auto [lowest, highest] = m_ground.Extent();
        // Rounded down, so a strip narrower than one cell may stay bare at the far edges. An
        // extent of 21 by 10 with a spacing of 2 gives 10 by 5 cells.
        const Size cells((highest - lowest) / spacing);
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            // These four numbers are drawn before any test, but the tone only for a copy that is
            // placed. A cell whose outcome changes therefore shifts the draws of all cells after
            // it.
            const float x = m_random.Float(0.1f, 0.9f), z = m_random.Float(0.1f, 0.9f);
            const Vec2 place = lowest + (Vec2(cell % cells.x, cell / cells.x) + Vec2(x, z)) * spacing;
            const float scale = m_random.Float(scales.x, scales.y), heading = m_random.Float(0, 360);
            // The draw starts above 0, so a weight of 0 lets nothing through.
            if (m_random.Float(0.001f, 1) > region.Weight(place) || !m_ground.Reaches(place)) continue;
            if (HasRoom(place, scale) && !HidesField(place, heading, scale))
                Place(place, heading, scale, m_random.Float(0.84f, 1));
        }
    }

private:
    /// Every facet counts, since a crown reaches far beyond its trunk.
    bool HidesField(const Vec2& place, float heading, float scale) const {
        const Vec3 foot(place.x, m_ground.HeightAt(place), place.y);
        const Quat turn = AroundAxis(kUp, heading);
        return std::ranges::any_of(m_prop.facets, [&](const Facet& facet) {
            // The same placement that `Place` gives the copy, worked out for the facet's centre
            // alone. A centre at y = 2.9 hides the ground 2.4 further along +z.
            const Vec3 point = foot + turn * facet.Center() * scale;
            const float behind = (point.y - kKneeHeight) * kHiddenPerHeight;
            return behind > 0 && m_ground.Field().Distance(OnGround(point) + Vec2(0, behind)) < kClearance;
        });
    }

    bool HasRoom(const Vec2& place, float scale) const {
        return std::ranges::none_of(m_placed, [&](const Placed& other) {
            // Rooms in the list are already scaled by `Place`, while this prop's own is not. Next
            // to a room of 1, a prop with room 0.5 at scale 1.2 must stay 1.6 away. Props with no
            // room block nobody.
            return other.room > 0 && glm::distance(OnGround(other.position), place) < other.room + m_prop.room * scale;
        });
    }

    void Place(const Vec2& place, float heading, float scale, float tone) {
        Placed copy = m_prop;
        copy.position = {place.x, m_ground.HeightAt(place), place.y};
        copy.room *= scale;
        Transform(copy.facets, ComposePose(copy.position, AroundAxis(kUp, heading), Vec3(scale)));
        for (Facet& facet : copy.facets) {
            // Shade is cool, so blue is dimmed least.
            for (Corner& corner : facet.corners) corner.tint *= Vec3(tone, tone, std::sqrt(tone));
        }
        m_placed.push_back(std::move(copy));
    }

    const Value& m_entry;
    const Ground& m_ground;
    Random m_random;
    std::vector<Placed>& m_placed;
    Placed m_prop;
};

}  // namespace

std::vector<Placed> ScatterProps(const Value& land, const Areas& areas, const Ground& ground, Palette& palette) {
    std::vector<Placed> placed;
    // Kept in a named value, because the loop and the Strewers hold references into it.
    const Value entries = land.Get("props", Value::List{});
    // Entries count up from here, so seed 2 gives 2001, 2002 and so on. An entry inserted in the
    // middle reseeds those after it.
    int seed = land.Get("seed", 0).AsInt() * 1000;
    for (const Value& entry : entries.AsList()) {
        entry.AllowOnly(
            {"prop", "places", "where", "soft", "patches", "spacing", "scale", "room", "light", "shadeOnly"});
        Strewer strewer(entry, ground, palette, ++seed, placed);
        if (const Value* places = entry.Find("places")) {
            strewer.PlaceAt(*places);
        } else {
            strewer.Strew(Region(entry, areas, seed));
        }
    }
    return placed;
}

}  // namespace pipeline
