/*
 * Copies one shape's measurements into another of the same kind and tests points against spheres;
 * the kind is checked first because the static downcast is valid only then.
 */
#include "battle/units/Collision.h"

void SphereCollision::Set(const Collision& other) {
    if (other.GetCollisionType() != CT_SPHERE) return;
    m_vCenter = other.m_vCenter;
    m_fRadius = static_cast<const SphereCollision&>(other).m_fRadius;
}

bool SphereCollision::Contains(const engine::Vec3& center, float radius, const engine::Vec3& position) {
    return radius >= glm::distance(center, position);
}

void BoxCollision::Set(const Collision& other) {
    if (other.GetCollisionType() != CT_BOX) return;
    m_vCenter = other.m_vCenter;
    m_vSize = static_cast<const BoxCollision&>(other).m_vSize;
}
