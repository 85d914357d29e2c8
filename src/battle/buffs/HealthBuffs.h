#pragma once

#include "battle/buffs/Buff.h"

/// A buff that ticks. The time gathered towards the next tick is kept from one use of the object to the next.
class PeriodicBuff : public Buff {
public:
    using Buff::Buff;

protected:
    /// Gathers this frame's time; true once in each period.
    bool IsTickDue(float period);

private:
    float m_fPeriodicTime = 0;
};

/// Takes a share of the owner's maximum HP each second.
class BuffBleeding : public PeriodicBuff {
public:
    using PeriodicBuff::PeriodicBuff;
    BUFF_TYPE GetBuffType() const override { return BT_BLEEDING; }
    void OnUpdate() override;

private:
    virtual void DotDamage();
};

/// Takes a share of the attacker's skill attack each second.
class BuffBleedingSkillAttack : public BuffBleeding {
public:
    using BuffBleeding::BuffBleeding;
    BUFF_TYPE GetBuffType() const override { return BT_BLEEDING_SKILLATTACK; }

private:
    void DotDamage() override;
};

/// Heals a share of the maximum HP at once and then periodically.
class BuffRecoveryPerSecond : public PeriodicBuff {
public:
    using PeriodicBuff::PeriodicBuff;
    BUFF_TYPE GetBuffType() const override { return BT_RECOVERY_PER_SECOND; }
    void OnUpdate() override;

protected:
    void StartRecoverry(float share) const;

private:
    void Start() override;
};

/// Heals a share of the damage that the owner deals.
class BuffHitGetHp : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_HIT_GET_HP; }
    void OnEnemyHit(double dDamage) override { Heal(m_BuffData->m_buffValue * dDamage); }
};

/// As a row it does nothing; only the passive heals.
class BuffDeadGetHp : public Buff {
public:
    using Buff::Buff;
    BUFF_TYPE GetBuffType() const override { return BT_DEAD_GET_HP; }
};

// The passives take their shares from the owner's abilities.

class PassiveRecoveryPerSecond : public BuffRecoveryPerSecond {
public:
    using BuffRecoveryPerSecond::BuffRecoveryPerSecond;
    void OnUpdate() override;
};

class PassiveHitGetHp : public BuffHitGetHp {
public:
    using BuffHitGetHp::BuffHitGetHp;
    void OnEnemyHit(double dDamage) override;
};

class PassiveDeadGetHp : public BuffDeadGetHp {
public:
    using BuffDeadGetHp::BuffDeadGetHp;
    void OnEnemyDead(double dDamage) override;
};
