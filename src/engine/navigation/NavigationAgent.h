#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// While it is enabled, it keeps its node on the navigation mesh and eases it away from other enabled agents that it
/// overlaps. It moves the node after the frame's per-frame hooks, and only sideways: height is left to the ground.
class NavigationAgent : public Component {
public:
    /// Whether there is a mesh for it to stand on.
    bool HasMesh() const;

    /// Both are without the node's scale. Agents on different levels, by their heights, leave each other alone.
    void SetRadius(float radius) { m_radius = radius; }
    void SetHeight(float height) { m_height = height; }
    /// How quickly the push apart gathers speed, in units per second squared.
    void SetAcceleration(float acceleration) { m_acceleration = acceleration; }
    float Radius() const { return m_radius; }
    float Height() const { return m_height; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;

    float m_radius = 0.5f, m_height = 2, m_acceleration = 8, m_pushSpeed = 0;
    /// Where the last frame left it.
    Vec3 m_position;
    bool m_settled = false;
};

}  // namespace engine
