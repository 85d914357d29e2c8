/*
 * Covers a share of the remaining way in each frame, snaps onto the target within half a unit,
 * then switches itself off.
 */
#include "engine/widgets/Spring.h"

#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"

namespace engine {

QUORVI_COMPONENT(Spring);

Spring& Spring::Begin(Node& node, const Vec3& target, float strength) {
    auto& spring = node.GetOrAdd<Spring>();
    spring.m_target = target;
    spring.m_strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void Spring::OnFrame() {
    Node& node = GetNode();
    const Vec3 before = node.LocalPosition();
    const bool arrives = glm::distance(before, m_target) < 0.5f;
    // Frame rate does not change the pace: at strength 8, 0.1 seconds cover 1 - e^-0.8, about 55%
    // of the way.
    const Vec3 after = arrives ? m_target : Lerp(before, m_target, 1 - std::exp(-m_strength * UnscaledDeltaTime()));
    node.SetLocalPosition(after);
    if (auto* panel = node.Get<Panel>()) panel->SetClipOffset(panel->ClipOffset() - Vec2(after - before));
    if (!arrives) return;
    // Before the listener, which may begin the spring again.
    SetEnabled(false);
    OnArrived();
}

}  // namespace engine
