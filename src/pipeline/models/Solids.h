#pragma once

#include "engine/core/Value.h"
#include "pipeline/models/Loft.h"
#include "pipeline/models/Palette.h"
#include "pipeline/models/Skeleton.h"

namespace pipeline {

/// What a shape takes over from the group that holds it.
struct Finish {
    int joint = 0;
    int ramp = Palette::kWhite;
    float glow = 0;
    /// How far the brightness of its facets varies.
    float speckle = 0;
};

/// The lathe, ball, box, tube or plate that a shape describes, before it is placed. Its points count from their joints.
Facets BuildSolid(const engine::Value& shape, const Finish& finish, const Skeleton& skeleton, Palette& palette);

}  // namespace pipeline
