#pragma once

#include <string>

#include "battle/buffs/BuffLine.h"
#include "engine/core/Listener.h"
#include "player/stats/SkillInfo.h"

class AbilityInfo;
class Unit;

/// A timed effect on one unit, made from a buff row. An ended one waits with its manager for the next of its type.
/// Passives are buffs too, but have no row and never start or end.
class Buff : public engine::Tracked {
public:
    explicit Buff(Unit& owner);
    virtual ~Buff();

    virtual BUFF_TYPE GetBuffType() const = 0;

    /// Takes the row and its full time. A buff that is running does not start again. Skill and attacker may be none.
    void Init(const rtDataBuff& buffData, SkillInfoPtr skillInfo, Unit* unitAttacker);
    /// Counts the time down; at 0 the buff is no longer active, and its manager ends it.
    virtual void OnUpdate();
    virtual void OnEnd();

    virtual void UpdateBuffAbilityInfo(AbilityInfo& /*total*/) const {}
    /// The owner took a direct hit and lives.
    virtual void OnHit() {}
    /// The owner dealt a direct hit, or killed.
    virtual void OnEnemyHit(double /*dDamage*/) {}
    virtual void OnEnemyDead(double /*dDamage*/) {}
    /// Whether it keeps the owner from acting.
    virtual bool IsHoldCondition() const { return false; }
    virtual bool IsUsableHitMotion() const { return true; }

    bool IsActive() const { return m_bActive; }
    float GetRemainTime() const { return m_fBuffRemainTime; }
    void SetBuffRemainTime(float seconds) { m_fBuffRemainTime = seconds; }

    int GetBuffIndex() const { return m_BuffData ? m_BuffData->Index : 0; }
    int GetBuffGrade() const { return m_BuffData ? m_BuffData->m_nBuffGrade : 0; }
    /// A text key.
    std::string GetBuffName() const { return m_BuffData ? m_BuffData->m_strName : std::string(); }
    std::string GetBuffIconName() const { return m_BuffData ? m_BuffData->m_strIconName : std::string(); }
    /// The row's full time.
    float GetBuffTime() const { return m_BuffData ? m_BuffData->m_buffTime : 0; }
    BUFF_KIND GetBuffKind() const { return m_BuffData ? m_BuffData->m_buffKind : BK_Buff; }
    bool GetBuffDeBuff() const { return UIFuntion::GetBuffDeBuff(m_BuffData); }
    std::string GetBuffLineName() const { return UIFuntion::GetBuffLine(m_BuffData); }

protected:
    virtual void Start();
    virtual void CreateBuffEffect();
    virtual void DeleteBuffEffect();
    /// Nothing for an owner that is unhurt or dead.
    void Heal(double amount) const;

    Unit& m_OwnerUnit;
    SkillInfoPtr m_SkillInfo;
    const rtDataBuff* m_BuffData = nullptr;
    engine::Handle<Unit> m_UnitAttacker;
    bool m_bActive = false;

private:
    float m_fBuffRemainTime = 0;
    /// The row whose effect and animation were started; a refresh may bring another.
    const rtDataBuff* m_startedData = nullptr;
};

using CorvaneEventListenerBuffParam = engine::Listener<void(Buff*)>;
