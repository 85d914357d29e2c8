#pragma once

#include "engine/core/Listener.h"
#include "engine/scene/Component.h"

namespace engine {

/// Eases its node to a local position, on unscaled time. A clipping panel's region stays where it is seen.
class Spring : public Component {
public:
    /// Starts or redirects the node's spring. It disables itself on arrival.
    static Spring& Begin(Node& node, const Vec3& target, float strength = 8);

    const Vec3& Target() const { return m_target; }

    Listener<void()> OnArrived;

private:
    void OnFrame() override;

    Vec3 m_target;
    float m_strength = 8;
};

}  // namespace engine
