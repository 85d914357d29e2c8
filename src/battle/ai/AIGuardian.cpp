/*
 * Runs one routine for both the waiting and the moving guardian: pick an attack, then trail the
 * master, then strike once the attack delay is over. The first step settles the attack target, and
 * a guardian that has one does not trail. A dead or reviving master clears that target.
 */
#include "battle/ai/AIGuardian.h"

#include "battle/states/StateManager.h"
#include "data/CorvaneDataManager.h"
#include "engine/navigation/Navigation.h"
#include "presentation/effects/EffectManager.h"

namespace {

constexpr float kCloseEnough = 1;
constexpr float kWarpBehind = 1.5f;

}  // namespace

void AIGuardian::OnWaitState() {
    ChooseAttack();
    UpdateFollowMaster();
    if (IsAttackDue()) StartAttack();
}

void AIGuardian::SetEnemyTarget() {
    const Unit* master = m_ownerUnit.GetMasterUnit();
    if (master && (master->IsDead() || master->IsRevival())) {
        m_unitAttackTarget = nullptr;
    } else {
        AI::SetEnemyTarget();
    }
}

void AIGuardian::UpdateFollowMaster() {
    Unit* master = m_ownerUnit.GetMasterUnit();
    if (!master || m_unitAttackTarget) return;
    const float distance = glm::distance(master->GetPosition(), m_ownerUnit.GetPosition());
    // From 1 up to the follow distance nothing is ordered, so a walk already begun can go on to
    // within 1 instead of stopping at the edge.
    if (distance <= CorvaneDataManager::TuningFloat("IngamePlayerFollowDistance")) {
        if (distance <= kCloseEnough) States().StateWait();
    } else if (distance >= CorvaneDataManager::TuningFloat("IngamePetWarpDistance")) {
        WarpTo(*master);
    } else {
        States().StateMove(master);
    }
}

void AIGuardian::WarpTo(const Unit& master) {
    m_ownerUnit.InitState();
    const engine::Vec3 behind = master.GetPosition() - master.GetDirection() * kWarpBehind;
    m_ownerUnit.InitMoveData(engine::NearestWalkablePoint(behind).value_or(behind), master.GetDirection());
    m_ownerUnit.GetEffectManager()->CreateEffect("hero_revival");
}
