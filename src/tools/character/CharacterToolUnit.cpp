/*
 * Runs one character in the editor without a battle. SetInfo wraps the shared model info; the
 * first frame sets up the managers, and later frames tick effects and animation. Animation events
 * go out through CharacterToolUnitAnimationEvent to the camera, the sound and the unit's own
 * trail. The casts to the tool's own types hold because CreateManager and CreateAniEvent make
 * exactly those types.
 */
#include "tools/character/CharacterToolUnit.h"

#include "battle/movement/MoveManager.h"
#include "engine/collision/Collider.h"
#include "engine/scene/World.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/models/ModelControl.h"
#include "presentation/sound/AudioManager.h"
#include "tools/character/CharacterToolCameraManager.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUnit);

void CharacterToolUnitAnimationEvent::EventLink(PresentedUnit& owner) {
    UnitAnimationEvent::EventLink(owner);
    auto* camera = engine::TheWorld().FindInScene<CharacterToolCameraManager>();
    // Replaces whatever the base linked, so it has to come after the base call.
    OnEvent_CameraShakking = {camera, &CharacterToolCameraManager::OnEvent_PlayCameraEffect};
    OnEvent_SoundPlay = {AudioManager::Instance(), &AudioManager::OnEvent_SoundPlay};
    OnEvent_SoundStop = {AudioManager::Instance(), &AudioManager::OnEvent_SoundStop};
    OnEvent_AttackTrail = {static_cast<CharacterToolUnit*>(&owner), &CharacterToolUnit::ShowAttackTrail};
}

void CharacterToolUnitAnimationEvent::EventUnLink(PresentedUnit& owner) {
    UnitAnimationEvent::EventUnLink(owner);
    // This link points at the unit itself, so it is dropped when the unit is unlinked.
    OnEvent_AttackTrail = nullptr;
}

void CharacterToolUnitAnimationEvent::RefreshCurAnimationEvent(const AniInfo& aniInfo) {
    m_CurrentAniEvent->SetAnimationEvent(aniInfo);
    // Two clips can be in play during a blend, so both the current and the next set of events are
    // reset.
    m_NextAniEvent->SetAnimationEvent(aniInfo);
}

void CharacterToolAnimationManager::StopAnimation(const std::string& strAnimation, float fNormalizedTime) {
    const AniInfo* info = GetAniInfo(strAnimation);
    if (!info || !m_Animator) return;
    // The order matters: Play jumps to the moment, speed 0 keeps it there, and an advance of no
    // time applies the pose at once. At 0.25 the character stands a quarter into the clip.
    m_Animator->Play(info->m_strAniPlayName, fNormalizedTime);
    PlaySpeed(0);
    m_Animator->Advance(0);
    // Back at the start the events are made ready to fire again; a hold at a later moment leaves
    // them alone. It runs last because it looks up the clip by the animator's current state.
    if (fNormalizedTime == 0) RefreshAnimationEvent();
}

void CharacterToolAnimationManager::RefreshAnimationEvent() {
    if (const AniInfo* info = m_Animator ? GetAniInfo(m_Animator->CurrentState().hash) : nullptr)
        static_cast<CharacterToolUnitAnimationEvent&>(*m_AnimationEvent).RefreshCurAnimationEvent(*info);
}

void CharacterToolUnit::CreateManager() {
    Unit::CreateManager();
    // Put in after the base has made its managers, so that Animations() can cast to this type.
    m_AnimationManager = std::make_unique<CharacterToolAnimationManager>();
    m_MoveManager = std::make_unique<MoveManager>();
}

std::unique_ptr<UnitAnimationEvent> CharacterToolUnit::CreateAniEvent() const {
    return std::make_unique<CharacterToolUnitAnimationEvent>();
}

void CharacterToolUnit::SetInfo(const std::shared_ptr<CharacterModelInfo>& info) {
    const auto unitInfo = std::make_shared<UnitInfo>();
    // The record is shared and not copied, which is how an edit in the window reaches the
    // character.
    unitInfo->SetModelInfo(info);
    SetUnitInfo(unitInfo);
}

void CharacterToolUnit::OnFirstFrame() {
    m_MoveManager->Init(this, GetNode().Get<engine::CapsuleCollider>(), GetNode().Get<engine::SphereCollider>());
    // The move manager is given its colliders before the managers are started. Either collider may
    // be missing from the node.
    InitManager();
    // Any model with "Hero" in its name, such as "Hero_01", is given a weapon to hold.
    if (engine::Contains(m_UnitInfo->GetUnitModelName(), "Hero"))
        m_ModelControl->ChangeParts("Hero_Weapon_01", {}, EDT_WEAPON);
}

void CharacterToolUnit::OnFrame() {
    m_EffectManager->OnUpdate();
    Animations().OnUpdate();
}

void CharacterToolUnit::PlayAnimation(const std::string& strAniName, float fSpeed) {
    Animations().Play(strAniName, true, true);
    // Pausing and holding leave the speed at 0, so it is set again here or the clip would stand
    // still.
    Animations().PlaySpeed(fSpeed);
}

bool CharacterToolUnit::ShowAttackTrail(const AniEventInfo& eventInfo) {
    const auto* trail = eventInfo.As<AniEvent_PosDir>();
    if (!trail) return false;
    // The effect starts at the unit's position plus the event's offset, and the event's angles are
    // turned along with the unit's rotation.
    m_EffectManager->CreateEffect("hero_sword_trail", GetPosition() + trail->GetOffsetPos(),
                                  GetRotation() * engine::FromEuler(trail->GetOffsetDir()), true);
    return true;
}

}  // namespace CorvaneTool
