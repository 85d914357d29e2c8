/*
 * Routes animation events to listeners by name and keeps two schedulers in step with the animator,
 * one for the current animation and one for the next. OnUpdate steps them and exchanges them when
 * the animator arrives in the next state. A handler may request another animation during a step;
 * m_nCuts reveals that, and the step then stops.
 */
#include "presentation/animation/AnimationEventControl.h"

using namespace AniEventName;

void AnimationEventControl::Init(PresentedUnit& owner) {
    m_unit = &owner;
    EventLink(owner);
    // This comes last because the map takes copies of the listeners, and those not set by now get
    // no entry.
    AddEvents();
}

void AnimationEventControl::Destroy(PresentedUnit& owner) {
    EventUnLink(owner);
    DelEvents();
}

CorvaneAniEventDataListenerEventParam AnimationEventControl::HandlerOf(std::string_view strEventName) const {
    // The two hide listeners take the slot itself. The others take only the record, so they are
    // wrapped below and their answer is dropped.
    if (strEventName == kStartHide) return OnEvent_StartHide;
    if (strEventName == kEndHide) return OnEvent_EndHide;
    const std::pair<std::string_view, const CorvaneAniEventListenerEventParam&> fields[] = {
        {kAttackHit, OnEvent_AttackHit},        {kShowEffect, OnEvent_ShowEffect},
        {kHideEffect, OnEvent_HideEffect},      {kRuneEffect, OnEvent_RuneEffect},
        {kCameraShake, OnEvent_CameraShakking}, {kSoundPlay, OnEvent_SoundPlay},
        {kSoundStop, OnEvent_SoundStop},        {kAttackHitStart, OnEvent_AttackHit_Start},
        {kAttackHitEnd, OnEvent_AttackHit_End}, {kDashStart, OnEvent_Dash_Start},
        {kAttackTrail, OnEvent_AttackTrail}};
    for (const auto& [name, field] : fields)
        if (name == strEventName && field)
            return [handler = field](const AniEventData& slot) { handler(*slot.m_EventInfo); };
    return nullptr;
}

void AnimationEventControl::AddEvents() {
    for (const auto& kind : kAniEventKinds) AddEvent(kind.first);
}

void AnimationEventControl::AddEvent(std::string_view strEventName) {
    if (auto handler = HandlerOf(strEventName)) m_dicAnimationEvent.emplace(strEventName, std::move(handler));
}

void AnimationEventControl::SetCurAnimationEvent(const AniInfo& aniInfo) {
    // Tells an OnUpdate further up the call stack that its animation has been replaced.
    ++m_nCuts;
    // Between transitions the next scheduler holds a spare copy of the current animation. Ending that too would fire
    // its forced events a second time.
    if (GetNextNameHash() == GetCurNameHash() && GetNextNameHash() != m_nEnteringHash) m_NextAniEvent->Discard();
    // Both old animations end before the new one is loaded, so their forced events and undoing
    // come first.
    m_CurrentAniEvent->EndAnimationEvent();
    m_NextAniEvent->EndAnimationEvent();
    m_CurrentAniEvent->SetAnimationEvent(aniInfo);
    m_nEnteringHash = 0;
}

bool AnimationEventControl::OnUpdate(const engine::AnimatorStateInfo& aniCurStateInfo,
                                     const engine::AnimatorStateInfo& aniNextStateInfo) {
    if (GetCurNameHash() == 0 && GetNextNameHash() == 0) return false;
    const uint32_t cuts = m_nCuts;
    // This is a function because the answer changes when the schedulers are swapped below.
    const auto isEntering = [&] { return GetNextNameHash() != 0 && aniNextStateInfo.hash == GetNextNameHash(); };
    // After a fade from a state into itself, only the end of the transition shows that a new run has begun.
    const bool arrived = aniCurStateInfo.hash == m_nEnteringHash && aniNextStateInfo.hash != m_nEnteringHash;

    // In a fade from A into A the current hash stays A throughout. When the next hash drops to 0
    // while m_nEnteringHash is still A, the run has arrived and the schedulers change over.
    if (aniCurStateInfo.hash == GetCurNameHash() && !arrived) {
        m_CurrentAniEvent->OnUpdate(aniCurStateInfo, isEntering());
    } else if (GetNextNameHash() != 0) {
        // With no next animation loaded this is skipped, and the current one waits until the
        // animator reaches its state.
        LeaveCurrentAnimation(aniCurStateInfo.hash);
    }
    // The given states are older than the newly requested animation, so they are not recorded.
    if (cuts != m_nCuts) return true;
    m_CurAnimationStateInfo = aniCurStateInfo;
    m_nEnteringHash = aniNextStateInfo.hash;

    if (isEntering()) m_NextAniEvent->OnUpdate(aniNextStateInfo, false);
    return aniNextStateInfo.hash != 0 || (GetNextNameHash() != 0 && GetCurNameHash() != 0);
}

void AnimationEventControl::LeaveCurrentAnimation(int nNewHash) {
    const uint32_t cuts = m_nCuts;
    // The reference stays with this scheduler through the swap, so the last line ends the
    // animation being left, not the new one.
    AniEvent& left = *m_CurrentAniEvent;
    // Fires what was due by the last moment seen. Later events are lost unless they are forced.
    if (m_CurAnimationStateInfo.hash == left.GetNameHash()) left.OnUpdate(m_CurAnimationStateInfo, false);
    if (cuts != m_nCuts) return;
    // The animator may be in neither scheduler's state: it was reset by hiding, or one request replaced another.
    if (GetNextNameHash() == nNewHash) std::swap(m_CurrentAniEvent, m_NextAniEvent);
    left.EndAnimationEvent();
}

void AnimationEventControl::CallEvent(const AniEventData& eventInfo) {
    const auto found = m_dicAnimationEvent.find(eventInfo.m_EventInfo->m_strEventName);
    // Events whose name has no handler are passed over silently.
    if (found != m_dicAnimationEvent.end()) found->second(eventInfo);
}

void AnimationEventControl::DeleteChangeAnimationEvent(const AniEventData& eventInfo) {
    const AniEventInfo& event = *eventInfo.m_EventInfo;
    if (const auto* shown = event.As<AniEvent_Effect>(); shown && event.m_strEventName == kShowEffect) {
        // The hide listener reads its effect name from a string record, so the name is carried
        // over into one.
        m_hideEvent.m_strValue = shown->m_strEffectName;
        OnEvent_HideEffect(m_hideEvent);
    } else if (event.m_strEventName == kSoundPlay) {
        OnEvent_SoundStop(event);
    } else if (event.m_strEventName == kStartHide) {
        OnEvent_EndHide(eventInfo);
    }
}

bool AnimationEventControl::ForceExcuteAnimationEvent(const AniEventData& eventInfo) const {
    // A dash start counts as forced whatever its record says, so it still fires when the animation
    // is cut short before its moment.
    return eventInfo.m_EventInfo->m_strEventName == kDashStart;
}
