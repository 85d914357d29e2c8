#include "engine/navigation/NavigationAgent.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(NavigationAgent);

namespace {

constexpr float kFastestPush = 3;
/// An overlap this small is left alone, so that a crowd comes to rest.
constexpr float kSlack = 0.01f;

struct LiveAgents {
    std::vector<const NavigationAgent*> all;
};

}  // namespace

bool NavigationAgent::HasMesh() const { return NearestWalkablePoint(GetNode().Position()).has_value(); }

void NavigationAgent::OnEnabled() {
    TheWorld().Get<LiveAgents>().all.push_back(this);
    m_settled = false;
    m_pushSpeed = 0;
}

void NavigationAgent::OnDisabled() { std::erase(TheWorld().Get<LiveAgents>().all, this); }

void NavigationAgent::OnAnimate() {
    const Vec3 position = GetNode().Position(), scale = GetNode().WorldScale();
    const bool stayed = m_settled && position.x == m_position.x && position.z == m_position.z;
    m_position = position;
    m_worldSize = {m_radius * scale.x, m_height * scale.y};
    m_settled = true;

    const Vec3 wayOut = WayOutOfOthers();
    m_pushSpeed = wayOut == Vec3() ? 0 : std::min(kFastestPush, m_pushSpeed + m_acceleration * DeltaTime());
    if (stayed && m_pushSpeed == 0) return;

    const auto snapped = NearestWalkablePoint(StepTowards(position, position + wayOut, m_pushSpeed * DeltaTime()));
    if (!snapped) return;
    m_position = {snapped->x, position.y, snapped->z};
    GetNode().SetPosition(m_position);
}

Vec3 NavigationAgent::WayOutOfOthers() const {
    Vec3 way;
    // Two on the very same spot part in opposite directions.
    Vec3 tieBreak = kRight;
    for (const NavigationAgent* other : TheWorld().Get<LiveAgents>().all) {
        if (other == this) tieBreak = -kRight;
        if (other == this || !other->m_settled) continue;
        const Vec3 gap = m_position - other->m_position;
        if (gap.y > other->m_worldSize.y || -gap.y > m_worldSize.y) continue;
        const float distance = glm::length(Vec2(gap.x, gap.z));
        const float overlap = m_worldSize.x + other->m_worldSize.x - distance;
        if (overlap > kSlack) way += (distance > 0 ? Vec3(gap.x, 0, gap.z) / distance : tieBreak) * (overlap / 2);
    }
    return way;
}

}  // namespace engine
