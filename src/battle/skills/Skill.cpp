/*
 * Stores what skills share: the owner and its managers for good, the skill info, target and
 * position for each use.
 */
#include "battle/skills/Skill.h"

#include "battle/buffs/BuffManager.h"
#include "battle/buffs/SpecialBuffs.h"

// The owner's animation and effect managers are dereferenced here, so they must exist before its
// skills are made.
Skill::Skill(Unit& owner, std::unique_ptr<Hit> hit)
    : m_OwnerUnit(owner),
      m_getAnimationManager(*owner.GetAnimationManager()),
      m_getEffectManager(*owner.GetEffectManager()),
      m_Hit(std::move(hit)) {}

void Skill::Start(Unit* unitTarget, SkillInfoPtr skillInfo) {
    m_SkillInfo = std::move(skillInfo);
    m_vUseSkillPosition = m_OwnerUnit.GetPosition();
    m_UnitTarget = unitTarget;
}

const BuffHollyBullet* Skill::GetHollyBulletBuff() const {
    return static_cast<const BuffHollyBullet*>(m_OwnerUnit.GetBuffManager()->GetUseBuff(BT_HOLLYBULLET));
}

void SkillPassive::Start(Unit* unitTarget, SkillInfoPtr skillInfo) {
    Skill::Start(unitTarget, std::move(skillInfo));
    // It never turns active, so the manager drops it at its next update.
    m_Hit->StartHit(*this, 0);
}
