#pragma once

#include "engine/core/Math.h"

namespace pipeline {

/// A chance value in -1..1 that depends only on the place and the seed, so that shapes which share a point agree.
float Speckle(const engine::Vec3& place, int seed);
/// Rolling hills in 0..1, about one unit across.
float RollingNoise(const engine::Vec2& place, int seed);

}  // namespace pipeline
