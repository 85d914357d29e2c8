/*
 * Works out the damage of one hit: attack less defence, split over the hits, then scaled by
 * spread, critical, the target's reduction, the boss bonus and the damage rate. The critical roll
 * was made earlier and arrives in the hit; only the spread is drawn here.
 */
#include "battle/hits/HitDamage.h"

#include <algorithm>

#include "battle/hits/HitInfo.h"
#include "data/CorvaneDataManager.h"
#include "engine/scene/World.h"

// Which sums are made in single precision is part of the rules.
double HitDamage::CalHitDamage(const HitInfo& hitInfo, const Unit& hitOwner) {
    constexpr double kLeastDamage = 1;
    if (!hitInfo.unitAttacker) return kLeastDamage;
    const UnitInfo& attacker = *hitInfo.unitAttacker->GetUnitInfo();
    const UnitInfo& target = *hitOwner.GetUnitInfo();
    const bool active = hitInfo.skill && hitInfo.skill->GetSkillType() == ST_ACTIVE;
    const bool ranged = hitInfo.skill && hitInfo.skill->GetSkillAttackDistanceType() == ADT_LONG;

    const double attack = active ? attacker.GetSkillAttackValue() : attacker.GetAttackValue();
    const float spread = engine::RandomFloat(0, CorvaneDataManager::TuningFloat("DamageMinMaxRateValue")) + 1;
    float critical = 1;
    if (hitInfo.bCritical)
        critical =
            CorvaneDataManager::TuningFloat("CriticalDamageRateValue") + 1 + attacker.GetCiriticlaDamageRateValue();

    // Attack 300, defence 100, 4 hits, spread 1.1 and critical 2 give 200 / 4 * 1.1 * 2 = 110. The
    // `max` keeps a hit count of 0 from dividing by zero.
    double damage = (attack - target.GetDefenceValue()) / std::max(1, hitInfo.nHitCount) * spread * critical;
    damage = std::max(0.0, damage);
    damage *= 1 - (ranged ? target.GetLongDistanceDamageDownValue() : target.GetShortDistanceDamageDownValue());
    if (hitOwner.GetUnitDetailType() == UDT_BOSS) damage *= 1 + attacker.GetAbilityBossDamageUpValue();

    // The bullet bonus is added to the rate, not multiplied: 1.5 and 0.2 make 1.7.
    const double rate =
        hitInfo.dDamageRate + (hitInfo.bUseHolyBullet ? attacker.GetAbilityHolyBulletDamageUpValue() : 0);
    return std::max(kLeastDamage, damage * rate);
}
