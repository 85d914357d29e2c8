/*
 * Turns animation names into entries of the model's table, asks the animator for them, and keeps
 * the event scheduler in step with what the animator shows. A cut or fade is requested at once,
 * while a name asked for during a transition may go into a single reserve slot that `OnUpdate`
 * plays later. `OnUpdate` steps the events first, then plays the reserve, then looks for states
 * that the animator enters by itself. Without an animator, requests play nothing and give 0.
 */
#include "presentation/animation/AnimationManager.h"

#include "engine/core/Log.h"

void AnimationManager::Init(PresentedUnit& owner, engine::Node& transModel,
                            std::unique_ptr<AnimationEventControl> aniEvent) {
    m_OwnerUnit = &owner;
    m_Animator = transModel.Get<engine::Animator>();
    m_AnimationEvent = std::move(aniEvent);
    if (m_AnimationEvent) m_AnimationEvent->Init(owner);
    m_ClientCharacter = owner.GetCharacterModelInfo();
    // The table pointer must not be null, as the `GetAniInfo` calls follow it unchecked; with an
    // empty table each lookup finds nothing instead.
    if (!m_ClientCharacter) m_ClientCharacter = std::make_shared<CharacterModelInfo>();
    m_bInit = true;
}

void AnimationManager::OnDestroy() {
    if (m_AnimationEvent && m_OwnerUnit) m_AnimationEvent->Destroy(*m_OwnerUnit);
}

void AnimationManager::OnUpdate() {
    // Until a request is applied the animator shows the old state, whose time must not reach the new events.
    const auto isSettled = [this] { return m_Animator && !m_Animator->HasRequest(); };
    if (isSettled()) StepEvents();
    // Settled is asked again before each step, because a handler or the reserve may just have made
    // a request. The reserved entry fades if its own blend settings say so, whatever
    // `bForceNoBlend` was when it was reserved.
    if (isSettled() && !m_Animator->IsInTransition()) Play(m_ReserveAniInfo, false);
    if (isSettled()) UpdateAnimatinoState();
}

void AnimationManager::StepEvents() {
    const engine::AnimatorStateInfo current = m_Animator->CurrentState();
    if (!m_AnimationEvent || m_AnimationEvent->OnUpdate(current, m_Animator->NextState())) return;
    if (const AniInfo* info = GetAniInfo(current.hash)) {
        m_AnimationEvent->SetAnimationEvent(*info);
    } else {
        engine::LogInfo("[AnimationManager] m_AnimationEvent.SetAnimationEvent failed - {0} not found.", current.hash);
    }
}

void AnimationManager::UpdateAnimatinoState() {
    const int next = m_Animator->NextState().hash;
    // 0 stands for no next state. The comparison with the loaded hash keeps a fade that is already
    // scheduled from having its events loaded again in each frame.
    if (!m_AnimationEvent || next == 0 || next == m_AnimationEvent->GetNextNameHash()) return;
    if (const AniInfo* info = GetAniInfo(next)) m_AnimationEvent->SetAnimationEvent(*info);
}

int AnimationManager::Play(std::string_view strAniName, bool bCheckIsPlaying, bool bForceNoBlend) {
    const AniInfo* info = GetAniInfo(strAniName);
    if (!info || !m_Animator) return 0;
    // Say Idle is showing and an attack was requested this frame: `IsPlaying` still says yes for
    // Idle, but `m_nRequestedState` holds the attack, so Idle has to be requested afresh.
    if (IsPlaying(info) && m_Animator->HasRequest() && m_nRequestedState != info->m_AniState) {
        // It only seems to play: an earlier request of this frame is about to replace it.
        Play(info, true);
    } else if (IsPlaying(info)) {
        m_ReserveAniInfo = nullptr;
        m_nRequestedState = info->m_AniState;
        if (!bCheckIsPlaying) m_Animator->Play(info->m_strAniPlayName, 0);
    } else if (m_Animator->IsInTransition()) {
        // A later request overwrites this one, and the state is returned though nothing has
        // started yet.
        m_ReserveAniInfo = info;
    } else {
        Play(info, bForceNoBlend);
    }
    return info->m_AniState;
}

int AnimationManager::Play(const AniInfo* playAniInfo, bool bForceNoBlend) {
    if (!playAniInfo || !m_Animator) return 0;
    if (playAniInfo->m_bBlend && playAniInfo->m_fBlendTime > 0 && !bForceNoBlend) {
        m_Animator->CrossFade(playAniInfo->m_strAniPlayName, playAniInfo->m_fBlendTime);
        if (m_AnimationEvent) m_AnimationEvent->SetAnimationEvent(*playAniInfo);
    } else {
        // The events first: a forced one may ask for another animation, and this one is to have the last word.
        if (m_AnimationEvent) m_AnimationEvent->SetCurAnimationEvent(*playAniInfo);
        m_Animator->Play(playAniInfo->m_strAniPlayName, 0);
    }
    // Cleared last, so that whatever a handler reserved during the event call is dropped as well.
    m_ReserveAniInfo = nullptr;
    m_nRequestedState = playAniInfo->m_AniState;
    return playAniInfo->m_AniState;
}

int AnimationManager::PlayChecked(std::string_view strAniName, bool bForceNoBlend) {
    InitAnimatorParameter();
    return Play(strAniName, true, bForceNoBlend);
}

int AnimationManager::CutTo(std::string_view strAniName) {
    InitAnimatorParameter();
    return Play(GetAniInfo(strAniName), true);
}

void AnimationManager::InitAnimatorParameter() {
    if (!m_Animator || !m_OwnerUnit || !m_OwnerUnit->GetNode().IsActive()) return;
    m_Animator->SetRootMotion(true);
    SetCombo(false);
    SetDoNotPlayDead(false);
}

void AnimationManager::SetFlag(std::string_view flag, bool value) {
    if (m_Animator) m_Animator->SetFlag(flag, value);
}

void AnimationManager::PlaySpeed(float fSpeed) {
    if (!m_bInit) engine::LogWarning("[AnimationManager] PlaySpeed failed - Not initialized AnimationManager.");
    if (m_Animator) m_Animator->SetSpeed(fSpeed);
}

void AnimationManager::DeleteForceAnimationEvent() {
    if (m_AnimationEvent) m_AnimationEvent->DeleteForceCurAnimationEvent();
}

int AnimationManager::GetAniNameHash(std::string_view strAniName) const {
    for (const auto& info : m_ClientCharacter->m_listAniInfo)
        if (info->m_strAniName == strAniName) return info->m_AniState;
    return 0;
}

int AnimationManager::GetAnimationHitCount(std::string_view strAniName) const {
    const AniInfo* info = GetAniInfo(strAniName);
    if (!info) return 0;
    // Entries count by name alone: two `kAttackHit` entries and one of another name give 2.
    return static_cast<int>(
        std::ranges::count(info->m_listAniEvent, AniEventName::kAttackHit, &AniEventInfo::m_strEventName));
}

bool AnimationManager::HasAnimator() const {
    if (m_Animator) return true;
    engine::LogInfo("[AnimationManager] No Animator - {0}", m_OwnerUnit ? m_OwnerUnit->GetNode().Name() : "");
    return false;
}

// Needs an animator, so callers ask `HasAnimator` first.
engine::AnimatorStateInfo AnimationManager::NewestState() const {
    return m_Animator->IsInTransition() ? m_Animator->NextState() : m_Animator->CurrentState();
}

std::string_view AnimationManager::GetCurPlayAnimationName() const {
    const AniInfo* info = HasAnimator() ? GetAniInfo(m_Animator->CurrentState().hash) : nullptr;
    return info ? std::string_view(info->m_strAniName) : "none";
}

float AnimationManager::GetAniNormalizedTime() const { return HasAnimator() ? NewestState().normalizedTime : 0; }

bool AnimationManager::IsStartedPlay(int nState) const { return HasAnimator() && NewestState().hash == nState; }

bool AnimationManager::IsPlaying(int nState) const {
    if (!IsStartedPlay(nState)) return false;
    const engine::AnimatorStateInfo state = NewestState();
    // A state that does not loop is playing at 0.9 and no longer at 1.0; a looping one at 3.2
    // still is, and during a transition the time is not looked at.
    return m_Animator->IsInTransition() || state.loops || state.normalizedTime < 1;
}
