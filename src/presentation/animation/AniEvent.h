#pragma once

#include "engine/animation/Animator.h"
#include "presentation/animation/AniInfo.h"

class AnimationEventControl;

/// One event of the loaded animation.
struct AniEventData {
    std::shared_ptr<const AniEventInfo> m_EventInfo;
    bool m_bActive = false;
    /// It was handled in this pass of the clip.
    bool m_bUsed = false;
};

using CorvaneAniEventDataListenerEventParam = engine::Listener<void(const AniEventData&)>;

/// Fires the events of one animation as its time passes them. A handler may end or reload it at any point.
class AniEvent {
public:
    explicit AniEvent(AnimationEventControl& owner) : m_Owner(owner) {}

    void SetAnimationEvent(const AniInfo& aniInfo);
    /// With `bBlendEvent` the animation is fading out, and its hits are dropped.
    void OnUpdate(const engine::AnimatorStateInfo& aniStateInfo, bool bBlendEvent);
    /// Fires the forced events that are left, undoes those that ask for it, and empties the scheduler.
    void EndAnimationEvent();
    /// Empties it without any of that.
    void Discard();
    /// Undoes every event that has fired.
    void DeleteForceAnimationEvent();

    /// The loaded animation's state hash; 0 when empty.
    int GetNameHash() const { return m_nFullPathHash; }

private:
    /// Visits the active slots in order; false when a visit ended or reloaded the scheduler.
    template <class Visit>
    bool Walk(const Visit& visit);
    /// Fires the unused slots up to that moment; a dropped hit counts as handled for this pass.
    bool FireUpTo(float moment, bool bBlendEvent);
    /// Fires the unused slots that a new pass has left behind.
    bool FireRestOfPass(bool bBlendEvent);
    bool PostAnimationEvent();
    bool DeleteChangeAnimationEvent();
    void InitEventUsed();
    static bool CheckDontUseAnimationEventForBlend(const AniEventData& aniEvent);

    AnimationEventControl& m_Owner;
    std::vector<AniEventData> m_listAniEvent;
    int m_nFullPathHash = 0;
    /// The place in the pass at the last step.
    float m_fCurTimeScale = 0;
    /// Changes whenever the scheduler is emptied or loaded.
    uint32_t m_nGeneration = 0;
};
