#pragma once

#include "battle/states/State.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

/// Running to a point or after a unit, until the mover stops.
class StateMove : public State {
public:
    StateMove(StateManager& owner, Unit& unit);
    ~StateMove() override;
    STATES_TYPE GetStateType() const override { return UST_MOVE; }

    void MoveTo(const engine::Vec3& vTargetPos, float fSpeed);
    void Chase(Unit* unitTarget);
    /// None on the way to a point.
    Unit* GetMoveTarget() const { return m_unitMoveTarget; }

    void OnStart() override;
    void OnUpdate() override;
    void OnPostEnd() override;

private:
    engine::Handle<Unit> m_unitMoveTarget;
};

/// Fleeing. The AI leaves the unit alone until it has arrived.
class StateEscape : public StateMove {
public:
    using StateMove::StateMove;
    STATES_TYPE GetStateType() const override { return UST_ESCAPE; }
};
