#pragma once

#include <string>
#include <vector>

#include "pipeline/models/Facet.h"
#include "pipeline/models/Motion.h"
#include "pipeline/models/Palette.h"
#include "pipeline/models/Skeleton.h"

namespace pipeline {

/// All that a model recipe describes (see docs/models.md), worked out and in engine space.
struct Sculpture {
    struct Piece {
        std::string name;
        Facets facets;
    };

    /// Throws a `DataError` for a mistake in the recipe.
    Sculpture(std::string modelName, const engine::Value& recipe);

    std::string name, material;
    /// The renderer's usual one when empty.
    std::string shader;
    /// Multiplies every length.
    float scale;
    /// The least glow of any corner, which lifts a unit out of its map's light.
    float glow;
    /// The colours are in a texture, for skins to replace.
    bool textured;
    Palette palette;
    Skeleton skeleton;
    Pose stance;
    std::vector<Piece> pieces;
    std::vector<Motion> motions;
    /// Each is written as a model of its own: a map's floor, and what its scene places by itself.
    std::vector<Piece> companions;
};

}  // namespace pipeline
