#pragma once

#include <string_view>

#include "player/PlayerEnums.h"

class AbilityInfo;

/// A unit's absolute stats.
class UnitAbilityInfo {
public:
    void Init() { *this = {}; }
    /// Adds the other's stats; the animation factors multiply.
    void AddUnitAbilityInfo(const UnitAbilityInfo& info);
    /// Applies percentage ups.
    void AddAbilityInfo(const AbilityInfo& info);

    /// Sets one main stat to `factor` times its growth curve, whose three tuning keys begin with `keyPrefix`.
    void SetFromGrowthCurve(MainAbilityType type, std::string_view keyPrefix, float fAddedLevel, float factor = 1);

    double m_dMaxHp = 0;
    double m_dAttackValue = 0;
    double m_dDefenceValue = 0;
    double m_dSkillAttackValue = 0;
    float m_fCriticalDamageRateValue = 0;
    float m_fCriticalUsableRateValue = 0;
    float m_fMoveSpeed = 0;
    float m_fMoveAniSpeed = 1;
    float m_fAttackAniSpeed = 1;
};
