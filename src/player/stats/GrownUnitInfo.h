#pragma once

#include "player/stats/ActorUnitInfo.h"

/// A record whose main stats grow with its level along the monster curves, as monsters' and guardians' do.
class GrownUnitInfo : public ActorUnitInfo {
public:
    int GetLevel() const override { return m_nLevel; }

protected:
    float AddedLevel() const { return static_cast<float>(m_nLevel - 1); }

    /// Resets the base stats and grows the four main ones by the row's rates.
    template <class Row>
    void GrowBaseAbilities(const Row& row) {
        ActorUnitInfo::SetBaseAbilityInfo();
        CalUnitAbility(MAT_Attack, row.m_AttackApplyRate);
        CalUnitAbility(MAT_Defence, row.m_DefenceApplyRate);
        CalUnitAbility(MAT_SkillAttack, row.m_SkillAttackApplyRate);
        CalUnitAbility(MAT_HP, row.m_HPApplyRate);
    }

    int m_nLevel = 1;

private:
    void CalUnitAbility(MainAbilityType type, float applyRate) {
        m_UnitAbilityInfo.SetFromGrowthCurve(type, "MonsterBaseAbiliy", AddedLevel(), applyRate);
    }
};
