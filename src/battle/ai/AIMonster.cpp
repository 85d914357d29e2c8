/*
 * Drives a monster while it waits: wander, look for allies under attack, choose an attack, perhaps
 * flee, then strike or close in. What links the steps is the grudge in m_unitAggroTarget, which a
 * hit on the monster, an alarm from an ally or the sight of a flinching ally can set, and which
 * stops the wandering. Fleeing needs an attack target, whose facing sets the direction, so it
 * comes after the choice of attack. SetAIEscape gives the rules and starts the count of escapes
 * anew.
 */
#include "battle/ai/AIMonster.h"

#include <algorithm>

#include "battle/states/StateDmg.h"
#include "battle/states/StateManager.h"
#include "battle/units/FindUnitFuntion.h"
#include "data/records/rtDataUnit.h"
#include "engine/navigation/Navigation.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/levels/LevelInfoManager.h"

using engine::Vec3;

namespace {

constexpr float kPatrolSpeed = 1;
/// The cosine of the widest angle between the target's facing and a way to flee.
constexpr float kEscapeCone = 0.7f;

float DrawPatrolWait() { return engine::RandomFloat(0, 5); }

/// Whoever made the unit flinch; it must be in the hit state.
Unit* AttackerOf(const Unit& unit) {
    return static_cast<const StateDmg*>(unit.GetStateManager()->GetCurState())->GetAttacker();
}

}  // namespace

void AIMonster::SetAIEscape(const std::vector<const rtDataAIEscape*>& rules, int nMaxCount) {
    m_linkListAIEscape = rules;
    m_nEscapeMaxCount = nMaxCount;
    m_nEscapeCount = 0;
}

void AIMonster::InitState() {
    AI::InitState();
    m_fPatrolWaitTime = DrawPatrolWait();
}

void AIMonster::OnWaitState() {
    UpdatePatrol();
    FindAllyAttack();
    ChooseAttack();
    UpdateAIEscape();
    // A skill that reports itself usable at once does not wait for the attack delay. Otherwise the
    // monster uses the delay to close in on a target that is further off than 2.
    if (IsAttackDue() || (m_skillAttack && m_skillAttack->CheckUsableImmediatelyMonsterActiveSkill())) {
        StartAttack();
    } else if (IsTargetBeyond(2)) {
        States().StateMove(m_unitAttackTarget);
    }
}

void AIMonster::OnHitState() { m_unitAggroTarget = AttackerOf(m_ownerUnit); }

void AIMonster::OnHitAlarm(Unit* unit, Unit* unitAttacker) {
    if (glm::distance(unit->GetPosition(), m_ownerUnit.GetPosition()) <= Info().GetFindAllyAttackDistance())
        m_unitAggroTarget = unitAttacker;
}

SkillInfoPtr AIMonster::GetUseActiveSkillInfo() {
    for (const SkillInfoPtr& skill : Info().GetActiveSkills())
        if (skill->IsMonsterActiveSkillUsable()) return skill;
    return nullptr;
}

void AIMonster::UpdatePatrol() {
    // A boss never wanders. For the others the timer stands still while there is a target or a
    // grudge.
    if (m_ownerUnit.GetUnitDetailType() == UDT_BOSS || m_unitAttackTarget || m_unitAggroTarget) return;
    m_fPatrolWaitTime -= engine::DeltaTime();
    if (m_fPatrolWaitTime > 0) return;

    // Drawn before the way is checked, so a goal cut off by a border costs another wait instead of
    // a new try in the next frame.
    m_fPatrolWaitTime = DrawPatrolWait();
    const Vec3 here = m_ownerUnit.GetPosition();
    const Vec3 goal = VelmorFuntion::GetRandomRoundPosition3D(here, engine::RandomFloat(2, 10));
    if (!engine::CastToBorder(here, goal)) States().StateMove(goal, kPatrolSpeed);
}

void AIMonster::FindAllyAttack() {
    const float reach = Info().GetFindAllyAttackDistance();
    if (reach == 0) return;
    const auto flinchesNearby = [&](const Unit* unit) {
        return UnitFilter().Accepts(unit) && unit->GetStateManager()->GetCurStateType() == UST_HIT &&
               FindUnitFuntion::GetDistanceUnit(m_ownerUnit, *unit) <= reach;
    };
    // Nearly always nothing could change, which the few that are flinching show without a walk over all allies.
    const auto isNews = [&](const Unit* unit) {
        return unit && unit->GetUnitType() == UT_MONSTER && AttackerOf(*unit) != m_unitAggroTarget &&
               flinchesNearby(unit);
    };
    if (std::ranges::none_of(engine::TheWorld().Get<FlinchingUnits>().all, isNews)) return;

    for (const Unit* ally : m_listAllyList)
        if (flinchesNearby(ally)) m_unitAggroTarget = AttackerOf(*ally);
}

void AIMonster::UpdateAIEscape() {
    if (!m_unitAttackTarget || m_nEscapeCount >= m_nEscapeMaxCount) return;
    for (const rtDataAIEscape* rule : m_linkListAIEscape) {
        if (rule->m_eEscapeType != ET_HP || m_ownerUnit.GetUnitHpRate() > rule->m_fEscapeValue) continue;
        // A rule of rate 30 fails on a draw of 31 and holds on 30. The draw is repeated on later
        // updates while the HP is low enough, and only a success is counted.
        if (engine::RandomInt(0, 100) > rule->m_nEscapeRate) continue;
        ++m_nEscapeCount;
        return States().StateEscape(SetEscapeCoordinate());
    }
}

Vec3 AIMonster::SetEscapeCoordinate() const {
    const Vec3 here = m_ownerUnit.GetPosition();
    const auto& level = LevelInfoManager::Instance()->GetLevelInfo();
    if (!level) return here;

    const Vec3 away = m_unitAttackTarget->GetDirection();
    std::vector<std::shared_ptr<Spawn>> candidates;
    for (const auto& group : level->m_listSpawnGroup)
        std::ranges::copy_if(group->m_listSpawn, std::back_inserter(candidates), [&](const auto& spawn) {
            // 0.7 allows about 45 degrees to either side of the target's facing.
            return glm::dot(engine::Normalized(spawn->m_vPos - here), away) > kEscapeCone;
        });
    // With no spawn point in that cone, one group is drawn and any of its points will do,
    // whichever way it lies.
    if (candidates.empty())
        if (const auto group = VelmorFuntion::Random(level->m_listSpawnGroup)) candidates = group->m_listSpawn;

    const auto spawn = VelmorFuntion::Random(candidates);
    return spawn ? spawn->m_vPos : here;
}
