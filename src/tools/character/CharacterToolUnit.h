#pragma once

#include "battle/units/Unit.h"
#include "battle/units/UnitAnimationEvent.h"
#include "engine/animation/Animator.h"
#include "presentation/animation/AnimationManager.h"

namespace CorvaneTool {

/// Sends a shown character's events to its effects, the editor's camera and the sound. Hits go nowhere.
class CharacterToolUnitAnimationEvent : public UnitAnimationEvent {
public:
    /// Has every event of the animation fire again.
    void RefreshCurAnimationEvent(const AniInfo& aniInfo);

protected:
    void EventLink(PresentedUnit& owner) override;
    void EventUnLink(PresentedUnit& owner) override;
};

/// Can also hold an animation at any of its moments.
class CharacterToolAnimationManager : public AnimationManager {
public:
    void StopAnimation(const std::string& strAnimation, float fNormalizedTime);
    void RefreshAnimationEvent();
    engine::Animator* GetAnimator() const { return m_Animator; }
};

/// The character on show. It ticks itself, and sees each edit of its model info at once.
class CharacterToolUnit : public Unit {
public:
    void SetInfo(const std::shared_ptr<CharacterModelInfo>& info);
    /// One that is playing goes on.
    void PlayAnimation(const std::string& strAniName, float fSpeed);
    void StopAnimation(const std::string& strAniName, float fNormalizedTime) {
        Animations().StopAnimation(strAniName, fNormalizedTime);
    }
    void PauseAnimation() { Animations().PlaySpeed(0); }
    void RefreshCurAnimationEvent() { Animations().RefreshAnimationEvent(); }
    /// None before its first frame.
    engine::Animator* GetAnimator() const { return Animations().GetAnimator(); }
    bool ShowAttackTrail(const AniEventInfo& eventInfo);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { Animations().OnDestroy(); }
    void CreateManager() override;
    std::unique_ptr<UnitAnimationEvent> CreateAniEvent() const override;
    CharacterToolAnimationManager& Animations() const {
        return static_cast<CharacterToolAnimationManager&>(*m_AnimationManager);
    }
};

}  // namespace CorvaneTool
