/*
 * Runs a skill as a state. `Attack` hands the skill to the skill manager, `OnUpdate` polls until
 * it is no longer active, and `OnPostEnd` stops it. Spawning and despawning take the same path
 * with their own skills.
 */
#include "battle/states/StateAttack.h"

#include "battle/buffs/BuffManager.h"
#include "battle/movement/MoveManager.h"
#include "battle/skills/SkillManager.h"
#include "battle/units/Unit.h"
#include "data/CorvaneDataManager.h"

StateAttack::StateAttack(StateManager& owner, Unit& unit)
    : State(owner, unit), m_getSkillManager(*unit.GetSkillManager()) {}

void StateAttack::Attack(Unit* unitTarget, SkillInfoPtr skillInfo) {
    // Copied, because the parameter is moved into `UseAttack` below while `PlaySpeed` needs the
    // skill's type in every later update.
    m_skillInfo = skillInfo;
    OnStart();
    m_getMoveManager.Rotation(unitTarget);
    m_getSkillManager.UseAttack(unitTarget, std::move(skillInfo));
}

void StateAttack::OnUpdate() {
    if (!m_getSkillManager.IsSkillActive()) OnEnd();
    m_OwnerUnit.SetSpeed(PlaySpeed());
}

float StateAttack::PlaySpeed() const {
    if (GetCurSkillType() != ST_NORMAL) return 1;
    const float speed = m_OwnerUnit.GetUnitInfo()->GetAttackAniSpeed();
    const bool holy = m_getSkillManager.GetCurUseGameItem() || m_OwnerUnit.GetBuffManager()->IsBuffHollyBullet();
    return holy ? speed * CorvaneDataManager::TuningFloat("IngameHolyBulletNormalAttackSpeed") : speed;
}

void StateAttack::OnPostEnd() {
    State::OnPostEnd();
    // An interrupted attack arrives here with its skill still active, and the stop keeps it from
    // running on beside the next state.
    m_getSkillManager.StopSkill();
}

void StateDespawn::OnStart() {
    StateAttack::OnStart();
    m_bDespawnDone = false;
}
