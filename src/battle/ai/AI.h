#pragma once

#include "battle/units/Unit.h"
#include "battle/units/UnitList.h"
#include "foundation/CorvaneEventListener.h"

/// Decides what a unit does next: which skill, on whom, and when. The state machine carries it out.
class AI {
public:
    explicit AI(Unit& owner) : m_ownerUnit(owner) {}
    virtual ~AI() = default;

    void Init();
    /// Forgets target, skill, grudge and attack delay.
    virtual void InitState();
    void OnUpdate();
    /// Forgets the enemies that have left the fight.
    void OnPostUpdate();
    virtual void OnDead() { OnInitTargetList(); }
    /// An ally was hit.
    virtual void OnHitAlarm(Unit* /*unit*/, Unit* /*unitAttacker*/) {}

    /// The guardian's button: uses the first skill that is ready, after a chase if need be.
    void UseActiveSkill();
    /// The hero's buttons: uses that skill on the spot, without a target if none is in range. False when it cannot.
    bool UseActiveSkill(int nIndex);
    void SetUseAutoActiveSkill(bool bUse) { m_bUseAutoActiveSkill = bUse; }
    /// The listener hears why a button did nothing.
    void SetEvent(CorvaneEventListenerStringParam alramLineEvent) {
        OnAlramLineMessageEvent = std::move(alramLineEvent);
    }

    /// Each list holds a unit once.
    void AddEnemyUnit(Unit* unit);
    void AddAllyUnit(Unit* unit);
    void DelUnit(const Unit* unit);
    void OnInitTargetList();
    bool CheckEnemyUnit(const Unit* unit) const { return HoldsUnit(m_listEnemyList, unit); }
    bool CheckAllyUnit(const Unit* unit) const { return HoldsUnit(m_listAllyList, unit); }
    const UnitList& GetEnemyList() const { return m_listEnemyList; }
    const UnitList& GetAllyList() const { return m_listAllyList; }
    /// Who provoked the unit.
    Unit* GetAggroTarget() const { return m_unitAggroTarget; }

    CorvaneEventListenerStringParam OnAlramLineMessageEvent;

protected:
    virtual void OnWaitState() { Pursue(); }
    virtual void OnMoveState() { Pursue(); }
    virtual void OnHitState() {}
    /// The active skill to use unasked; none for the normal attack.
    virtual SkillInfoPtr GetUseActiveSkillInfo();
    virtual void SetEnemyTarget();

    /// Counts the attack delay down, and picks a skill and a target for it.
    void ChooseAttack();
    bool IsAttackDue() const { return m_fAttackDelayTime <= 0; }
    /// Uses the chosen skill, or chases its target when that is out of range.
    void StartAttack();
    bool IsTargetBeyond(float attackRanges) const;
    UnitInfo& Info() const { return *m_ownerUnit.GetUnitInfo(); }
    StateManager& States() const { return *m_ownerUnit.GetStateManager(); }

    Unit& m_ownerUnit;
    UnitList m_listEnemyList, m_listAllyList;
    engine::Handle<Unit> m_unitAttackTarget, m_unitAggroTarget;
    SkillInfoPtr m_skillAttack;
    bool m_bUseAutoActiveSkill = false;

private:
    bool IsActive() const;
    bool MayUseButton() const;
    void Pursue();
    void SetUseSkill();
    void UseChosenSkill();
    Unit* FindAlly() const;
    Unit* FindEnemy() const;
    Unit* FindTaunter() const;
    Unit* FindProvoker() const;

    float m_fAttackDelayTime = 0;
    bool m_bInit = false;
};

/// The hero: with the auto switch on, it picks among its ready skills at random.
class AIPlayer : public AI {
public:
    using AI::AI;

private:
    SkillInfoPtr GetUseActiveSkillInfo() override;

    SkillList m_listAutoActiveSkill;
};
