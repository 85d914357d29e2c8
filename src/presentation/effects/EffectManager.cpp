/*
 * Takes effects from the pools by name, places them at the unit or one of its bones, and remembers
 * each as an EffectUse in one list, oldest first. An effect may go back by itself, by a stop or by
 * DeleteEffect; in each case its entry merely turns empty, and the next update that is not paused
 * drops it. Set the unit with Init first, since the shorter CreateEffect and the effect event do
 * nothing without one. The static functions use the same pools but leave the list alone, so their
 * effects are neither paused nor collected here.
 */
#include "presentation/effects/EffectManager.h"

#include <algorithm>

#include "presentation/animation/AniEventInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/EffectMemPoolManager.h"
#include "presentation/models/ModelControl.h"
#include "presentation/sound/AudioManager.h"

using engine::Node;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr size_t kUsualEffectsAtOnce = 16;

Node* TakeEffect(std::string_view name) {
    EffectMemPoolManager* pool = name.empty() ? nullptr : EffectMemPoolManager::Instance();
    return pool ? pool->AddResource(name) : nullptr;
}

}  // namespace

EffectManager::EffectManager() { m_listEffect.reserve(kUsualEffectsAtOnce); }

void EffectManager::OnUpdate() {
    // The test below does not ask whether an effect is paused, so held effects could be taken for
    // finished ones.
    if (m_OwnerUnit && m_OwnerUnit->IsPause()) return;
    for (const EffectUse& use : m_listEffect) {
        ManagedParticleRes* effect = use.Get();
        // An effect taken since the last frame is not playing yet; IsAboutToPlay keeps it from
        // being returned before it starts. DeleteEffect only empties the entry, so the loop can go
        // on over the list.
        if (effect && !effect->IsPlaying() && !effect->IsAboutToPlay()) DeleteEffect(effect);
    }
    std::erase_if(m_listEffect, [](const EffectUse& use) { return !use.Get(); });
}

void EffectManager::CreateEffect(std::string_view strEffectName, bool bFollow) {
    if (m_OwnerUnit) CreateEffect(strEffectName, m_OwnerUnit->GetPosition(), m_OwnerUnit->GetDirection(), bFollow);
}

void EffectManager::CreateEffect(std::string_view strEffectName, std::string_view strEffectBone, const Vec3& vPos,
                                 const Quat& qRot, bool bFollow) {
    ModelControl* model = m_OwnerUnit ? m_OwnerUnit->GetModelControl() : nullptr;
    Node* bone = model && !strEffectBone.empty() ? model->GetUseBone(strEffectBone) : nullptr;
    // A missing unit, model or bone and an empty bone name all fall back to the given position.
    // The rotation is the caller's even when a bone is found.
    Node* effect = AddEffectInPool(strEffectName, bone ? bone->Position() : vPos, qRot);
    if (!effect) return;
    // The effect has been placed in world terms, so that pose must survive the change of parent.
    if (bFollow && m_OwnerUnit) effect->SetParent(bone ? bone : &m_OwnerUnit->GetNode(), engine::Keep::WorldPose);
    // Effects that do not follow are listed as well, so they too pause with the unit and are
    // collected.
    m_listEffect.emplace_back(effect);
}

ManagedParticleRes* EffectManager::FindEffect(std::string_view strEffectName) const {
    for (const EffectUse& use : m_listEffect)
        if (use.Get() && use.Get()->GetResourceName() == strEffectName) return use.Get();
    return nullptr;
}

void EffectManager::StopEffect(std::string_view strEffectName) {
    if (ManagedParticleRes* effect = FindEffect(strEffectName)) effect->Stop(false);
}

bool EffectManager::IsEffectPlay(std::string_view strEffectName) const {
    const ManagedParticleRes* effect = FindEffect(strEffectName);
    return effect && (effect->IsPlaying() || effect->IsAboutToPlay());
}

void EffectManager::SetPause(bool bPause) {
    for (const EffectUse& use : m_listEffect) {
        ManagedParticleRes* effect = use.Get();
        if (effect && bPause) effect->Pause();
        // Only paused effects are resumed; Play on one that has already ended would start it
        // again.
        if (effect && !bPause && effect->IsPaused()) effect->Play();
    }
}

void EffectManager::DeleteEffect(ManagedParticleRes* effectRes) {
    const auto found = std::ranges::find(m_listEffect, effectRes, &EffectUse::Get);
    // The null test matters because an emptied entry also reads as null and would be found. An
    // effect that is not in this unit's list is left alone.
    if (!effectRes || found == m_listEffect.end()) return;
    *found = {};
    if (auto* pool = EffectMemPoolManager::Existing()) pool->SubEffectResource(*effectRes);
}

bool EffectManager::OnEvent_CreateEffect(const AniEventInfo& eventInfo) {
    const auto* event = eventInfo.As<AniEvent_Effect>();
    if (!event || !m_OwnerUnit) return false;
    CreateEffect(event->m_strEffectName, event->m_strBoneName, m_OwnerUnit->GetPosition(), m_OwnerUnit->GetDirection(),
                 event->m_bFollow);
    return true;
}

bool EffectManager::OnEvent_DeleteEffect(const AniEventInfo& eventInfo) {
    const auto* event = eventInfo.As<AniEvent_String>();
    // The result tells only that the record had the right kind; it is true even if no effect of
    // that name is showing.
    if (event) StopEffect(event->m_strValue);
    return event != nullptr;
}

bool EffectManager::OnEvent_PlayCameraEffect(const AniEventInfo& eventInfo) {
    CameraManager* camera = CameraManager::Instance();
    return camera && camera->OnEvent_PlayCameraEffect(eventInfo);
}

bool EffectManager::OnEvent_SoundPlay(const AniEventInfo& eventInfo) {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->OnEvent_SoundPlay(eventInfo);
}

bool EffectManager::OnEvent_SoundStop(const AniEventInfo& eventInfo) {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->OnEvent_SoundStop(eventInfo);
}

// The scale is set back to 1 as well, since a pooled instance may still carry that of an earlier
// use.
Node* EffectManager::AddEffectInPool(std::string_view strEffectName, const Vec3& vPos, const Quat& qRot) {
    Node* effect = TakeEffect(strEffectName);
    // The pools stand at the world's origin.
    if (effect) effect->SetLocalPose(vPos, qRot, Vec3(1));
    return effect;
}

Node* EffectManager::AddEffectInPool(std::string_view strEffectName, Node* tranParent) {
    Node* effect = AddEffectInPool(strEffectName, {}, engine::kNoRotation);
    // Unlike a following effect, this one keeps its local pose, so it lands on the parent's origin
    // and takes on its rotation and scale.
    if (effect) effect->SetParent(tranParent, engine::Keep::LocalPose);
    return effect;
}

void EffectManager::DelEffectInPool(Node* objEffect, bool bDeactivate) {
    if (!objEffect) return;
    if (auto* effect = objEffect->Get<ManagedParticleRes>()) {
        // Stop already hands back a pooled effect that ends with its particles. Deactivate is
        // there for one without a pool, which it destroys. With m_bAutoDestory off, neither does
        // so.
        effect->Stop(true);
        if (bDeactivate) effect->Deactivate();
    } else if (auto* pool = EffectMemPoolManager::Existing()) {
        pool->SubResource(objEffect);
    }
}
