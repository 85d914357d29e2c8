#pragma once

#include <memory>
#include <vector>

#include "battle/states/State.h"
#include "battle/units/UnitList.h"
#include "engine/core/Math.h"
#include "player/stats/SkillInfo.h"

struct HitInfo;

/// A service of the world: the units that are in the hit state. With it a crowd need not look each other over in
/// every frame.
struct FlinchingUnits {
    UnitList all;
};

/// An actor's states, and which of them is current. Before `Init`, requests do nothing.
class StateManager {
public:
    void Init(Unit* owner);
    void OnUpdate();

    void StateWait();
    /// A speed of 0 means the unit's own.
    void StateMove(const engine::Vec3& vTargetPos, float fSpeed);
    /// Waits instead when the two already touch.
    void StateMove(Unit* unitTarget);
    void StateEscape(const engine::Vec3& vTargetPos);
    void StateAttack(Unit* unitTarget, SkillInfoPtr skillInfo);
    void StateSpawn(SkillInfoPtr skillInfo);
    void StateDespawn(SkillInfoPtr skillInfo);
    void StateRevival();
    /// Reacts as the hit rule says. A hit without a skill brings no reaction.
    void StateHit(const HitInfo& hitInfo);
    void FakeHit(const HitInfo& hitInfo);
    void StateDead(const HitInfo& hitInfo, bool bUseHide);

    STATES_TYPE GetCurStateType() const { return m_eCurStateType; }
    State* GetCurState() const { return m_CurState; }
    State* GetState(STATES_TYPE type) const;

private:
    /// Makes the state current, for the caller to start; none before `Init`.
    template <class T>
    T* Enter(STATES_TYPE type) {
        return static_cast<T*>(SwitchTo(type));
    }
    State* SwitchTo(STATES_TYPE type);
    template <class... States>
    void CreateStates();

    Unit* m_OwnerUnit = nullptr;
    std::vector<std::unique_ptr<State>> m_listState;
    State* m_CurState = nullptr;
    STATES_TYPE m_eCurStateType = UST_UNKNOWN;
};
