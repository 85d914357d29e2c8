/*
 * Takes a buff from its row through start, countdown and end, after which the same object can be
 * started again. Init takes the newest row, while m_startedData keeps the one whose effect and
 * animation were begun, so that OnEnd stops the right ones after a refresh. Running out of time
 * only clears the active flag; OnEnd is a separate call.
 */
#include "battle/buffs/Buff.h"

#include "battle/units/Unit.h"
#include "engine/scene/World.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"

Buff::Buff(Unit& owner) : m_OwnerUnit(owner) {}
Buff::~Buff() = default;

void Buff::Init(const rtDataBuff& buffData, SkillInfoPtr skillInfo, Unit* unitAttacker) {
    m_BuffData = &buffData;
    m_SkillInfo = std::move(skillInfo);
    m_UnitAttacker = unitAttacker;
    m_fBuffRemainTime = buffData.m_buffTime;
    if (!m_bActive) Start();
}

void Buff::Start() {
    m_bActive = true;
    // Still set when the buff went inactive but was refreshed before OnEnd; the effect then goes
    // on and is not created twice.
    if (!m_startedData) {
        m_startedData = m_BuffData;
        CreateBuffEffect();
    }
    if (!m_startedData->m_strAnimationName.empty() && !m_OwnerUnit.IsDead())
        m_OwnerUnit.GetAnimationManager()->Play(m_startedData->m_strAnimationName, false, true);
}

void Buff::OnUpdate() {
    m_fBuffRemainTime -= engine::DeltaTime();
    if (m_fBuffRemainTime <= 0) m_bActive = false;
}

void Buff::OnEnd() {
    m_bActive = false;
    DeleteBuffEffect();
    if (!m_startedData->m_strAnimationName.empty() && !m_OwnerUnit.IsDead())
        m_OwnerUnit.GetAnimationManager()->PlayIdle();
    // Cleared only now, as the steps above read it. m_BuffData stays, so that a listener told
    // after the end can still read the name and icon.
    m_startedData = nullptr;
    m_SkillInfo = nullptr;
    m_UnitAttacker = nullptr;
}

void Buff::CreateBuffEffect() {
    const bool overHead = m_startedData->m_buffHeadEffect;
    const engine::Vec3 position = m_OwnerUnit.GetPosition() + engine::kUp * (overHead ? m_OwnerUnit.GetColHeight() : 0);
    m_OwnerUnit.GetEffectManager()->CreateEffect(m_startedData->m_strEffectName,
                                                 overHead ? std::string() : m_startedData->m_strEffectBoneName,
                                                 position, m_OwnerUnit.GetDirection(), true);
}

void Buff::DeleteBuffEffect() { m_OwnerUnit.GetEffectManager()->StopEffect(m_startedData->m_strEffectName); }

void Buff::Heal(double amount) const {
    const float hpRate = m_OwnerUnit.GetUnitHpRate();
    if (hpRate > 0 && hpRate < 1 && !m_OwnerUnit.IsDead()) m_OwnerUnit.OnHeal(amount, "FX_Heal");
}
