/*
 * Starts the mover, plays the run and waits until the mover stops. `MoveTo` and `Chase` differ
 * only in whether a target is remembered, which the manager compares to spot a repeated chase.
 */
#include "battle/states/StateMove.h"

#include "battle/movement/MoveManager.h"
#include "battle/units/Unit.h"
#include "presentation/animation/AnimationManager.h"

StateMove::StateMove(StateManager& owner, Unit& unit) : State(owner, unit) {}
StateMove::~StateMove() = default;

void StateMove::MoveTo(const engine::Vec3& vTargetPos, float fSpeed) {
    // A chase can turn into a move to a point without leaving the state, so `OnPostEnd` has not
    // cleared the old target.
    m_unitMoveTarget = nullptr;
    m_getMoveManager.Move(vTargetPos, fSpeed);
    OnStart();
}

void StateMove::Chase(Unit* unitTarget) {
    m_unitMoveTarget = unitTarget;
    m_getMoveManager.Move(unitTarget);
    OnStart();
}

void StateMove::OnStart() {
    State::OnStart();
    m_getAnimationManager.PlayRun();
}

void StateMove::OnUpdate() {
    m_OwnerUnit.SetSpeed(m_OwnerUnit.GetUnitInfo()->GetMoveAniSpeed() * m_OwnerUnit.GetHolyBulletMoveFactor());
    if (!m_getMoveManager.IsMoving()) OnEnd();
}

void StateMove::OnPostEnd() {
    State::OnPostEnd();
    // Needed when another state interrupts the run, as the mover would otherwise carry the unit
    // on.
    m_getMoveManager.ForceMoveStop();
    m_unitMoveTarget = nullptr;
}
