#pragma once

#include "engine/core/Value.h"
#include "pipeline/models/Facet.h"
#include "pipeline/models/Palette.h"

namespace pipeline {

/// A map, from a recipe's `land`.
struct Land {
    /// The painted ground and its props, with their shade and lights worked in.
    Facets scenery;
    /// The part of the ground that units walk on.
    Facets floor;
};

Land BuildLand(const engine::Value& land, Palette& palette);

}  // namespace pipeline
