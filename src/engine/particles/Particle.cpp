/*
 * Draws a particle's fixed properties from a recipe once, then works out where it is at a given
 * age. `Launch` picks a starting point and a unit direction in the emitter's space, and `Draw`
 * adds speed, life and looks from the same random stream. `PositionAt` keeps no state, so a caller
 * may ask for ages in whatever order it likes.
 */
#include "engine/particles/Particle.h"

namespace engine {

namespace {

// 0 degrees heads along +z and 90 along +x; a rise of 90 points straight up whatever the first
// angle.
Vec3 Heading(float degrees, float risingDegrees) {
    const float around = degrees * kRadiansPerDegree, up = risingDegrees * kRadiansPerDegree;
    return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up)};
}

/// Where a particle starts, and which way it flies.
Ray Launch(const ParticleRecipe& recipe, Random& random, float place) {
    const float along = recipe.even ? place : random.Float(0, 1);
    const float around = (along - 0.5f) * recipe.arc;
    // The root spreads starts evenly over the disc's area; without it they would crowd the middle.
    // A draw of 0.25 lands at half the radius.
    const float withinDisc = recipe.radius * std::sqrt(random.Float(0, 1));
    switch (recipe.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            // Equal bands of height on a sphere have equal areas, so an even draw of height covers
            // the surface evenly.
            const float height = random.Float(recipe.shape == EmitterShape::Dome ? 0 : -1, 1);
            const Vec3 direction = Heading(around, std::asin(height) * kDegreesPerRadian);
            return {direction * recipe.radius, direction};
        }
        case EmitterShape::Ring: return {Heading(around, 0) * recipe.radius, Heading(around, recipe.spread)};
        case EmitterShape::Disc: return {Heading(around, 0) * withinDisc, Heading(around, recipe.spread)};
        case EmitterShape::Cone:
            return {Heading(around, 0) * withinDisc,
                    Heading(around, 90 - recipe.spread * std::sqrt(random.Float(0, 1)))};
        case EmitterShape::Box: break;
    }
    return {recipe.box * (Vec3{random.Float(0, 1), random.Float(0, 1), along} - 0.5f), kUp};
}

}  // namespace

Particle Particle::Draw(const ParticleRecipe& recipe, Random& random, float place) {
    // The fields below are drawn in the order they are written, so moving one changes what a given
    // seed produces.
    const auto pick = [&random](const Range& range) { return random.Float(range.low, range.high); };
    const Ray launch = Launch(recipe, random, place);
    return {.origin = launch.origin,
            .velocity = launch.direction * pick(recipe.speed),
            .life = pick(recipe.life),
            .size = pick(recipe.size),
            .angle = pick(recipe.angle),
            .spin = pick(recipe.spin),
            .luck = random.Float(0, 0.9999f)};
}

Vec3 Particle::PositionAt(float age, const ParticleRecipe& recipe, const EmitterPose& pose) const {
    // Drag shortens the time for which the first speed counts, and brings a fall to a steady speed.
    const bool slowed = recipe.drag > 0;
    // `expm1` stays exact when drag times age is tiny. With drag 2, the first second covers 0.43
    // of the starting speed, and no age covers more than 0.5.
    const float coasted = slowed ? -std::expm1(-recipe.drag * age) / recipe.drag : age;
    const float fallen = recipe.gravity * (slowed ? (age - coasted) / recipe.drag : age * age / 2);

    Vec3 local = origin + velocity * coasted;
    if (recipe.orbit != 0) local = AroundAxis(kUp, recipe.orbit * age) * local;
    local += recipe.drift * age;
    if (recipe.wobble != 0) {
        const float phase = 40 * luck + age * (2 + luck);
        local += recipe.wobble * Vec3(std::sin(phase), 0.4f * std::sin(1.3f * phase), std::cos(0.8f * phase));
    }
    // The fall is taken off after the rotation, so a tilted emitter's particles still drop
    // straight down in the world.
    return pose.position + (pose.rotation * local - kUp * fallen) * pose.scale;
}

}  // namespace engine
