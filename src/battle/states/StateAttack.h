#pragma once

#include "battle/states/State.h"
#include "player/stats/SkillInfo.h"

class SkillManager;

/// Using a skill, until it is over.
class StateAttack : public State {
public:
    StateAttack(StateManager& owner, Unit& unit);
    STATES_TYPE GetStateType() const override { return UST_ATTACK; }

    /// The target may be none.
    void Attack(Unit* unitTarget, SkillInfoPtr skillInfo);
    SKILL_TYPE GetCurSkillType() const { return m_skillInfo ? m_skillInfo->GetSkillType() : ST_NORMAL; }

    void OnUpdate() override;
    void OnPostEnd() override;

private:
    float PlaySpeed() const;

    SkillManager& m_getSkillManager;
    SkillInfoPtr m_skillInfo;
};

/// Using the skill with which the unit enters.
class StateSpawn : public StateAttack {
public:
    using StateAttack::StateAttack;
    STATES_TYPE GetStateType() const override { return UST_SPAWN; }
};

/// Using the skill with which the unit leaves. The state stays when the skill is over.
class StateDespawn : public StateAttack {
public:
    using StateAttack::StateAttack;
    STATES_TYPE GetStateType() const override { return UST_DESPAWN; }
    void OnStart() override;
    bool IsDespawnDone() const { return m_bDespawnDone; }

private:
    void OnEnd() override { m_bDespawnDone = true; }

    bool m_bDespawnDone = false;
};
