/*
 * Supplies the vector, angle and rotation helpers, mostly as pure functions over glm. They settle
 * the degenerate cases, such as zero vectors, parallel axes and cosines rounded past 1, so that
 * callers get a defined result instead of NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

// Rounding can yield a cosine such as 1.0000001, for which acos gives NaN.
float AngleOfCosine(float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian; }

}  // namespace

float Wrap(float value, float length) {
    // The floor makes negatives wrap upwards: -30 with length 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value rounds up to length itself, which lies outside the range.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

Vec3 Normalized(const Vec3& vector) { return NormalizedOrZero(vector); }
Vec2 Normalized(const Vec2& vector) { return NormalizedOrZero(vector); }

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    return lengths < 1e-15f ? 0 : AngleOfCosine(glm::dot(a, b) / lengths);
}

// The dot product is the cosine of half the angle. Its sign is dropped because a quaternion and
// its negation are the same rotation.
float AngleBetween(const Quat& a, const Quat& b) { return 2 * AngleOfCosine(std::abs(glm::dot(a, b))); }

Vec3 StepTowards(const Vec3& from, const Vec3& to, float distance) {
    const float length = glm::distance(from, to);
    // The zero test matters for a negative distance, which would otherwise divide by zero.
    return length <= distance || length == 0 ? to : from + (to - from) / length * distance;
}

Quat AroundAxis(const Vec3& axis, float degrees) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kRadiansPerDegree, direction);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Turning about y leaves the height of the z axis alone, so that height is minus the sine of
    // the x angle.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, turns about y and z cannot be told apart, so y takes both.
    const bool upright = std::abs(sinX) > 0.9999999;
    const glm::dvec3 radians(std::asin(sinX), upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                             upright ? 0 : std::atan2(m[0][1], m[1][1]));
    Vec3 degrees(glm::degrees(radians));
    // Rounding must not turn 0 into 359.9999.
    for (int i = 0; i < 3; ++i) degrees[i] = std::abs(degrees[i]) < 1e-4f ? 0 : Wrap(degrees[i], 360);
    return degrees;
}

Quat Facing(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is zero or parallel to z, another sideways axis is needed. A steep z takes the part
    // of kRight square to it; a flatter one cannot be parallel to kUp.
    if (x == Vec3(0)) x = std::abs(z.y) > 0.5f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// The conjugate is the inverse only at length 1.
Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }

Mat4 ComposePose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// The box only grows, so min and max must hold a real point first; zeros would keep the origin
// inside.
void Bounds::Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace engine
