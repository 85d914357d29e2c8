/*
 * Binds the event slots of an animation control to the managers of the unit that owns it, so that
 * an event raised by an animation ends in a call on that unit's effect or skill manager. Linking
 * fills the slots and unlinking sets the same ones back to null. The actor version runs the base
 * version first and then handles four attack slots of its own.
 */
#include "battle/units/UnitAnimationEvent.h"

#include "battle/skills/SkillManager.h"
#include "battle/units/Unit.h"
#include "presentation/effects/EffectManager.h"

void UnitAnimationEvent::EventLink(PresentedUnit& owner) {
    // The cast is not checked at run time, so the owner must really be a Unit.
    EffectManager* effects = static_cast<Unit&>(owner).GetEffectManager();
    OnEvent_ShowEffect = {effects, &EffectManager::OnEvent_CreateEffect};
    OnEvent_HideEffect = {effects, &EffectManager::OnEvent_DeleteEffect};
    OnEvent_CameraShakking = {effects, &EffectManager::OnEvent_PlayCameraEffect};
    OnEvent_SoundPlay = {effects, &EffectManager::OnEvent_SoundPlay};
    OnEvent_SoundStop = {effects, &EffectManager::OnEvent_SoundStop};
}

void UnitAnimationEvent::EventUnLink(PresentedUnit&) {
    OnEvent_ShowEffect = OnEvent_HideEffect = OnEvent_CameraShakking = OnEvent_SoundPlay = OnEvent_SoundStop = nullptr;
}

void ActorAnimationEvent::EventLink(PresentedUnit& owner) {
    UnitAnimationEvent::EventLink(owner);
    SkillManager* skills = static_cast<Unit&>(owner).GetSkillManager();
    OnEvent_AttackHit = {skills, &SkillManager::OnAttack_Hit};
    OnEvent_RuneEffect = {skills, &SkillManager::OnAttack_RuneEffect};
    OnEvent_Dash_Start = {skills, &SkillManager::OnAttack_MoveStart};
    OnEvent_AttackTrail = {skills, &SkillManager::OnAttack_AttackTrail};
}

void ActorAnimationEvent::EventUnLink(PresentedUnit& owner) {
    UnitAnimationEvent::EventUnLink(owner);
    OnEvent_AttackHit = OnEvent_RuneEffect = OnEvent_Dash_Start = OnEvent_AttackTrail = nullptr;
}
