#pragma once

#include "battle/units/Actor.h"

/// A companion that takes its master's side and strikes with its master's attack.
class Guardian : public Actor {
public:
    UNIT_TYPE GetUnitType() const override { return UT_GUARDIAN; }
    UNIT_DETAIL_TYPE GetUnitDetailType() const override;

    /// The record is a `GuardianUnitInfo`.
    void SetUnitInfo(std::shared_ptr<UnitInfo> unitInfo) override;
    void AddTargetUnit(Unit* target) override;
    void UseActiveSkill();

    void OnUpdate(GameModePhase phase) override;
    void OnSpawn() override;
    void OnDeSpawn() override;
    void OnDead(const HitInfo& hitInfo) override;

private:
    void CreateManager() override;
    bool IsPlayingDespawn() const;

    bool m_bLeaving = false;
};

/// A shadow of the hero that lasts as long as a buff, or until the first blow.
class CloneOneSelf : public Guardian {
public:
    UNIT_TYPE GetUnitType() const override { return UT_CLONEONESELF; }

    /// Its gauge shows the time it has left.
    void SetCloneOneSelfTime(double remain, double max);
    double GetCurHp() const override { return m_dCloneOneSelfRemainTime; }
    double GetMaxHp() const override { return m_dCloneOneSelfMaxTime; }
    /// Heals its master instead.
    void OnHeal(double heal, std::string_view effectName) override;

private:
    double m_dCloneOneSelfRemainTime = 0, m_dCloneOneSelfMaxTime = 0;
};
