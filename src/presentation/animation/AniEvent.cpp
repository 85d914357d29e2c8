/*
 * Steps through one animation's events and hands those that are due to the owner. Handlers may
 * reload or empty the list in the middle of a visit, so each loop that calls the owner runs
 * through Walk, which stops once the generation has changed. Its false result tells the caller to
 * leave the new contents alone.
 */
#include "presentation/animation/AniEvent.h"

#include "presentation/animation/AnimationEventControl.h"

template <class Visit>
bool AniEvent::Walk(const Visit& visit) {
    const uint32_t generation = m_nGeneration;
    // The visitor gets a reference into the list, so it must set the slot's flags before it calls
    // the owner; afterwards the slot may be gone.
    for (size_t i = 0; i < m_listAniEvent.size() && generation == m_nGeneration; ++i)
        if (m_listAniEvent[i].m_bActive) visit(m_listAniEvent[i]);
    return generation == m_nGeneration;
}

void AniEvent::SetAnimationEvent(const AniInfo& aniInfo) {
    Discard();
    m_nFullPathHash = aniInfo.m_AniState;
    m_fCurTimeScale = 0;
    for (const auto& event : aniInfo.m_listAniEvent) m_listAniEvent.push_back({event, true});
}

void AniEvent::OnUpdate(const engine::AnimatorStateInfo& aniStateInfo, bool bBlendEvent) {
    // The whole part counts finished passes: 2.3 is the moment 0.3 of the third pass.
    const float moment = aniStateInfo.normalizedTime - std::trunc(aniStateInfo.normalizedTime);
    // Going from 0.9 to 0.1 means a new pass: what was left of the old one fires first, then the
    // events up to 0.1. Without looping the used marks stay, so nothing fires twice.
    if (moment < m_fCurTimeScale) {
        if (!FireRestOfPass(bBlendEvent)) return;
        if (aniStateInfo.loops) InitEventUsed();
    }
    m_fCurTimeScale = moment;
    FireUpTo(moment, bBlendEvent);
}

bool AniEvent::FireRestOfPass(bool bBlendEvent) {
    // A dropped hit stays unused here, so that the end of the animation can still force it.
    return Walk([&](AniEventData& slot) {
        if (slot.m_bUsed || (bBlendEvent && CheckDontUseAnimationEventForBlend(slot))) return;
        slot.m_bUsed = true;
        m_Owner.CallEvent(slot);
    });
}

bool AniEvent::FireUpTo(float moment, bool bBlendEvent) {
    return Walk([&](AniEventData& slot) {
        if (slot.m_bUsed || slot.m_EventInfo->m_fEventTimeScale > moment) return;
        slot.m_bUsed = true;
        if (!bBlendEvent || !CheckDontUseAnimationEventForBlend(slot)) m_Owner.CallEvent(slot);
    });
}

void AniEvent::EndAnimationEvent() {
    // Discard is skipped when a handler has already reloaded the scheduler, as it would throw away
    // the new animation.
    if (PostAnimationEvent() && DeleteChangeAnimationEvent()) Discard();
}

void AniEvent::Discard() {
    m_listAniEvent.clear();
    m_nFullPathHash = 0;
    ++m_nGeneration;
}

bool AniEvent::PostAnimationEvent() {
    return Walk([this](AniEventData& slot) {
        if (slot.m_bUsed || !(slot.m_EventInfo->m_bForceExcute || m_Owner.ForceExcuteAnimationEvent(slot))) return;
        // Taken off first: its handler may play another animation, which ends this one again.
        slot.m_bActive = false;
        m_Owner.CallEvent(slot);
    });
}

bool AniEvent::DeleteChangeAnimationEvent() {
    return Walk([this](AniEventData& slot) {
        if (!slot.m_bUsed || !slot.m_EventInfo->m_bDelChange) return;
        slot.m_bActive = false;
        m_Owner.DeleteChangeAnimationEvent(slot);
    });
}

void AniEvent::DeleteForceAnimationEvent() {
    Walk([this](const AniEventData& slot) {
        if (slot.m_bUsed) m_Owner.DeleteChangeAnimationEvent(slot);
    });
}

void AniEvent::InitEventUsed() {
    for (AniEventData& slot : m_listAniEvent) slot.m_bUsed = false;
}

bool AniEvent::CheckDontUseAnimationEventForBlend(const AniEventData& aniEvent) {
    return aniEvent.m_EventInfo->m_strEventName == AniEventName::kAttackHit;
}
