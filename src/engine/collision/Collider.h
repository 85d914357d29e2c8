#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// A shape that casts can hit while it is live. It moves, turns and scales with its node and is on its node's layer.
/// Nothing else collides: there is no physics.
class Collider : public Component {
public:
    /// How far along the ray, in lengths of its direction, the shape is entered. A ray that starts inside misses.
    std::optional<float> Intersect(const Ray& ray, float length) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The same in the node's space, where the direction has any length.
    virtual std::optional<float> IntersectLocal(const Ray& ray, float length) const = 0;

    mutable Mat4 m_worldToLocal{1};
    mutable std::optional<uint32_t> m_poseVersion;
};

/// It may be flat, as the touch area of a control is. Fields: `center`, `size`.
class BoxCollider : public Collider {
public:
    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center) { m_center = center; }
    const Vec3& GetSize() const { return m_size; }
    void SetSize(const Vec3& size) { m_size = size; }

    void Describe(Fields& fields) override;

private:
    std::optional<float> IntersectLocal(const Ray& ray, float length) const override;

    Vec3 m_center, m_size{1};
};

/// Fields: `center`, `radius`.
class SphereCollider : public Collider {
public:
    const Vec3& Center() const { return m_center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    void Describe(Fields& fields) override;

private:
    std::optional<float> IntersectLocal(const Ray& ray, float length) const override;

    Vec3 m_center;
    float m_radius = 0.5f;
};

/// Stands upright; its height includes the round ends. Fields: `center`, `radius`, `height`.
class CapsuleCollider : public Collider {
public:
    const Vec3& Center() const { return m_center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }

    void Describe(Fields& fields) override;

private:
    std::optional<float> IntersectLocal(const Ray& ray, float length) const override;

    Vec3 m_center;
    float m_radius = 0.5f, m_height = 2;
};

}  // namespace engine
