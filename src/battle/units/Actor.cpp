/*
 * Ties the managers of a fighting unit together and turns hits into lost HP, reactions, buffs and
 * death. `CreateManager` has to run before `InitManager`, because the states are built from
 * references to managers made there. A hit passes from `OnHit` to `Damage`, which lowers the HP
 * and then either calls `OnDead` or asks the state manager for a reaction. In each update the
 * mover and the AI go first and the states follow, so a state sees what both have just done.
 * Targets are sorted into allies and enemies for the AI.
 */
#include "battle/units/Actor.h"

#include "battle/ai/AI.h"
#include "battle/buffs/BuffManager.h"
#include "battle/hits/HitDamage.h"
#include "battle/hits/HitDelayManager.h"
#include "battle/movement/GameMoveManager.h"
#include "battle/skills/SkillManager.h"
#include "battle/states/StateManager.h"
#include "battle/units/UnitAnimationEvent.h"
#include "engine/collision/Collider.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"

Actor::Actor() = default;
Actor::~Actor() = default;

void Actor::SetEvent(CorvaneEventListenerDamageParam damageEvent, CorvaneEventListenerHealParam healEvent,
                     CorvaneEventListenerHPGageParam hpGageEvent, CorvaneEventListenerUnitHitInfoParam deadEvent) {
    OnDamageEvent = std::move(damageEvent);
    OnHealEvent = std::move(healEvent);
    OnHPGageEvent = std::move(hpGageEvent);
    OnDeadEvent = std::move(deadEvent);
}

void Actor::CreateManager() {
    Unit::CreateManager();
    m_MoveManager = std::make_unique<GameMoveManager>();
    m_StateManager = std::make_unique<StateManager>();
    m_SkillManager = std::make_unique<SkillManager>();
    m_BuffManager = std::make_unique<BuffManager>();
    m_HitDelayManager = std::make_unique<HitDelayManager>();

    m_MoveManager->Init(this, GetNode().Get<engine::CapsuleCollider>(), GetNode().Get<engine::SphereCollider>());
    m_MoveManager->InitMove(GetPosition(), GetDirection());
    m_BuffManager->Init(this);
}

void Actor::InitManager() {
    Unit::InitManager();
    // Creates the states, so it must come before the first `StateWait`, which does nothing while
    // there are none.
    m_StateManager->Init(this);
    m_StateManager->StateWait();
    m_SkillManager->Init(this);
    m_HitDelayManager->Init(this);
    if (m_AI) m_AI->Init();
}

std::unique_ptr<UnitAnimationEvent> Actor::CreateAniEvent() const { return std::make_unique<ActorAnimationEvent>(); }

void Actor::OnDestroyed() { m_SkillManager->OnDestroy(); }

void Actor::InitState() {
    Unit::InitState();
    m_StateManager->StateWait();
    if (m_AI) m_AI->InitState();
}

void Actor::OnUpdate(GameModePhase phase) {
    Unit::OnUpdate(phase);
    if (!IsReady() || IsPause()) return;
    // Movement runs through a range of phases but the AI only in `GMP_Play`. States, skills, buffs
    // and delayed hits go on in every phase, so what was begun can finish.
    if (phase >= GMP_Play && phase <= GMP_BossClear) m_MoveManager->OnUpdate();
    if (phase == GMP_Play && m_AI) m_AI->OnUpdate();
    m_StateManager->OnUpdate();
    m_SkillManager->OnUpdate();
    m_BuffManager->OnUpdate();
    m_HitDelayManager->OnUpdate();
    OnHPGageEvent(this, GetCurHp(), GetMaxHp());
}

void Actor::OnPostUpdate() {
    Unit::OnPostUpdate();
    if (m_AI) m_AI->OnPostUpdate();
}

void Actor::OnPause(bool bPause) {
    Unit::OnPause(bPause);
    m_SkillManager->SetPause(IsPause());
}

void Actor::OnSpawn() {
    if (m_bActive && m_UnitInfo->GetSpawnSkill()) m_StateManager->StateSpawn(m_UnitInfo->GetSpawnSkill());
}

void Actor::OnDeSpawn() {
    // With a despawn skill the unit is not flagged as hidden here; `StateDespawn` reports when the
    // skill is over. Without one it is flagged at once, and an inactive unit gets no effect
    // either.
    if (m_bActive && m_UnitInfo->GetDespawnSkill()) return m_StateManager->StateDespawn(m_UnitInfo->GetDespawnSkill());
    if (m_bActive) EffectManager::AddEffectInPool("hero_revival", GetPosition(), engine::kNoRotation);
    m_bDeadHide = true;
}

void Actor::OnDead(const HitInfo& hitInfo) {
    // Set before the listeners are called, so that `CanBeHit` already turns down any further hit
    // that they or the cleanup cause.
    m_bDead = true;
    OnDeadEvent(this, hitInfo);
    m_BuffManager->OnAllBuffClear();
    m_SkillManager->OnDead();
    if (m_AI) m_AI->OnDead();
}

void Actor::OnHide() {
    m_BuffManager->OnAllBuffClear();
    m_SkillManager->OnDead();
    if (m_AI) m_AI->OnInitTargetList();
}

void Actor::OnPark() {
    // The qualified call runs this class's version even if a derived class overrides `OnHide`.
    Actor::OnHide();
    m_HitDelayManager->Clear();
}

void Actor::OnRevival() {
    Unit::OnRevival();
    // This state refills the HP, and calls `SetRevival` when it is left.
    m_StateManager->StateRevival();
}

void Actor::OnLevelUp(int nextLevel) {
    Unit::OnLevelUp(nextLevel);
    m_EffectManager->CreateEffect("hero_levelup");
}

void Actor::OnHit(const HitInfo& hitInfo) {
    if (!CanBeHit()) return;
    // A delayed hit is only queued: neither its damage nor its buffs apply yet.
    if (hitInfo.fDelayTime > 0) return m_HitDelayManager->AddHit(hitInfo);
    // A skill that deals no damage brings its buffs and nothing else: no HP event, no reaction. A
    // hit without a skill goes on to the damage.
    if (hitInfo.skill && !hitInfo.skill->DealsDamage()) return OnBuff(hitInfo);
    Damage(hitInfo, HitDamage::CalHitDamage(hitInfo, *this));
}

void Actor::OnDotHit(Unit* attacker, double damage) {
    if (!CanBeHit()) return;
    const double tick = CalDotHitDamage(damage);
    // The hit names no skill, so the unit does not flinch, and `bBuffHit` keeps the tick from
    // setting off the on-hit buffs of either side.
    Damage({.unitAttacker = attacker, .dDamageRate = tick, .bBuffHit = true}, tick);
}

// The hit is taken by value because the final damage is written into it; the caller's hit stays as
// it was.
void Actor::Damage(HitInfo hitInfo, double damage) {
    m_UnitInfo->AddHp(-damage);
    OnDamageEvent(this, damage, hitInfo.bCritical, DT_NORMAL);
    // Must be set before the branches below: the blood effect, the death event and the killer's
    // buffs read it. It is the full damage, so a blow of 50 against 30 HP counts as 50.
    hitInfo.dFinalDamageValue = damage;

    // The record's HP: what a clone shows in its gauge is its life time.
    if (m_UnitInfo->GetCurHp() <= 0) {
        OnDead(hitInfo);
    } else {
        // The reaction comes before the hit's own buffs are added, so those do not yet affect how
        // the hit rule judges this hit.
        m_StateManager->StateHit(hitInfo);
        if (!hitInfo.bBuffHit) {
            m_BuffManager->OnHit();
            OnBuff(hitInfo);
        }
    }
    // Stands outside the branches, so the attacker's buffs hear of a killing blow as well.
    if (BuffManager* buffs = hitInfo.AttackerBuffs(); buffs && !hitInfo.bBuffHit) buffs->OnEnemyHit(damage);
}

void Actor::OnBuff(const HitInfo& hitInfo) {
    // The check for an empty list also protects the `front()` below.
    if (!hitInfo.skill || hitInfo.skill->GetBuffInfo().empty()) return;
    const bool forTarget = hitInfo.skill->GetBuffInfo().front()->m_buffTargetType == BTT_ENEMY;
    const Unit* receiver = forTarget ? this : hitInfo.unitAttacker.Get();
    // A delayed hit may land after its attacker has fallen or left.
    if (receiver && receiver->m_bActive && !receiver->IsDead()) receiver->GetBuffManager()->AddBuff(hitInfo);
}

void Actor::OnHeal(double heal, std::string_view effectName) {
    // Listeners get what `AddHp` reports as added, not what was asked for, cut to a whole number:
    // 12.7 is announced as 12.
    const double added = m_UnitInfo->AddHp(heal);
    OnHealEvent(this, std::trunc(added));
    m_EffectManager->CreateEffect(effectName);
    AudioManager::Instance()->SoundPlay("FX_skill_heal");
}

void Actor::AddBuffItem(const rtDataBuffItem* item, float fRemainTime) { m_BuffManager->AddBuff(item, fRemainTime); }

void Actor::SetUnitInfo(std::shared_ptr<UnitInfo> unitInfo) {
    Unit::SetUnitInfo(std::move(unitInfo));
    // The passives depend on the record's abilities, so a new record has to refresh them.
    SetEquipPassiveBuff();
}

void Actor::SetEquipPassiveBuff() {
    const std::pair<BUFF_TYPE, float> passives[] = {
        {BT_HIT_GET_HP, m_UnitInfo->GetAbilityHitGetHpValue()},
        {BT_DEAD_GET_HP, m_UnitInfo->GetAbilityDeadGetHpValue()},
        {BT_RECOVERY_PER_SECOND, m_UnitInfo->GetAbilityRecoveryPerSecondValue()}};
    // A value of 0 takes the passive away, so nothing remains from a record that had the ability.
    for (const auto& [type, value] : passives)
        value > 0 ? m_BuffManager->AddPassiveBuff(type) : m_BuffManager->DelPassiveBuff(type);
}

void Actor::SetSpeed(float speed) {
    // The move and attack states set a speed in every update; this check is what keeps them from
    // setting a held unit going again.
    if (!m_BuffManager->IsUseHoldConditionBuff()) Unit::SetSpeed(speed);
}

void Actor::SetMasterUnit(Unit* master) {
    m_masterUnit = master;
    // Clearing the master leaves the unit on the side it was given.
    if (master) m_eUnitDetailType = master->GetUnitDetailType();
}

void Actor::AddTargetUnit(Unit* target) {
    const UNIT_TYPE type = target->GetUnitType();
    // A unit's own guardian or clone is an ally whatever its side says; other targets are judged
    // by `TakeSideOf`.
    if ((type == UT_GUARDIAN || type == UT_CLONEONESELF) && target->GetMasterUnit() == this) return AddAllyUnit(target);
    TakeSideOf(*this, target);
}

// `leader` supplies the point of view, but the target is added to the lists of this unit.
void Actor::TakeSideOf(const Unit& leader, Unit* target) {
    if (target == this) return;
    const UNIT_DETAIL_TYPE side = target->GetUnitDetailType();
    switch (leader.GetUnitType()) {
        case UT_PLAYER:
            // The side is tested before the type, because a unit with a master carries its
            // master's side: a monster's servant is an enemy too.
            if (side == UDT_MONSTER || side == UDT_BOSS) return AddEnemyUnit(target);
            if (target->GetUnitType() == UT_PLAYER) AddAllyUnit(target);
            return;
        // A unit that is its own leader has returned above, so the ally here is the master of a
        // servant. Everyone else is an enemy.
        case UT_PK: return target == &leader ? AddAllyUnit(target) : AddEnemyUnit(target);
        case UT_MONSTER: return target->GetUnitType() == UT_MONSTER ? AddAllyUnit(target) : AddEnemyUnit(target);
        default: return;
    }
}

void Actor::AddAllyUnit(Unit* unit) {
    // A unit without an AI keeps no target lists, so the target is dropped.
    if (m_AI) m_AI->AddAllyUnit(unit);
}

void Actor::AddEnemyUnit(Unit* unit) {
    if (m_AI) m_AI->AddEnemyUnit(unit);
}
