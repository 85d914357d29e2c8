/*
 * Decides what a unit does in battle: which skill comes next, at whom, and whether to strike or
 * walk closer. Pursue chooses a skill, then a target, and attacks when that is due. The choice
 * stays in two fields until UseChosenSkill takes it, and the skill buttons write to the same
 * fields, replacing an automatic choice. OnPostUpdate drops enemies that have left the fight.
 */
#include "battle/ai/AI.h"

#include <algorithm>

#include "battle/buffs/BuffManager.h"
#include "battle/states/StateAttack.h"
#include "battle/states/StateManager.h"
#include "battle/units/FindUnitFuntion.h"
#include "data/CorvaneDataManager.h"
#include "engine/scene/World.h"
#include "foundation/helpers/BitwiseOperation.h"
#include "foundation/helpers/RandomPicks.h"

namespace {

bool IsInFight(const Unit* unit) { return UnitFilter().Accepts(unit); }

}  // namespace

void AI::Init() {
    InitState();
    // Until this is set IsActive is false, so OnUpdate does nothing.
    m_bInit = true;
}

// Resets the choice and the delay but keeps the lists of units, which OnInitTargetList clears.
void AI::InitState() {
    m_unitAttackTarget = m_unitAggroTarget = nullptr;
    m_skillAttack = nullptr;
    m_fAttackDelayTime = 0;
}

bool AI::IsActive() const {
    return m_bInit && IsInFight(&m_ownerUnit) && !m_ownerUnit.IsPause() &&
           !m_ownerUnit.GetBuffManager()->IsUseHoldConditionBuff();
}

void AI::OnUpdate() {
    if (!IsActive()) return;
    switch (States().GetCurStateType()) {
        case UST_WAIT: return OnWaitState();
        case UST_MOVE: return OnMoveState();
        case UST_HIT: return OnHitState();
        default: return;
    }
}

void AI::OnPostUpdate() {
    // Only enemies are swept here; an ally that has left the fight stays listed.
    std::erase_if(m_listEnemyList, [](const Unit* enemy) { return !IsInFight(enemy); });
    if (!IsInFight(m_unitAggroTarget)) m_unitAggroTarget = nullptr;
}

void AI::AddEnemyUnit(Unit* unit) {
    if (!CheckEnemyUnit(unit)) m_listEnemyList.push_back(unit);
}

void AI::AddAllyUnit(Unit* unit) {
    if (!CheckAllyUnit(unit)) m_listAllyList.push_back(unit);
}

void AI::DelUnit(const Unit* unit) {
    // The caller does not say which side the unit was on, so both lists are tried.
    RemoveUnit(m_listEnemyList, unit);
    RemoveUnit(m_listAllyList, unit);
}

void AI::OnInitTargetList() {
    m_listEnemyList.clear();
    m_listAllyList.clear();
}

void AI::Pursue() {
    ChooseAttack();
    if (IsAttackDue()) StartAttack();
}

void AI::ChooseAttack() {
    // Stops at zero: with 0.03 left, a frame of 0.02 leaves 0.01 and the next one leaves 0.
    m_fAttackDelayTime = std::max(0.0f, m_fAttackDelayTime - engine::DeltaTime());
    SetUseSkill();
    // The skill is kept from call to call until it is used, but the target is looked for afresh
    // each time, as units move and fall.
    if (m_skillAttack) SetEnemyTarget();
}

void AI::SetUseSkill() {
    if (!m_skillAttack) m_skillAttack = GetUseActiveSkillInfo();
    // The normal skill is only the fallback. Once chosen it stays, even if an active skill becomes
    // ready before it is used.
    if (!m_skillAttack) m_skillAttack = Info().GetNormalSkill();
}

SkillInfoPtr AI::GetUseActiveSkillInfo() {
    if (!m_bUseAutoActiveSkill) return nullptr;
    const SkillList& skills = Info().GetActiveSkills();
    const auto ready = std::ranges::find_if(skills, &SkillInfo::IsAutoUsable);
    return ready == skills.end() ? nullptr : *ready;
}

void AI::SetEnemyTarget() {
    // Needs a chosen skill, since the skill's target type decides which side is searched.
    switch (m_skillAttack->GetAttackTargetType()) {
        case SATT_MINE: m_unitAttackTarget = &m_ownerUnit; break;
        case SATT_ALLY: m_unitAttackTarget = FindAlly(); break;
        default: m_unitAttackTarget = FindEnemy();
    }
}

Unit* AI::FindAlly() const {
    return FindUnitFuntion::GetFindNearUnit(m_listAllyList, m_ownerUnit, UnitInfo::kAnyDistance);
}

Unit* AI::FindEnemy() const {
    // The order is the rule: a taunter in reach, then whoever provoked the unit, at whatever
    // distance, then the nearest enemy. Clones are left out of the last search only, so one that
    // taunts can still be picked.
    if (Unit* taunter = FindTaunter()) return taunter;
    if (Unit* provoker = FindProvoker()) return provoker;
    return FindUnitFuntion::GetFindNearUnit(m_listEnemyList, m_ownerUnit, Info().GetFindEnemyDistance(),
                                            {.nExceptType = BitwiseOperation::BitOf(UT_CLONEONESELF)});
}

Unit* AI::FindTaunter() const {
    // The first match in the list wins, not the nearest.
    for (Unit* enemy : m_listEnemyList)
        if (IsInFight(enemy) && enemy->GetBuffManager()->IsAggro() &&
            FindUnitFuntion::GetDistanceUnit(m_ownerUnit, *enemy) <= Info().GetFindEnemyDistance())
            return enemy;
    return nullptr;
}

// A clone's blows are held against its master.
Unit* AI::FindProvoker() const {
    if (!m_unitAggroTarget || m_unitAggroTarget->GetUnitType() != UT_CLONEONESELF) return m_unitAggroTarget;
    Unit* master = m_unitAggroTarget->GetMasterUnit();
    // With the master dead or gone this gives null, and FindEnemy goes on to the nearest enemy.
    return master && !master->IsDead() ? master : nullptr;
}

// The argument multiplies the skill's range: 2 with a range of 3 asks whether the target is more
// than 6 away. Without a target or a skill the answer is false, so false does not prove that there
// is someone to hit.
bool AI::IsTargetBeyond(float attackRanges) const {
    return m_unitAttackTarget && m_skillAttack &&
           FindUnitFuntion::GetDistanceUnit(m_ownerUnit, *m_unitAttackTarget) >
               attackRanges * m_skillAttack->GetAttackRange();
}

void AI::StartAttack() {
    if (!m_skillAttack || !m_unitAttackTarget) return;
    // Walking keeps the skill and the target, so the attack can be tried again from closer.
    if (IsTargetBeyond(1)) return States().StateMove(m_unitAttackTarget);
    UseChosenSkill();
}

void AI::UseChosenSkill() {
    // Both fields are emptied before the state changes, so the next choice starts from nothing.
    // The skill must be set, while the target may be null.
    const SkillInfoPtr skill = std::exchange(m_skillAttack, nullptr);
    Unit* target = std::exchange(m_unitAttackTarget, nullptr);
    States().StateAttack(target, skill);
    Info().UseSkill(skill->GetSkillIndex());
    m_fAttackDelayTime = Info().GetAttackDelayTime();
}

bool AI::MayUseButton() const {
    // The state type is tested first because the cast holds only for an attack state. An attack
    // with a skill that is not active does not bar the button.
    const bool casting = States().GetCurStateType() == UST_ATTACK &&
                         static_cast<const StateAttack*>(States().GetCurState())->GetCurSkillType() == ST_ACTIVE;
    return IsActive() && !casting;
}

void AI::UseActiveSkill() {
    // An empty list stands for both cases, a button not allowed now and no skill ready.
    const SkillList ready = MayUseButton() ? Info().GetUsableActiveSkills() : SkillList();
    if (ready.empty()) return;
    m_skillAttack = ready.front();
    SetEnemyTarget();
    StartAttack();
}

bool AI::UseActiveSkill(int nIndex) {
    const SkillInfoPtr skill = MayUseButton() ? Info().GetActiveSkill(nIndex) : nullptr;
    if (!skill || !skill->IsUsable()) return false;
    m_skillAttack = skill;
    SetEnemyTarget();
    // Unlike the overload above, this one does not walk closer. Out of reach, a slash is refused
    // with a message, and other skills go ahead without a target.
    if (IsTargetBeyond(1)) {
        m_unitAttackTarget = nullptr;
        if (skill->GetSkillDetailType() == SDT_SLASH) {
            m_skillAttack = nullptr;
            OnAlramLineMessageEvent(CorvaneDataManager::ToLocalize("$strKey_UI_Message_Skill_CanNotUse"));
            return false;
        }
    }
    UseChosenSkill();
    return true;
}

SkillInfoPtr AIPlayer::GetUseActiveSkillInfo() {
    if (!m_bUseAutoActiveSkill) return nullptr;
    // Picks at random among the ready skills, where the base class takes the first. The list is a
    // member, so the previous call's entries must go first.
    m_listAutoActiveSkill.clear();
    std::ranges::copy_if(Info().GetActiveSkills(), std::back_inserter(m_listAutoActiveSkill), &SkillInfo::IsAutoUsable);
    return VelmorFuntion::Random(m_listAutoActiveSkill);
}
