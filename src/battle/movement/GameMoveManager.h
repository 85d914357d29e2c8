#pragma once

#include "battle/movement/MoveManager.h"

/// An actor's mover: it walks along the navigation mesh, or in straight lines on a map without one.
class GameMoveManager : public MoveManager {
public:
    void InitMove(const engine::Vec3& position, const engine::Vec3& direction) override;
    void SetNavMesh() override;
    void Move(const engine::Vec3& target, float fSpeed) override;
    void Move(Unit* unitTarget) override;
    void Rotation(Unit* unitTarget) override;

private:
    void UpdateMoveSpeed() override;
    void StartWalk(Unit* unitTarget, float fSpeed);

    /// Replaces the unit's own speed while it is above 0.
    float m_fApplyMoveSpeed = 0;
};
