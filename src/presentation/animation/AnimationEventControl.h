#pragma once

#include "presentation/PresentedUnit.h"
#include "presentation/animation/AniEvent.h"

/// Follows a unit's animator from state to state, and hands each timed event to the handler of its name.
class AnimationEventControl {
public:
    AnimationEventControl() = default;
    AnimationEventControl(const AnimationEventControl&) = delete;
    AnimationEventControl& operator=(const AnimationEventControl&) = delete;
    virtual ~AnimationEventControl() = default;

    /// Links the handlers and registers them.
    void Init(PresentedUnit& owner);
    void Destroy(PresentedUnit& owner);

    /// Registers the handlers that are set now. A name that is registered keeps its first handler.
    void AddEvents();
    void AddEvent(std::string_view strEventName);
    void DelEvents() { m_dicAnimationEvent.clear(); }

    /// For an animation that is faded to.
    void SetAnimationEvent(const AniInfo& aniInfo) { m_NextAniEvent->SetAnimationEvent(aniInfo); }
    /// For one that is cut to: it ends what was running.
    void SetCurAnimationEvent(const AniInfo& aniInfo);
    /// False when the caller should pass the current state's animation to `SetAnimationEvent`.
    bool OnUpdate(const engine::AnimatorStateInfo& aniCurStateInfo, const engine::AnimatorStateInfo& aniNextStateInfo);
    /// Undoes every event of the current animation that has fired.
    void DeleteForceCurAnimationEvent() { m_CurrentAniEvent->DeleteForceAnimationEvent(); }

    int GetCurNameHash() const { return m_CurrentAniEvent->GetNameHash(); }
    int GetNextNameHash() const { return m_NextAniEvent->GetNameHash(); }

    /// What the schedulers call. The slot is a copy, since a handler may reload its scheduler.
    void CallEvent(const AniEventData& eventInfo);
    void DeleteChangeAnimationEvent(const AniEventData& eventInfo);
    /// Whether the event counts as forced whatever its flag says.
    bool ForceExcuteAnimationEvent(const AniEventData& eventInfo) const;

    CorvaneAniEventListenerEventParam OnEvent_AttackHit, OnEvent_ShowEffect, OnEvent_HideEffect, OnEvent_RuneEffect,
        OnEvent_CameraShakking, OnEvent_SoundPlay, OnEvent_SoundStop, OnEvent_AttackHit_Start, OnEvent_AttackHit_End,
        OnEvent_Dash_Start, OnEvent_AttackTrail;
    CorvaneAniEventDataListenerEventParam OnEvent_StartHide, OnEvent_EndHide;

protected:
    /// A kind of unit sets the handler fields here, and may clear them again.
    virtual void EventLink(PresentedUnit& /*owner*/) {}
    virtual void EventUnLink(PresentedUnit& /*owner*/) {}

    engine::Handle<PresentedUnit> m_unit;
    std::unique_ptr<AniEvent> m_CurrentAniEvent = std::make_unique<AniEvent>(*this);
    std::unique_ptr<AniEvent> m_NextAniEvent = std::make_unique<AniEvent>(*this);

private:
    CorvaneAniEventDataListenerEventParam HandlerOf(std::string_view strEventName) const;
    void LeaveCurrentAnimation(int nNewHash);

    engine::TextMap<CorvaneAniEventDataListenerEventParam> m_dicAnimationEvent;
    /// What the animator said at the last step.
    engine::AnimatorStateInfo m_CurAnimationStateInfo;
    int m_nEnteringHash = 0;
    /// Counts the cuts, so that a step notices one made by a handler.
    uint32_t m_nCuts = 0;
    /// Kept, so that undoing an effect allocates nothing.
    AniEvent_String m_hideEvent;
};
