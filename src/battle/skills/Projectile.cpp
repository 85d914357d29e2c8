#include "battle/skills/Projectile.h"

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
    m_fSpeed = skill.GetSkillInfo()->GetProjectileSpeed();
    m_vMoveDirection = unitOwner.GetDirection();
    m_bActive = true;
    m_bPause = false;
    GetNode().SetRotation(engine::Facing(m_vMoveDirection));
}

void Projectile::StartPos(const Vec3& vStart) {
    m_vCurPosition = vStart;
    GetNode().SetPosition(vStart);
}

void Projectile::OnDisabled() {
    m_bActive = false;
    m_unitOwner = nullptr;
}

void Projectile::OnFrame() {
    if (!m_bActive || m_bPause) return;
    m_bActive = m_unitOwner && m_unitTarget && m_unitTarget->m_bActive;
    if (!m_bActive) return;
    m_bActive = Move_Base(m_unitTarget->GetPosition());
    if (!m_bActive) Hit_Attack();
}

bool Projectile::Move_Base(const Vec3& vTargetPosition) {
    const Vec3 aim(vTargetPosition.x, m_vCurPosition.y, vTargetPosition.z);
    const float distance = glm::distance(aim, m_vCurPosition);
    const float step = m_fSpeed * engine::DeltaTime();
    if (distance > 0) m_vMoveDirection = (aim - m_vCurPosition) / distance;
    StartPos(engine::StepTowards(m_vCurPosition, aim, step));
    GetNode().SetRotation(engine::Facing(m_vMoveDirection));
    return distance > step;
}

void Projectile::Hit_Attack() {
    if (m_unitTarget->IsDead()) return;
    m_getHit->StartHit(*m_skill, 0);
    EffectManager::AddEffectInPool(m_skill->GetSkillInfo()->GetProjectileHitEffect(), m_vCurPosition, m_vMoveDirection);
}
