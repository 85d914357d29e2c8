/*
 * Holds the common way out of a state, and the states for waiting and revival. By default a state
 * ends itself through `OnEnd`, which asks the manager for the wait state, and the manager calls
 * `OnPostEnd` on the state it leaves. An interruption calls only `OnPostEnd`, so cleanup that must
 * happen either way belongs there.
 */
#include "battle/states/State.h"

#include "battle/movement/MoveManager.h"
#include "battle/states/StateManager.h"
#include "battle/units/Unit.h"
#include "engine/scene/World.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"

State::State(StateManager& owner, Unit& unit)
    : m_Owner(owner),
      m_OwnerUnit(unit),
      m_getAnimationManager(*unit.GetAnimationManager()),
      m_getMoveManager(*unit.GetMoveManager()) {}

void State::OnEnd() {
    m_bUse = false;
    m_Owner.StateWait();
}

void StateWait::OnStart() {
    State::OnStart();
    if (m_getAnimationManager.IsInit()) m_getAnimationManager.PlayIdle();
    m_getMoveManager.ForceMoveStop();
}

void StateWait::OnUpdate() { m_getAnimationManager.PlaySpeed(1); }

void StateRevival::OnStart() {
    State::OnStart();
    m_OwnerUnit.GetUnitInfo()->FillHp();
    m_getAnimationManager.PlayRevival();
    if (m_OwnerUnit.m_bActive)
        EffectManager::AddEffectInPool("hero_revival", m_OwnerUnit.GetPosition(), m_OwnerUnit.GetDirection());
    // Set on each entry because the state object is reused; with updates of 0.25 the fourth one
    // ends the state.
    m_fWaitTime = 1;
}

void StateRevival::OnUpdate() {
    m_fWaitTime -= engine::DeltaTime();
    if (m_fWaitTime <= 0) OnEnd();
}

void StateRevival::OnPostEnd() {
    State::OnPostEnd();
    // However the state is left: a unit that stayed flagged could never be chosen as a target again.
    m_OwnerUnit.SetRevival();
}
