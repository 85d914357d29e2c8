/*
 * Tests rays against boxes, balls and capsules in the space of their node, so the shapes need not
 * deal with its position, turn or scale. The local direction is deliberately not of unit length,
 * which lets a distance found there hold for the world's ray too. A ray that starts inside a shape
 * does not hit it. Colliders can be found by casts only while they are enabled.
 */
#include "engine/collision/Collider.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/collision/Casts.h"
#include "engine/collision/TriangleTree.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(BoxCollider);
QUORVI_COMPONENT(SphereCollider);
QUORVI_COMPONENT(CapsuleCollider);

namespace {

/// Where a ray enters a ball at the origin.
std::optional<float> EnterBall(const Vec3& origin, const Vec3& direction, float radius, float length) {
    const float speed = SquaredLength(direction);
    // `CapsuleCollider` flattens its ray, which leaves nothing of a vertical one.
    if (speed == 0) return std::nullopt;
    const float nearest = -glm::dot(origin, direction) / speed;
    // What is left of the squared radius at the ray's closest point, negative for a miss. From z =
    // -5 with direction z = 2 and radius 1, the closest point is at 2.5, the spare is 1 and the
    // speed 4, so the ray enters at 2.5 - 0.5 = 2.
    const float spare = radius * radius - SquaredLength(origin + direction * nearest);
    if (spare < 0) return std::nullopt;
    const float distance = nearest - std::sqrt(spare / speed);
    // From inside the ball the entry lies behind the start and is negative, so there is no hit.
    return distance >= 0 && distance <= length ? std::optional(distance) : std::nullopt;
}

}  // namespace

std::optional<float> Collider::Intersect(const Ray& ray, float length) const {
    const Node& node = GetNode();
    // The inverse is worked out again only after the node has moved, and is shared by all the
    // casts in between.
    if (m_poseVersion != node.PoseVersion()) {
        m_poseVersion = node.PoseVersion();
        m_worldToLocal = glm::inverse(node.WorldMatrix());
    }
    // The 1 lets a point take part in the node's translation, and the 0 keeps a direction out of
    // it.
    const Ray local{Vec3(m_worldToLocal * Vec4(ray.origin, 1)), Vec3(m_worldToLocal * Vec4(ray.direction, 0))};
    // A node scaled to nothing has no inverse.
    if (!std::isfinite(glm::dot(local.origin, local.direction))) return std::nullopt;
    return IntersectLocal(local, length);
}

void Collider::OnEnabled() { TheWorld().Get<LiveColliders>().Add(*this); }

void Collider::OnDisabled() { TheWorld().Get<LiveColliders>().Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
    fields.Add("center", m_center);
    fields.Add("size", m_size);
}

std::optional<float> BoxCollider::IntersectLocal(const Ray& ray, float length) const {
    // A negative size counts like a positive one.
    const auto stretch = StretchInside(Bounds::Around(m_center, glm::abs(m_size)), ray, length);
    const bool startsInside = stretch && stretch->x == 0 && stretch->y > 0;
    return stretch && !startsInside ? std::optional(stretch->x) : std::nullopt;
}

void SphereCollider::Describe(Fields& fields) {
    fields.Add("center", m_center);
    fields.Add("radius", m_radius);
}

std::optional<float> SphereCollider::IntersectLocal(const Ray& ray, float length) const {
    return EnterBall(ray.origin - m_center, ray.direction, m_radius, length);
}

void CapsuleCollider::Describe(Fields& fields) {
    fields.Add("center", m_center);
    fields.Add("radius", m_radius);
    fields.Add("height", m_height);
}

std::optional<float> CapsuleCollider::IntersectLocal(const Ray& ray, float length) const {
    const Vec3 origin = ray.origin - m_center, level{1, 0, 1};
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below twice
    // the radius gives 0, which makes the capsule a ball.
    const float reach = std::max(0.0f, m_height / 2 - m_radius);
    // Measures from the nearest point of the middle line. The parts below cannot tell this by
    // themselves, since a ray that starts in the straight part may still enter the ball at an end.
    if (glm::length(origin - kUp * std::clamp(origin.y, -reach, reach)) < m_radius) return std::nullopt;

    // Without its y the wall is a circle, so the test for a ball finds where the ray enters it.
    // That wall has no ends, so the next line drops a hit above or below the straight part.
    auto nearest = EnterBall(origin * level, ray.direction * level, m_radius, length);
    if (nearest && std::abs(origin.y + ray.direction.y * *nearest) > reach) nearest.reset();
    // The ball at an end replaces the hit only if it is entered no later than the nearest one so
    // far.
    for (const float end : {-reach, reach})
        if (const auto cap = EnterBall(origin - kUp * end, ray.direction, m_radius, nearest.value_or(length)))
            nearest = cap;
    return nearest;
}

}  // namespace engine
