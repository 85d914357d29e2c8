/*
 * Pushes overlapping agents apart and holds them on the navigation mesh. The first agent to ask in
 * a frame makes the shared `LiveAgents` survey all enabled ones; each then adds up its ways out of
 * its neighbours, moves along the sum at a growing speed and snaps to the mesh. Neighbours are
 * read from the survey, so a push made earlier in the frame does not alter what later agents see
 * of them.
 */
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

/// The enabled agents as they stood before any was pushed in this frame, sorted from left to right so that each need
/// look only at those beside it.
class LiveAgents {
public:
    Vec3 WayOutOfOthers(const NavigationAgent& agent) {
        // `exchange` stores the new frame and gives back the old, so the survey is taken once a
        // frame. The initial -1 brings on the first.
        if (const int64_t frame = TheWorld().GetClock().Frame(); std::exchange(m_frame, frame) != frame) Survey();
        const Body self = BodyOf(agent, 0);
        // Nobody further off than this can overlap. With a radius of 0.5, a largest radius of 1
        // and x at 5, only bodies from 3.5 to 6.5 are looked at.
        const float reach = self.radius + m_largestRadius;
        Vec3 way;
        // Two on the very same spot part in opposite directions.
        Vec3 tieBreak = kRight;
        for (auto other = std::ranges::lower_bound(m_bodies, self.position.x - reach, {}, LeftToRight);
             other != m_bodies.end() && other->position.x <= self.position.x + reach; ++other) {
            if (other->agent == &agent) {
                // Bodies sorted before this agent push it along `kRight`, those after it the other
                // way. Of two on one spot, each thus gets the opposite direction.
                tieBreak = -kRight;
            } else if (std::abs(other->position.z - self.position.z) < reach) {
                way += WayOutOf(self, *other, tieBreak);
            }
        }
        return way;
    }

    std::vector<const NavigationAgent*> all;

private:
    struct Body {
        Vec3 position;
        float radius, height;
        const NavigationAgent* agent;
        size_t order;
    };

    static Body BodyOf(const NavigationAgent& agent, size_t order) {
        const Vec3 scale = agent.GetNode().WorldScale();
        return {agent.GetNode().Position(), agent.Radius() * scale.x, agent.Height() * scale.y, &agent, order};
    }

    static float LeftToRight(const Body& body) { return body.position.x; }

    static Vec3 WayOutOf(const Body& self, const Body& other, const Vec3& tieBreak) {
        const Vec3 gap = self.position - other.position;
        // Positions are taken as the feet: one agent stands above the other's head, so they do not
        // touch.
        if (gap.y > other.height || -gap.y > self.height) return {};
        const float distance = glm::length(Vec2(gap.x, gap.z));
        const float overlap = self.radius + other.radius - distance;
        if (overlap <= kSlack) return {};
        // Each takes half, as the other makes its own way out. Radii of 0.5 at a distance of 0.8
        // overlap by 0.2, so each is to move 0.1.
        return (distance > 0 ? Vec3(gap.x, 0, gap.z) / distance : tieBreak) * (overlap / 2);
    }

    void Survey() {
        m_bodies.clear();
        m_largestRadius = 0;
        for (const NavigationAgent* agent : all)
            m_largestRadius = std::max(m_largestRadius, m_bodies.emplace_back(BodyOf(*agent, m_bodies.size())).radius);
        // The sort is not stable, so `order` settles equal x. The tie break relies on both agents
        // of a pair seeing the same order.
        std::ranges::sort(m_bodies, {}, [](const Body& body) { return std::pair(body.position.x, body.order); });
    }

    std::vector<Body> m_bodies;
    float m_largestRadius = 0;
    int64_t m_frame = -1;
};

}  // namespace

bool NavigationAgent::HasMesh() const { return NearestWalkablePoint(GetNode().Position()).has_value(); }

void NavigationAgent::OnEnabled() {
    TheWorld().Get<LiveAgents>().all.push_back(this);
    // Makes the first frame snap the node to the mesh even if nothing pushes it.
    m_settled = false;
    m_pushSpeed = 0;
}

void NavigationAgent::OnDisabled() { std::erase(TheWorld().Get<LiveAgents>().all, this); }

void NavigationAgent::OnAnimate() {
    const Vec3 position = GetNode().Position();
    // Height is left out, since this component does not set it.
    const bool stayed = m_settled && position.x == m_position.x && position.z == m_position.z;
    m_position = position;
    m_settled = true;

    const Vec3 wayOut = TheWorld().Get<LiveAgents>().WayOutOfOthers(*this);
    // Speed builds up while there is an overlap and drops to 0 without one. With an acceleration
    // of 8, the top speed of 3 is reached after 0.375 s.
    m_pushSpeed = wayOut == Vec3() ? 0 : std::min(kFastestPush, m_pushSpeed + m_acceleration * DeltaTime());
    // An agent at rest needs no mesh query.
    if (stayed && m_pushSpeed == 0) return;

    const auto snapped = NearestWalkablePoint(StepTowards(position, position + wayOut, m_pushSpeed * DeltaTime()));
    if (!snapped) return;
    // The snapped place is remembered, so that the next frame can tell whether anything else has
    // moved the node.
    m_position = {snapped->x, position.y, snapped->z};
    GetNode().SetPosition(m_position);
}

}  // namespace engine
