#pragma once

#include <vector>

#include "battle/ai/AI.h"

class rtDataAIEscape;

/// Wanders until it sees an enemy or is provoked, joins in when allies are hit, and may flee when wounded.
class AIMonster : public AI {
public:
    using AI::AI;

    /// The rules for one life.
    void SetAIEscape(const std::vector<const rtDataAIEscape*>& rules, int nMaxCount);
    void InitState() override;
    void OnHitAlarm(Unit* unit, Unit* unitAttacker) override;

private:
    void OnWaitState() override;
    void OnHitState() override;
    SkillInfoPtr GetUseActiveSkillInfo() override;
    void UpdatePatrol();
    void FindAllyAttack();
    void UpdateAIEscape();
    /// A spawn point that lies where the target is facing, or else any; the unit's own place when there is none.
    engine::Vec3 SetEscapeCoordinate() const;

    float m_fPatrolWaitTime = 0;
    std::vector<const rtDataAIEscape*> m_linkListAIEscape;
    int m_nEscapeMaxCount = 0, m_nEscapeCount = 0;
};

/// An opposing hero: it picks skills as a monster does, but neither wanders, bears grudges nor flees.
class AIPK : public AIMonster {
public:
    using AIMonster::AIMonster;

private:
    void OnWaitState() override { OnMoveState(); }
    void OnHitState() override {}
};
