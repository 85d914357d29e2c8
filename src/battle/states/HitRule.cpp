/*
 * Turns a hit, the unit's buffs and its current state into one reaction; the buffs are asked
 * first, so a unit that may not show a hit motion gets `SADT_NONE` whatever the hit.
 */
#include "battle/states/HitRule.h"

#include "battle/buffs/BuffManager.h"
#include "battle/skills/SkillManager.h"
#include "battle/states/StateManager.h"

SKILL_ATTACK_DAMAGE_TYPE HitRule::OnHitDefaultRule(const Unit& unit, const HitInfo& hitInfo) {
    if (!unit.GetBuffManager()->IsUsableHitMotionBuff()) return SADT_NONE;
    const STATES_TYPE state = unit.GetStateManager()->GetCurStateType();
    const bool unoccupied = state == UST_WAIT || state == UST_MOVE;

    // A unit already in `UST_HIT` gets `SADT_NONE` here, so a run of normal hits does not restart
    // the flinch.
    if (hitInfo.DamageType() == SADT_NORMAL) return unoccupied ? SADT_NORMAL : SADT_NONE;
    if (hitInfo.DamageType() != SADT_KNOCKBACK) return SADT_NONE;

    const SkillInfo* skill = state == UST_ATTACK ? unit.GetSkillManager()->GetCurSkillInfo() : nullptr;
    const bool inNormalAttack = skill && skill->GetSkillType() == ST_NORMAL;
    return unoccupied || state == UST_HIT || inNormalAttack ? SADT_KNOCKBACK : SADT_NONE;
}
