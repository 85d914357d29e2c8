/*
 * Turns orders to walk into the state that the base class acts on at its next updates; nothing
 * moves during the order itself. Each new order replaces the target and speed of the last.
 */
#include "battle/movement/GameMoveManager.h"

#include "battle/units/Unit.h"
#include "engine/navigation/NavigationAgent.h"

void GameMoveManager::InitMove(const engine::Vec3& position, const engine::Vec3& direction) {
    MoveManager::InitMove(position, direction);
    m_fApplyMoveSpeed = 0;
}

void GameMoveManager::SetNavMesh() {
    engine::Node& node = m_OwnerUnit->GetNode();
    m_nvAgent = node.Get<engine::NavigationAgent>();
    // An agent already on the node is kept. Away from the mesh none is added, and `StartWalk` then
    // leaves `m_bnvMove` false, so walks go straight.
    if (m_nvAgent || !engine::NearestWalkablePoint(node.Position())) return;
    m_nvAgent = &node.Add<engine::NavigationAgent>();
    m_nvAgent->SetAcceleration(100);
    m_nvAgent->SetRadius(m_fOrgColliderRadius);
    m_nvAgent->SetHeight(m_fOrgColliderHeight);
}

void GameMoveManager::Move(const engine::Vec3& target, float fSpeed) {
    m_vTargetPosition = target;
    StartWalk(nullptr, fSpeed);
}

void GameMoveManager::Move(Unit* unitTarget) {
    if (unitTarget) StartWalk(unitTarget, 0);
}

void GameMoveManager::StartWalk(Unit* unitTarget, float fSpeed) {
    m_unitTarget = unitTarget;
    m_bnvMove = m_nvAgent != nullptr;
    m_bMove = true;
    m_fApplyMoveSpeed = fSpeed;
}

void GameMoveManager::Rotation(Unit* unitTarget) {
    if (unitTarget) FaceTowards(unitTarget->GetPosition());
}

void GameMoveManager::UpdateMoveSpeed() {
    MoveManager::UpdateMoveSpeed();
    if (m_fApplyMoveSpeed > 0) m_fMoveSpeed = m_fApplyMoveSpeed;
    // The factor also applies to an ordered speed: 8 with a factor of 0.5 gives 4.
    m_fMoveSpeed *= m_OwnerUnit->GetHolyBulletMoveFactor();
}
