#pragma once

#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: +x right, +y up, +z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;
inline constexpr float kDegreesPerRadian = 180.0f / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Blends from `from` to `to`; t is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Wraps a value into [0, length).
float Wrap(float value, float length);

/// The vector at length 1, or zero when it has no direction.
Vec3 Normalized(const Vec3& vector);
Vec2 Normalized(const Vec2& vector);

inline float SquaredLength(const Vec3& vector) { return glm::dot(vector, vector); }

/// Equality for vectors that came out of arithmetic. Use it wherever the rules compare two vectors.
inline bool NearlyEqual(const Vec3& a, const Vec3& b) { return SquaredLength(a - b) < 1e-10f; }

/// The angle between two directions, 0..180; 0 when either is zero.
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);

/// Steps towards a point without passing it.
Vec3 StepTowards(const Vec3& from, const Vec3& to, float distance);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AroundAxis(const Vec3& axis, float degrees);
/// The rotation that turns +z into `forward`; no rotation for a zero vector.
Quat Facing(const Vec3& forward, const Vec3& up = kUp);
/// Turns the short way round; t is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Inverse(const Quat& rotation);

/// Scales, then turns, then moves.
Mat4 ComposePose(const Vec3& position, const Quat& rotation, const Vec3& scale);

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its lowest corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extent() const { return max - min; }
    void Include(const Vec3& point);
};

}  // namespace engine
