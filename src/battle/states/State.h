#pragma once

#include "engine/core/Enum.h"

class AnimationManager;
class MoveManager;
class StateManager;
class Unit;

QUORVI_ENUM(STATES_TYPE, UST_SPAWN, UST_WAIT, UST_MOVE, UST_ATTACK, UST_HIT, UST_KNOCK, UST_FAKE_HIT, UST_ESCAPE,
            UST_DEAD, UST_DEAD_START, UST_DEAD_END, UST_DESPAWN, UST_REVIVAL, UST_WIN, UST_UNKNOWN = 255);

/// One thing that a unit can be doing. Each is made once per unit and entered many times.
class State {
public:
    State(StateManager& owner, Unit& unit);
    virtual ~State() = default;

    virtual STATES_TYPE GetStateType() const = 0;
    /// Whether it was started and has not ended or been replaced.
    bool IsRunning() const { return m_bUse; }

    virtual void OnStart() { m_bUse = true; }
    /// The step of a running state.
    virtual void OnUpdate() {}
    /// Another state takes over.
    virtual void OnPostEnd() { m_bUse = false; }

protected:
    /// Ends by itself, into waiting.
    virtual void OnEnd();

    StateManager& m_Owner;
    Unit& m_OwnerUnit;
    AnimationManager& m_getAnimationManager;
    MoveManager& m_getMoveManager;

private:
    bool m_bUse = false;
};

/// Standing idle.
class StateWait : public State {
public:
    using State::State;
    STATES_TYPE GetStateType() const override { return UST_WAIT; }
    void OnStart() override;
    void OnUpdate() override;
};

/// Rising again, at full HP.
class StateRevival : public State {
public:
    using State::State;
    STATES_TYPE GetStateType() const override { return UST_REVIVAL; }
    void OnStart() override;
    void OnUpdate() override;
    void OnPostEnd() override;

private:
    float m_fWaitTime = 0;
};
