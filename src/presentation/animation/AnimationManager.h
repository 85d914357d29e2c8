#pragma once

#include "presentation/animation/AnimationEventControl.h"
#include "presentation/animation/CharacterModelInfo.h"

/// Plays a unit's animations by the names that the game knows them by, and has their events fired.
///
/// Whatever answers a state hash gives 0, and plays nothing, when the model has no such animation.
class AnimationManager {
public:
    virtual ~AnimationManager() = default;

    /// Takes the animator of `transModel` and the owner's model info. Without `aniEvent` no events fire.
    virtual void Init(PresentedUnit& owner, engine::Node& transModel, std::unique_ptr<AnimationEventControl> aniEvent);
    bool IsInit() const { return m_bInit; }
    /// Unbinds the event handlers.
    void OnDestroy();
    void OnUpdate();

    /// An animation that is playing is left alone with `bCheckIsPlaying`, and else restarted with its events as they
    /// are. One asked for during a transition waits for its end.
    int Play(std::string_view strAniName, bool bCheckIsPlaying, bool bForceNoBlend);
    /// At once, whatever is playing.
    int Play(const AniInfo* playAniInfo, bool bForceNoBlend);

    int PlaySpawn() { return PlayChecked("Spawn"); }
    int PlayDespawn() { return PlayChecked("DeSpawn"); }
    void PlayIdle() { PlayChecked("Idle"); }
    void PlayForceIdle() { PlayChecked("Idle", true); }
    void PlayRun() { CutTo("Move"); }
    int PlayAttack(std::string_view strAttackName, bool bBlend) {
        return bBlend ? PlayChecked(strAttackName) : CutTo(strAttackName);
    }
    int PlayHit() { return PlayChecked("Dmg", true); }
    int PlayKnock() { return CutTo("Knockout"); }
    int PlayDead() { return PlayChecked("Death"); }
    int PlayBossDead() { return PlayKindOfDeath("Death2"); }
    int PlayDeadStart() { return PlayKindOfDeath("Death_start"); }
    int PlayDeadEnd() { return PlayKindOfDeath("Death_end"); }
    void PlayRevival() { PlayChecked("Revival"); }
    void PlayRebirth() { PlayChecked("Rebirth"); }

    /// These set flags, on which the animator's own transitions act.
    void PlayWin() { SetFlag("bWin", true); }
    void SetDoNotPlayDead(bool bDead) { SetFlag("bDead", bDead); }
    void SetCombo(bool bCombo) { SetFlag("bCombo", bCombo); }
    void SetSkillEnd(bool bEnd) { SetFlag("bSkillEnd", bEnd); }
    void SetKnockoutEnd(bool bEnd) { SetFlag("bKnockEnd", bEnd); }
    void InitAnimatorParameter();

    void PlaySpeed(float fSpeed);
    float GetPlaySpeed() const { return m_Animator ? m_Animator->Speed() : 0; }
    /// Undoes every event of the current animation that has fired.
    void DeleteForceAnimationEvent();

    const AniInfo* GetAniInfo(int nNameHash) const { return m_ClientCharacter->GetAniInfo(nNameHash); }
    const AniInfo* GetAniInfo(std::string_view strAniName) const { return m_ClientCharacter->GetAniInfo(strAniName); }
    /// Unlike `GetAniInfo` it does not accept a play name.
    int GetAniNameHash(std::string_view strAniName) const;
    /// How many hits the animation lands.
    int GetAnimationHitCount(std::string_view strAniName) const;

    /// During a transition this is still the animation being left; "none" when the state has no entry.
    std::string_view GetCurPlayAnimationName() const;
    /// During a transition, all below are about the state being entered.
    float GetAniNormalizedTime() const;
    bool IsStartedPlay(int nState) const;
    /// An animation that does not loop stops counting at its end.
    bool IsPlaying(int nState) const;
    bool IsPlaying(const AniInfo* aniInfo) const { return aniInfo && IsPlaying(aniInfo->m_AniState); }
    bool IsPlaying(std::string_view strAniName) const { return IsPlaying(GetAniInfo(strAniName)); }
    bool IsIdlePlaying() const { return IsPlaying("Idle"); }
    bool IsDeahPlaying() const { return IsPlaying("Death"); }
    bool IsDeathStartPlaying() const { return IsPlaying("Death_start"); }
    bool IsDeathIdlePlaying() const { return IsPlaying("Death_idle"); }
    bool IsDeathEndPlaying() const { return IsPlaying("Death_end"); }

protected:
    engine::Handle<engine::Animator> m_Animator;
    engine::Handle<PresentedUnit> m_OwnerUnit;
    std::unique_ptr<AnimationEventControl> m_AnimationEvent;
    std::shared_ptr<const CharacterModelInfo> m_ClientCharacter = std::make_shared<CharacterModelInfo>();

private:
    int PlayChecked(std::string_view strAniName, bool bForceNoBlend = false);
    int CutTo(std::string_view strAniName);
    int PlayKindOfDeath(std::string_view strAniName) {
        return GetAniInfo(strAniName) ? PlayChecked(strAniName) : PlayDead();
    }
    void SetFlag(std::string_view flag, bool value);
    void StepEvents();
    /// Schedules the events of a state that the animator is entering by itself.
    void UpdateAnimatinoState();
    /// Logs it when there is none.
    bool HasAnimator() const;
    engine::AnimatorStateInfo NewestState() const;

    engine::Handle<const AniInfo> m_ReserveAniInfo;
    int m_nRequestedState = 0;
    bool m_bInit = false;
};
