#pragma once

#include "player/stats/GrownUnitInfo.h"

/// A guardian's record. It attacks as hard as its master; its other stats grow with its own level.
class GuardianUnitInfo : public GrownUnitInfo {
public:
    void SetInfo(const rtDataGuardian* row, int nLevel);
    /// Takes over the stats that follow the master's.
    virtual void SetAbilityInfo(const UnitInfo& ownerUnitInfo);

private:
    void SetBaseAbilityInfo() override { GrowBaseAbilities(*m_rtGuardianData); }

    const rtDataGuardian* m_rtGuardianData = nullptr;
};

/// A shadow clone's record: its master's row and attack values with skills of its own, and no HP.
class CloneOneSelfUnitInfo : public GuardianUnitInfo {
public:
    void SetInfo(const rtDataUnit* cloneRow, const rtDataUnit* ownerRow);
    void SetAbilityInfo(const UnitInfo& ownerUnitInfo) override;
    void CalAbilityInfo() override;
    int GetUnitIndex() const override { return m_rtCloneUnitData->Index; }

private:
    void SetSkillInfo() override;

    const rtDataUnit* m_rtCloneUnitData = nullptr;
};
