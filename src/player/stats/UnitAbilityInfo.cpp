/*
 * Builds a unit's absolute stats from level curves, flat stats and percentage ups. A curve value
 * replaces a main stat, flat stats are added and ups multiply, so the order of calls matters: flat
 * stats added after the ups gain nothing from them.
 */
#include "player/stats/UnitAbilityInfo.h"

#include <string>

#include "player/formulas/Formulas.h"
#include "player/items/AbilityInfo.h"

void UnitAbilityInfo::AddUnitAbilityInfo(const UnitAbilityInfo& info) {
    m_dMaxHp += info.m_dMaxHp;
    m_dAttackValue += info.m_dAttackValue;
    m_dDefenceValue += info.m_dDefenceValue;
    m_dSkillAttackValue += info.m_dSkillAttackValue;
    m_fCriticalDamageRateValue += info.m_fCriticalDamageRateValue;
    m_fCriticalUsableRateValue += info.m_fCriticalUsableRateValue;
    m_fMoveSpeed += info.m_fMoveSpeed;
    m_fMoveAniSpeed *= info.m_fMoveAniSpeed;
    m_fAttackAniSpeed *= info.m_fAttackAniSpeed;
}

void UnitAbilityInfo::AddAbilityInfo(const AbilityInfo& info) {
    // Ups are fractions, and repeated calls compound: 100 with 0.2 twice gives 144, while one call
    // with 0.4 gives 140.
    m_dAttackValue *= 1 + info.m_fAttackUp;
    m_dDefenceValue *= 1 + info.m_fDefenceUp;
    m_dMaxHp *= 1 + info.m_fHpUp;
    m_dSkillAttackValue *= 1 + info.m_fSkillAttackUp;
    // Critical rates are added rather than scaled, so an up counts even on a base of 0.
    m_fCriticalDamageRateValue += info.m_fCriticalDamageRateUp;
    m_fCriticalUsableRateValue += info.m_fCriticalUsableRateUp;
    m_fMoveSpeed *= 1 + info.m_fMoveSpeedUp;
    m_fMoveAniSpeed *= 1 + info.m_fMoveSpeedUp;
    m_fAttackAniSpeed *= 1 + info.m_fAttackSpeedUp;
}

void UnitAbilityInfo::SetFromGrowthCurve(MainAbilityType type, std::string_view keyPrefix, float fAddedLevel,
                                         float factor) {
    const auto grown = [&](const char* stat) {
        return factor * GlobalFuntion::CalAbility(fAddedLevel, std::string(keyPrefix) + stat);
    };
    switch (type) {
        case MAT_Attack: m_dAttackValue = grown("Attack"); break;
        case MAT_HP: m_dMaxHp = grown("Hp"); break;
        case MAT_SkillAttack: m_dSkillAttackValue = grown("SkillAttack"); break;
        case MAT_Defence: m_dDefenceValue = grown("Defence"); break;
        default: break;
    }
}
