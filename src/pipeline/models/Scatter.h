#pragma once

#include <vector>

#include "pipeline/models/Ground.h"

namespace pipeline {

/// One prop standing on a map.
struct Placed {
    Facets facets;
    engine::Vec3 position;
    /// Other props keep this far from it, besides their own room.
    float room = 0;
    /// It only casts its shade here, because the scene holds it as an object of its own.
    bool shadeOnly = false;
    /// The light that it throws on what is near, and how far; 0 for none.
    engine::Vec3 light;
    float lightRange = 0;
};

/// Stands the land's `props` on its ground, in their order: at the `places` given, or strewn over a region where there
/// is room and where they hide none of the field from a camera looking along +z.
std::vector<Placed> ScatterProps(const engine::Value& land, const Areas& areas, const Ground& ground, Palette& palette);

}  // namespace pipeline
