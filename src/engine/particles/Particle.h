#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleRecipe.h"

namespace engine {

/// Where an emitter stands in the world.
struct EmitterPose {
    Vec3 position;
    Quat rotation = kNoRotation;
    float scale = 1;
};

/// What a particle was given at birth. Its path is a formula of its age, so a frame that is not drawn moves nothing.
struct Particle {
    /// `place` is its share, 0..1, of an evenly spaced burst.
    static Particle Draw(const ParticleRecipe& recipe, Random& random, float place);

    Vec3 PositionAt(float age, const ParticleRecipe& recipe, const EmitterPose& pose) const;

    double birth = 0;
    EmitterPose birthPose;
    /// In the emitter's space.
    Vec3 origin, velocity;
    float life = 1, size = 1, angle = 0, spin = 0;
    /// In 0..1: picks its colour, the phase of its wobble and the axis that a mesh tumbles about.
    float luck = 0;
};

}  // namespace engine
