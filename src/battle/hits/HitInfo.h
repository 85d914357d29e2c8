#pragma once

#include "battle/units/Unit.h"
#include "player/stats/SkillInfo.h"

/// One hit on its way from an attacker to a target. Each receiver works on its own copy.
struct HitInfo {
    engine::Handle<Unit> unitAttacker;
    /// The combo step that struck; none for damage over time.
    SkillInfoPtr skill;
    /// How many hits the attack's damage is spread over.
    int nHitCount = 0;
    double dDamageRate = 0;
    bool bCritical = false;
    bool bUseHolyBullet = false;
    /// Damage over time, which sets off no buffs on either side.
    bool bBuffHit = false;
    /// Filled in by the target.
    double dFinalDamageValue = 0;
    float fDelayTime = 0;

    SKILL_ATTACK_DAMAGE_TYPE DamageType() const { return skill ? skill->GetSkillDamageType() : SADT_NONE; }
    /// None without an attacker.
    BuffManager* AttackerBuffs() const { return unitAttacker ? unitAttacker->GetBuffManager() : nullptr; }
};
