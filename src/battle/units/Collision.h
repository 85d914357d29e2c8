#pragma once

#include "engine/core/Math.h"

enum COLLISION_TYPE { CT_SPHERE = 0, CT_BOX = 1 };

/// A shape around a centre that a point can be tested against.
class Collision {
public:
    virtual ~Collision() = default;
    virtual COLLISION_TYPE GetCollisionType() const = 0;
    /// Takes the other's centre and size when it is of the same kind; another kind is ignored.
    virtual void Set(const Collision& other) = 0;
    virtual bool Contains(const engine::Vec3& position) const = 0;

    engine::Vec3 m_vCenter{};
};

class SphereCollision : public Collision {
public:
    COLLISION_TYPE GetCollisionType() const override { return CT_SPHERE; }
    void Set(const Collision& other) override;
    bool Contains(const engine::Vec3& position) const override { return Contains(m_vCenter, m_fRadius, position); }
    /// The surface counts as inside.
    static bool Contains(const engine::Vec3& center, float radius, const engine::Vec3& position);

    float m_fRadius = 0;
};

/// A box that contains nothing: no rule tests points against boxes.
class BoxCollision : public Collision {
public:
    COLLISION_TYPE GetCollisionType() const override { return CT_BOX; }
    void Set(const Collision& other) override;
    bool Contains(const engine::Vec3& position) const override { return Contains(m_vCenter, m_vSize, position); }
    static bool Contains(const engine::Vec3& /*center*/, const engine::Vec3& /*size*/,
                         const engine::Vec3& /*position*/) {
        return false;
    }

    engine::Vec3 m_vSize{};
};
