/*
 * Moves a launched effect towards its target frame by frame and strikes on arrival. Init and
 * StartPos must both run before the first frame, as they supply the speed, the target and the
 * starting height. OnFrame then steps with Move_Base and calls Hit_Attack once that reports
 * arrival. Going inactive is the sign for the owning manager to take the effect back.
 */
#include "battle/skills/Projectile.h"

#include <cmath>
#include <numbers>

#include "battle/skills/Skill.h"
#include "engine/scene/World.h"
#include "presentation/effects/EffectManager.h"

using engine::Vec3;

QUORVI_COMPONENT(Projectile);

void Projectile::Init(Skill& skill, Unit& unitOwner, Unit* unitTarget, Hit& hit) {
    m_skill = &skill;
    m_unitOwner = &unitOwner;
    m_unitTarget = unitTarget;
    m_getHit = &hit;
    // The speed is fixed at launch, but the skill is kept by pointer and read again at the hit, so
    // it must outlive the flight.
    m_fSpeed = skill.GetSkillInfo()->GetProjectileSpeed();
    m_vMoveDirection = unitOwner.GetDirection();
    m_bActive = true;
    m_bPause = false;
    GetNode().SetRotation(engine::Facing(m_vMoveDirection));
}

void Projectile::StartPos(const Vec3& vStart) {
    m_vStartPosition = m_vCurPosition = vStart;
    GetNode().SetPosition(vStart);
}

void Projectile::OnDisabled() {
    m_bActive = false;
    // Clearing the owner is how the manager notices that a listed projectile is no longer its own.
    m_unitOwner = nullptr;
}

void Projectile::OnFrame() {
    if (!m_bActive || m_bPause) return;
    // A target that is gone or inactive ends the flight without a strike; only arrival below leads
    // to one.
    m_bActive = m_unitOwner && m_unitTarget && m_unitTarget->m_bActive;
    if (!m_bActive) return;
    m_bActive = Move_Base(m_unitTarget->GetPosition());
    if (!m_bActive) Hit_Attack();
}

bool Projectile::Move_Base(const Vec3& vTargetPosition) {
    // The aim takes the projectile's own height, so the flight stays level. At speed 5 and a frame
    // of 0.1 seconds the step is 0.5, and a target 0.4 away counts as reached.
    const Vec3 aim(vTargetPosition.x, m_vCurPosition.y, vTargetPosition.z);
    const float distance = glm::distance(aim, m_vCurPosition);
    const float step = m_fSpeed * engine::DeltaTime();
    // At distance zero the last direction is kept, which avoids dividing by zero.
    if (distance > 0) m_vMoveDirection = (aim - m_vCurPosition) / distance;
    m_vCurPosition = engine::StepTowards(m_vCurPosition, aim, step);
    GetNode().SetPosition(m_vCurPosition);
    GetNode().SetRotation(engine::Facing(m_vMoveDirection));
    return distance > step;
}

bool Projectile::Move_Curve(const Vec3& vTargetPosition) {
    const Vec3 aim(vTargetPosition.x, m_vCurPosition.y, vTargetPosition.z);
    const Vec3 start(m_vStartPosition.x, m_vCurPosition.y, m_vStartPosition.z);
    const float distance = glm::distance(aim, m_vCurPosition);
    const float whole = glm::distance(aim, start);
    const float step = m_fSpeed * engine::DeltaTime();
    if (distance > 0) m_vMoveDirection = (aim - m_vCurPosition) / distance;
    m_vCurPosition = engine::StepTowards(m_vCurPosition, aim, step);
    // A target standing on the launch point leaves no arc to draw.
    const float arc = whole > 0 ? std::sin(std::numbers::pi_v<float> * distance / whole) : 0.0f;
    const Vec3 previous = GetNode().Position();
    // For a whole way of 10, the lift is 0 at distance 10, 2 at distance 5 and 0 again at the
    // target. It goes to the node only, so the tracked position stays level for the next step.
    GetNode().SetPosition(m_vCurPosition + Vec3(0, 2 * arc, 0));
    const Vec3 moved = GetNode().Position() - previous;
    if (glm::length(moved) > 0)
        GetNode().SetRotation(
            engine::Slerp(GetNode().Rotation(), engine::Facing(glm::normalize(moved)), 3 * engine::DeltaTime()));
    return distance > step;
}

void Projectile::Hit_Attack() {
    if (m_unitTarget->IsDead()) return;
    m_getHit->StartHit(*m_skill, 0);
    EffectManager::AddEffectInPool(m_skill->GetSkillInfo()->GetProjectileHitEffect(), m_vCurPosition, m_vMoveDirection);
}
