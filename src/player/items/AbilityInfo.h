#pragma once

#include "player/PlayerEnums.h"

class JsonCoder;

/// One bonus: a sub ability of equipment, or what an artifact gives.
struct stAbilityInfo {
    void JsonFields(JsonCoder& json);

    AbilityType m_eAbilityType = AT_NONE;
    float m_fValue = 0;
};

/// One enchant level of the hero.
struct stMainAbilityInfo {
    MainAbilityType m_eMainAbilityType = MAT_Attack;
    int m_nLevel = 0;
};

/// The bonuses that equipment, artifacts, titles and buffs give, as fractions: 0.25 is +25 %.
class AbilityInfo {
public:
    void Init() { *this = {}; }
    void AddAbilityInfo(const AbilityInfo& info);
    /// A type that names no bonus changes nothing.
    void AddAbilityInfo(AbilityType eType, float fValue);
    void AddAbilityInfo(stAbilityInfo info) { AddAbilityInfo(info.m_eAbilityType, info.m_fValue); }
    /// 0 for a type that names no bonus.
    float GetValue(AbilityType eType) const;

    AbilityInfo operator+(const AbilityInfo& other) const;
    AbilityInfo operator-(const AbilityInfo& other) const;

    float m_fAttackUp = 0;
    float m_fSkillAttackUp = 0;
    float m_fDefenceUp = 0;
    float m_fHpUp = 0;
    float m_fCriticalDamageRateUp = 0;
    float m_fCriticalUsableRateUp = 0;
    float m_fLongDistanceDamageDown = 0;
    float m_fShortDistanceDamageDown = 0;
    float m_fBleedingResist = 0;
    float m_fFreezingResist = 0;
    float m_fStunResist = 0;
    float m_fKnockBackResist = 0;
    float m_fMoveSpeedUp = 0;
    float m_fAttackSpeedUp = 0;
    float m_fHitGetHp = 0;
    float m_fDeadGetHp = 0;
    float m_fRecoveryPerSecond = 0;
    float m_fBossDamageUp = 0;
    float m_fHolyBulletDamageUp = 0;
    float m_fBleedingProbabilityUp = 0;
    float m_fFreezingProbabilityUp = 0;
    float m_fStunProbabilityUp = 0;
    float m_fKnockBackProbabilityUp = 0;
    float m_fSkillCoolTimeDown = 0;
    float m_fGoldGainUp = 0;
    float m_fTokenGainUp = 0;
};
