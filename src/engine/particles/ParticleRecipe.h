#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

/// A number that each particle draws for itself: `2`, or `[1, 3]`.
struct Range {
    float low = 0, high = 0;
};

template <>
struct FieldCodec<Range> {
    static void Read(Range& field, const Value& value, Node* holder);
};

/// Where particles start and which way they fly. `Sphere` and `Dome` send them outwards, `Ring` and `Disc` outwards in
/// the x-z plane, `Cone` and `Box` along +y.
QUORVI_ENUM_CLASS(EmitterShape, Sphere, Dome, Ring, Disc, Cone, Box);

/// `Stretched` lies along its flight, `Flat` in the emitter's x-z plane with its top to +z, and `Upright` stands on
/// its foot along the emitter's y and turns to the camera.
QUORVI_ENUM_CLASS(ParticleFacing, Camera, Stretched, Flat, Upright);

/// What a particle system emits, as its template gives it. See docs/effects.md.
struct ParticleRecipe {
    struct Burst {
        float time = 0;
        int count = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    float delay = 0, duration = 1;
    bool loop = false, prewarm = false, unscaledTime = false;
    /// Particles a second.
    float rate = 0;
    /// So many at the start of each pass.
    int count = 0;
    std::vector<Burst> bursts;
    Range life{1, 1};

    /// When above 0, a length of 1 is so many units of the interface's design, whatever the scale of the node and its
    /// parents.
    float interfaceScale = 0;
    /// Particles stay where they were born when the node moves on.
    bool leftBehind = false;
    Vec3 offset;
    Quat turn = kNoRotation;
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// A cone's half angle; for a ring or disc, how far upwards particles fly.
    float spread = 0;
    /// The part of a ring or disc that is used, centred on +z.
    float arc = 360;
    /// A burst is spaced evenly round the arc, or along a box's z.
    bool even = false;
    Vec3 box{1};

    Range speed;
    /// In the emitter's space, but `gravity` pulls down in the world.
    Vec3 drift;
    float gravity = 0, drag = 0, orbit = 0, wobble = 0;

    ParticleFacing facing = ParticleFacing::Camera;
    /// Drawn in place of a picture, shaded by its normals.
    Asset<Mesh> mesh;
    Range size{1, 1}, angle, spin;
    /// Height over width.
    float aspect = 1;
    /// For `Stretched`: the seconds of flight that are added to its length.
    float stretch = 0;
    /// The seconds of its path that a ribbon behind it covers.
    float trail = 0;
    /// The picture's place in the material's texture, from the top left, and how many there are across and down.
    int tile = 0;
    Size tiles{1, 1};
    /// Passed through evenly over its life; with `pickColor` each particle keeps one of them.
    std::vector<Color> colors{kWhite};
    bool pickColor = false;
    /// 0 covers what is behind, 1 only adds light.
    float additive = 0;
    /// By the part of its life that has passed.
    std::optional<Curve> sizeOverLife, alphaOverLife;
    /// Shows through whatever stands in front.
    bool onTop = false;
};

}  // namespace engine
