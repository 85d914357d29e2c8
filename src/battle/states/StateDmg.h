#pragma once

#include "battle/hits/HitInfo.h"
#include "battle/states/State.h"

/// What the reactions to a hit share: its sparks and its push.
class StateDmg : public State {
public:
    using State::State;
    STATES_TYPE GetStateType() const override { return UST_HIT; }
    Unit* GetAttacker() const { return m_getHitInfo.unitAttacker; }

protected:
    void OnEnd() override;
    /// Keeps a copy of the hit, and notes whether it pushes.
    void SetHitInfo(const HitInfo& hitInfo);
    /// Shows the hit's effects.
    void OnHit() const;
    void SetMoveBack(bool bRotate);

    HitInfo m_getHitInfo;
    bool m_bMoveBack = false;
};

/// A hit that is seen, and may push, but leaves the unit to what it was doing. It never becomes the current state.
class StateFakeHit : public StateDmg {
public:
    using StateDmg::StateDmg;
    STATES_TYPE GetStateType() const override { return UST_FAKE_HIT; }
    void Show(const HitInfo& hitInfo);
};

/// Flinching or being knocked down, until the unit stands again.
class StateHit : public StateDmg {
public:
    using StateDmg::StateDmg;
    void OnStartHit(const HitInfo& hitInfo, SKILL_ATTACK_DAMAGE_TYPE damageType);
    void OnUpdate() override;

protected:
    virtual void PlayAni();
    /// True from the moment the state's animation was first seen.
    virtual bool CheckAniStart();
    bool IsSliding() const;
    void KeepAnimating();

    int m_nCurAniNameHash = 0;
    bool m_bAniStart = false;

private:
    void RollKnockDown();

    float m_fExceptionTime = 0;
};

/// Falling dead, and for monsters the wait until the body is hidden.
class StateDead : public StateHit {
public:
    using StateHit::StateHit;
    STATES_TYPE GetStateType() const override { return UST_DEAD; }
    void OnStartDead(const HitInfo& hitInfo, bool bUseHide);
    void OnUpdate() override;
    void OnPostEnd() override;
    /// Also true while the animation has yet to begin.
    bool IsPlayingDeadAnimation();

private:
    void PlayAni() override;
    bool CheckAniStart() override;

    bool m_bUseHide = false, m_bHideStart = false;
    float m_fHideWaitTime = 0;
};
