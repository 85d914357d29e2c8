/*
 * Runs a companion whose side, detail type and abilities come from its master, and the clone built
 * on it. A despawn request sets `m_bLeaving`; from then on active skills are refused and each
 * update checks the despawn state, marking the unit with `m_bDeadHide` once that is over. A new
 * record ends the leaving.
 */
#include "battle/units/Guardian.h"

#include "battle/ai/AIGuardian.h"
#include "battle/states/StateAttack.h"
#include "battle/states/StateManager.h"
#include "player/stats/GuardianUnitInfo.h"
#include "presentation/effects/EffectManager.h"

QUORVI_COMPONENT(Guardian);
QUORVI_COMPONENT(CloneOneSelf);

void Guardian::CreateManager() {
    Actor::CreateManager();
    m_AI = std::make_unique<AIGuardian>(*this);
}

UNIT_DETAIL_TYPE Guardian::GetUnitDetailType() const {
    return GetMasterUnit() ? GetMasterUnit()->GetUnitDetailType() : UDT_NONE;
}

void Guardian::SetUnitInfo(std::shared_ptr<UnitInfo> unitInfo) {
    Actor::SetUnitInfo(std::move(unitInfo));
    m_bLeaving = false;
}

void Guardian::AddTargetUnit(Unit* target) {
    if (const Unit* master = GetMasterUnit()) TakeSideOf(*master, target);
}

void Guardian::UseActiveSkill() {
    if (!m_bLeaving) m_AI->UseActiveSkill();
}

void Guardian::OnUpdate(GameModePhase phase) {
    Actor::OnUpdate(phase);
    if (const Unit* master = GetMasterUnit())
        static_cast<GuardianUnitInfo&>(*m_UnitInfo).SetAbilityInfo(*master->GetUnitInfo());
    // It also goes when a death or a pull has cut its leaving short.
    if (m_bLeaving && !IsPlayingDespawn()) m_bDeadHide = true;
}

bool Guardian::IsPlayingDespawn() const {
    // The type test must come first: the cast is valid only while the current state is the despawn
    // one.
    return m_StateManager->GetCurStateType() == UST_DESPAWN &&
           !static_cast<const StateDespawn*>(m_StateManager->GetCurState())->IsDespawnDone();
}

void Guardian::OnSpawn() {
    Actor::OnSpawn();
    m_EffectManager->CreateEffect("hero_revival");
}

void Guardian::OnDeSpawn() {
    m_bLeaving = true;
    Actor::OnDeSpawn();
}

void Guardian::OnDead(const HitInfo& hitInfo) {
    Actor::OnDead(hitInfo);
    // Tested again because the unit may have been reset during the base handler, and `InitState`
    // clears `m_bDead`.
    if (m_bDead) m_StateManager->StateDead(hitInfo, false);
}

void CloneOneSelf::SetCloneOneSelfTime(double remain, double max) {
    // These stand in for HP: 3 left of 12 makes `GetUnitHpRate` return 0.25.
    m_dCloneOneSelfRemainTime = remain;
    m_dCloneOneSelfMaxTime = max;
}

void CloneOneSelf::OnHeal(double heal, std::string_view) {
    if (Unit* master = GetMasterUnit(); master && !master->IsDead()) master->OnHeal(heal, "hero_skill_shadowrecovery");
}
