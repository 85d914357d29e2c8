/*
 * Turns frame time into ticks of damage or healing, and the damage an owner deals into healing.
 * IsTickDue gathers the time, and the caller names the period. Ordinary buffs read their shares
 * from the row, passives from the owner's abilities.
 */
#include "battle/buffs/HealthBuffs.h"

#include "battle/units/Unit.h"
#include "engine/scene/World.h"

namespace {

constexpr float kBleedingPeriod = 1;
constexpr float kPassiveRecoveryPeriod = 5;

}  // namespace

bool PeriodicBuff::IsTickDue(float period) {
    m_fPeriodicTime += engine::DeltaTime();
    if (m_fPeriodicTime <= period) return false;
    // The excess is carried over: with a period of 1, a gathered 1.02 leaves 0.02. One call yields
    // one tick at most.
    m_fPeriodicTime -= period;
    return true;
}

void BuffBleeding::OnUpdate() {
    Buff::OnUpdate();
    // The tick comes last, since its damage can kill the owner and so end this buff.
    if (IsTickDue(kBleedingPeriod)) DotDamage();
}

void BuffBleeding::DotDamage() {
    m_OwnerUnit.OnDotHit(m_UnitAttacker, m_OwnerUnit.GetUnitInfo()->GetMaxHp() * m_BuffData->m_buffValue);
}

void BuffBleedingSkillAttack::DotDamage() {
    if (!m_UnitAttacker) return;
    m_OwnerUnit.OnDotHit(m_UnitAttacker,
                         m_UnitAttacker->GetUnitInfo()->GetSkillAttackValue() * m_BuffData->m_buffValue);
}

void BuffRecoveryPerSecond::Start() {
    Buff::Start();
    StartRecoverry(m_BuffData->m_buffValue);
}

void BuffRecoveryPerSecond::OnUpdate() {
    Buff::OnUpdate();
    if (IsTickDue(static_cast<float>(m_BuffData->m_buffValue2))) StartRecoverry(m_BuffData->m_buffValue);
}

void BuffRecoveryPerSecond::StartRecoverry(float share) const { Heal(m_OwnerUnit.GetUnitInfo()->GetMaxHp() * share); }

void PassiveRecoveryPerSecond::OnUpdate() {
    // The base OnUpdate is not called, as it would read m_BuffData, which is null for a passive.
    if (IsTickDue(kPassiveRecoveryPeriod))
        StartRecoverry(m_OwnerUnit.GetUnitInfo()->GetAbilityRecoveryPerSecondValue());
}

void PassiveHitGetHp::OnEnemyHit(double dDamage) {
    Heal(m_OwnerUnit.GetUnitInfo()->GetAbilityHitGetHpValue() * dDamage);
}

void PassiveDeadGetHp::OnEnemyDead(double dDamage) {
    Heal(m_OwnerUnit.GetUnitInfo()->GetAbilityDeadGetHpValue() * dDamage);
}
