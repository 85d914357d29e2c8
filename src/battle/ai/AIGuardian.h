#pragma once

#include "battle/ai/AI.h"

/// Fights beside its master, follows when there is nobody to fight, and warps when it is left far behind.
class AIGuardian : public AI {
public:
    using AI::AI;

private:
    void OnWaitState() override;
    void OnMoveState() override { OnWaitState(); }
    void SetEnemyTarget() override;
    void UpdateFollowMaster();
    void WarpTo(const Unit& master);
};

/// A shadow clone thinks as a guardian does.
using AICloneOneSelf = AIGuardian;
