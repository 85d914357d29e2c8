/*
 * Places a unit once per update: a knock-back or a walk works out the new position, the node turns
 * a little towards the heading, and the position is set on the ground and written to the node. A
 * knock-back goes before a walk. The current and previous positions are made equal at the end of
 * each update, so the next step starts from the place the unit really reached. `Init` has to set
 * the owner before a unit is placed or turned.
 */
#include "battle/movement/MoveManager.h"

#include <algorithm>

#include "battle/units/Unit.h"
#include "engine/collision/Casts.h"
#include "engine/collision/Collider.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/World.h"
#include "foundation/math/VelmorMath.h"

using engine::Vec3;
using VelmorMath::NomalizeYZero;

namespace {

/// How far from its target's surface a chase ends.
constexpr float kChaseGap = 0.1f;

}  // namespace

MoveManager::MoveManager() = default;
MoveManager::~MoveManager() = default;

void MoveManager::Init(Unit* owner, engine::CapsuleCollider* capsule, engine::SphereCollider* sphere) {
    m_OwnerUnit = owner;
    m_capsuleCol = capsule;
    m_sphereCol = sphere;
    ResetColScale();
}

// Keeps two sizes: the collider's own, which `GameMoveManager` gives to the navigation agent, and
// the one scaled by the node, used for distances here. A capsule 2 high at scale 1.5 counts as 3
// high.
void MoveManager::ResetColScale() {
    if (!m_OwnerUnit) return;
    const Vec3& scale = m_OwnerUnit->GetNode().LocalScale();
    if (m_capsuleCol) {
        m_fOrgColliderRadius = m_capsuleCol->Radius();
        m_fOrgColliderHeight = m_capsuleCol->Height();
        m_fColliderHeight = m_fOrgColliderHeight * scale.y;
    } else if (m_sphereCol) {
        m_fOrgColliderRadius = m_sphereCol->Radius();
        m_fOrgColliderHeight = m_fOrgColliderRadius + m_sphereCol->Center().y;
        m_fColliderHeight = m_fOrgColliderRadius + m_sphereCol->Center().y * scale.y;
    } else {
        // Without a collider the size stays as it was, scale or not.
        return;
    }
    m_fColliderRadius = m_fOrgColliderRadius * scale.x;
}

void MoveManager::InitMove(const Vec3& position, const Vec3& direction) {
    EnabelNav(false);
    m_vMoveDirection = direction;
    m_OwnerUnit->GetNode().SetRotation(engine::Facing(direction));
    SetForceMove(position);
    m_faderHitMove.ForceEnd();
}

void MoveManager::EnabelNav(bool enabled) {
    if (m_nvAgent && m_nvAgent->IsEnabled() != enabled) m_nvAgent->SetEnabled(enabled);
}

// `m_bMove` is left as it was, so a walk under way goes on after the slide, but in a straight
// line. Its goal is overwritten too: a walk to a point now ends where the knock-back was meant to.
void MoveManager::HitMove(const Vec3& moveBackDir, float fDistance, bool bRotate, float fTime) {
    m_bnvMove = false;
    m_bHitMove = true;
    if (bRotate) SetForceRotate(-moveBackDir);
    m_vHitStartPosition = m_vCurPosition;
    // The fader runs from 0 to the distance, and `StepKnockBack` multiplies the direction by its
    // value. The direction should therefore have length 1.
    m_faderHitMove.Start(0, fDistance, fTime, VelmorMath::easeOutCubic);
    m_vMoveValue = moveBackDir;
    m_vTargetPosition = m_vCurPosition + moveBackDir * fDistance;
}

void MoveManager::SetForceRotate(const Vec3& dir) {
    m_vMoveDirection = dir;
    m_OwnerUnit->GetNode().SetRotation(engine::Facing(NomalizeYZero(dir)));
}

void MoveManager::SetForceMove(const Vec3& pos) {
    m_vCurPosition = pos;
    UpdateTransPosition();
}

void MoveManager::ForceMoveStop() {
    m_bMove = m_bHitMove = m_bnvMove = false;
    m_unitTarget = nullptr;
    m_vMoveValue = {};
}

void MoveManager::OnUpdate() {
    // A paused unit keeps its state, and its slide loses no time.
    if (!m_OwnerUnit || m_OwnerUnit->IsPause()) return;
    const bool moving = m_bMove || m_bHitMove;
    // The agent only eases standing units apart.
    EnabelNav(!moving);
    if (moving) {
        MoveUpdate();
    } else {
        // The agent may have shifted the node since the last update, so its place is read back
        // before it is written again below.
        m_vCurPosition = m_OwnerUnit->GetPosition();
    }
    UpdateTransRotate();
    SetForceMove(ColTest(m_vCurPosition));
}

void MoveManager::UpdateMoveSpeed() { m_fMoveSpeed = m_OwnerUnit->GetUnitInfo()->GetMoveSpeed(); }

void MoveManager::MoveUpdate() {
    UpdateMoveSpeed();
    if (m_bHitMove) {
        StepKnockBack();
    } else if (m_unitTarget && !m_unitTarget->GetNode().IsActive()) {
        // Its pool has put the target away, far under the map, where no walk can end beside it. A target that is
        // only hidden keeps its place, and the walk goes on to it.
        ForceMoveStop();
    } else {
        StepWalk();
    }
}

void MoveManager::StepKnockBack() {
    m_faderHitMove.Update(engine::DeltaTime());
    m_vCurPosition = m_vHitStartPosition + m_vMoveValue * m_faderHitMove.GetCurValue();
    // The line covers this step only. On a hit the unit is set one radius off the border, so that
    // its body stays inside, and the slide ends early.
    if (const auto border = engine::CastToBorder(m_vPrePosition, m_vCurPosition)) {
        m_vCurPosition = border->position + border->normal * m_fColliderRadius;
        m_faderHitMove.ForceEnd();
    }
    m_bHitMove = m_faderHitMove.IsDoing();
}

void MoveManager::StepWalk() {
    if (m_unitTarget) {
        const Vec3 center = m_unitTarget->GetPosition();
        // On the mesh the goal lies on the near side of the target: radii of 0.5 and 0.4 with the
        // gap of 0.1 stop the walker 1.0 from the centre. It is worked out at each step, since the
        // target may move.
        const float gap = m_bnvMove ? m_unitTarget->GetColRadius() + m_fColliderRadius + kChaseGap : 0;
        m_vTargetPosition = center - NomalizeYZero(center - m_vCurPosition) * gap;
    }
    const Vec3 stepTarget = NextStepTarget();
    FaceTowards(stepTarget);
    if (!CalMovePosition(stepTarget)) m_bMove = m_bnvMove = false;
}

Vec3 MoveManager::NextStepTarget() {
    if (!m_bnvMove) return m_vTargetPosition;
    engine::FindPath(m_vCurPosition, m_vTargetPosition, m_nvPath);
    // Corner 0 is the start of the path, so corner 1 is the next turn. With no usable path the
    // unit heads straight for the goal.
    return m_nvPath.corners.size() >= 2 ? m_nvPath.corners[1] : m_vTargetPosition;
}

bool MoveManager::CalMovePosition(const Vec3& target) {
    // Height is left out; `ColTest` puts the unit back on the ground afterwards.
    const Vec3 way(target.x - m_vPrePosition.x, 0, target.z - m_vPrePosition.z);
    const float distance = glm::length(way);
    // Slowing buffs may add up to more than the whole speed.
    const float step = engine::DeltaTime() * std::max(0.0f, m_fMoveSpeed);
    // Reaching a corner is not arriving. With a corner 0.2 away, a step of 0.5 and more corners
    // behind it, the unit takes the whole step, and the next update finds a new path from there.
    const bool arrives = distance <= step && (!m_bnvMove || m_nvPath.corners.size() <= 2);
    m_vCurPosition = m_vPrePosition + engine::Normalized(way) * (arrives ? distance : step);
    return !arrives;
}

void MoveManager::FaceTowards(const Vec3& point) {
    const Vec3 direction = NomalizeYZero(point - m_vCurPosition);
    if (direction != Vec3(0)) m_vMoveDirection = direction;
}

void MoveManager::UpdateTransRotate() {
    const Vec3 level = NomalizeYZero(m_vMoveDirection);
    if (level == Vec3(0)) return;
    engine::Node& node = m_OwnerUnit->GetNode();
    // Turns by a share of the angle that is left: a frame of 0.02 at speed 5 covers a tenth, so
    // the turn slows as it nears the heading.
    node.SetRotation(engine::Slerp(node.Rotation(), engine::Facing(level), engine::DeltaTime() * m_fRotSpeed));
}

void MoveManager::UpdateTransPosition() {
    m_OwnerUnit->GetNode().SetPosition(m_vCurPosition);
    m_vPrePosition = m_vCurPosition;
}

Vec3 MoveManager::ColTest(const Vec3& position) const {
    // The line runs from one body height above to one below, so the unit can climb as well as
    // sink. At a height of 2, ground 3 below is not found and the unit keeps its height.
    const Vec3 reach = engine::kUp * m_fColliderHeight;
    const auto ground = engine::CastLine(position + reach, position - reach, m_nGroundColLayer);
    return ground ? ground->point : position;
}

bool MoveManager::ColGroundTest(const Vec3& start, const Vec3& end, Vec3& hit) const {
    const auto ground = engine::CastLine(start, end, m_nGroundColLayer);
    // `hit` keeps its old value when no ground is met.
    if (ground) hit = ground->point;
    return ground.has_value();
}
