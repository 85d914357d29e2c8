/*
 * Plays out a hit on the unit: sparks, blood, the push away from the attacker, and the flinch,
 * fall or death. `SetHitInfo` has to come first, since the other steps read its copy of the hit
 * and `m_bMoveBack`. `StateDead` starts through `StateHit::OnStartHit` and overrides `PlayAni` and
 * `CheckAniStart` to fit death. Both updates hold the state while the unit slides, and take an
 * idle animator for the end only once the state's own animation has started.
 */
#include "battle/states/StateDmg.h"

#include <algorithm>

#include "battle/buffs/BuffManager.h"
#include "battle/movement/MoveManager.h"
#include "engine/scene/World.h"
#include "foundation/math/VelmorMath.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"

using engine::Vec3;

namespace {

constexpr float kPushBackSeconds = 0.2f;
constexpr float kLongestWaitForAnimation = 1;
constexpr float kHideWaitSeconds = 1;

const char* SparkOf(const HitInfo& hit) {
    if (hit.bUseHolyBullet) return "hero_sword_backblast_Hit";
    return hit.bCritical ? "FX_Shot_Critical" : "FX_Shot_Nomal";
}

}  // namespace

void StateDmg::OnEnd() {
    m_getHitInfo.unitAttacker = nullptr;
    State::OnEnd();
}

void StateDmg::SetHitInfo(const HitInfo& hitInfo) {
    m_getHitInfo = hitInfo;
    // `SetMoveBack` uses the skill and the attacker without checking them again, so the flag may
    // only be true when both are present.
    m_bMoveBack = hitInfo.skill && hitInfo.unitAttacker && hitInfo.skill->GetKnockBackDistance() > 0;
}

void StateDmg::OnHit() const {
    const Unit* attacker = GetAttacker();
    if (!attacker || m_getHitInfo.DamageType() == SADT_NONE) return;
    const Vec3 feet = m_OwnerUnit.GetPosition();
    // The spark sits at 0.7 of the attacker's height but not above the unit's head: an attacker of
    // height 2 strikes a unit of height 1 at 1, not at 1.4.
    const float height = std::min(0.7f * attacker->GetColHeight(), m_OwnerUnit.GetColHeight());
    Vec3 direction = VelmorMath::NomalizeYZero(attacker->GetPosition() - feet);
    // Two units on the same spot give no direction, so the spark falls back to a fixed one.
    if (direction == Vec3(0)) direction = engine::kForward;

    const Vec3 wound = feet + direction * m_OwnerUnit.GetColRadius() + engine::kUp * height;
    EffectManager::AddEffectInPool(SparkOf(m_getHitInfo), wound, direction);
    // `Actor::Damage` fills in the final damage before it asks for a reaction; a hit that did none
    // shows its spark without blood.
    if (m_getHitInfo.dFinalDamageValue > 0) EffectManager::AddEffectInPool("FX_Blood", feet, direction);
}

void StateDmg::SetMoveBack(bool bRotate) {
    if (!m_bMoveBack) return;
    const Vec3 away = engine::Normalized(m_OwnerUnit.GetPosition() - GetAttacker()->GetPosition());
    m_getMoveManager.HitMove(away, m_getHitInfo.skill->GetKnockBackDistance(), bRotate, kPushBackSeconds);
}

void StateFakeHit::Show(const HitInfo& hitInfo) {
    SetHitInfo(hitInfo);
    OnHit();
    SetMoveBack(false);
}

void StateHit::OnStartHit(const HitInfo& hitInfo, SKILL_ATTACK_DAMAGE_TYPE damageType) {
    SetHitInfo(hitInfo);
    OnStart();
    m_fExceptionTime = 0;
    m_nCurAniNameHash = 0;
    m_bAniStart = false;
    m_getMoveManager.ForceMoveStop();

    // A pushed unit slides in its idle pose, or falls if the knock-down roll succeeds. A failed
    // roll clears `m_bMoveBack`, which cancels the slide too, and the unit flinches on the spot
    // through `PlayAni` like one that was not pushed.
    if (m_bMoveBack) {
        if (damageType == SADT_KNOCKBACK) {
            RollKnockDown();
        } else {
            m_getAnimationManager.PlayIdle();
        }
        SetMoveBack(true);
    }
    if (!m_bMoveBack) PlayAni();
    OnHit();
}

void StateHit::RollKnockDown() {
    const float chance = 1 - m_OwnerUnit.GetUnitInfo()->GetAbilityKnockBackResistValue();
    // A unit that cannot be knocked down still slides.
    if (chance <= 0) return;
    // With a resistance of 0.3 the chance is 0.7: a roll of 0.5 knocks the unit down, and a roll
    // of 0.8 does not.
    m_bMoveBack = chance > engine::RandomFloat(0, 1);
    if (m_bMoveBack) m_nCurAniNameHash = m_getAnimationManager.PlayKnock();
}

void StateHit::PlayAni() { m_nCurAniNameHash = m_getAnimationManager.PlayHit(); }

bool StateHit::IsSliding() const { return m_bMoveBack && m_getMoveManager.IsHitMove(); }

// Until this is true, an idle that still plays from before the hit must not count as the end. The
// time limit lets the state go on even if its animation is never seen.
bool StateHit::CheckAniStart() {
    if (m_bAniStart) return true;
    m_fExceptionTime += engine::DeltaTime();
    m_bAniStart = m_getAnimationManager.IsPlaying(m_nCurAniNameHash) || m_fExceptionTime >= kLongestWaitForAnimation;
    return m_bAniStart;
}

void StateHit::KeepAnimating() {
    // A buff that slowed the last state to a standstill would hold this one for ever.
    if (m_getAnimationManager.GetPlaySpeed() == 0) m_OwnerUnit.SetSpeed(1);
}

void StateHit::OnUpdate() {
    KeepAnimating();
    if (IsSliding()) return;
    // No animation was started, so the unit only slid, and the end of the slide is the end of the
    // reaction.
    if (m_nCurAniNameHash == 0) {
        m_getAnimationManager.PlayForceIdle();
        OnEnd();
    } else if (CheckAniStart() && m_getAnimationManager.IsIdlePlaying()) {
        OnEnd();
    }
}

void StateDead::OnStartDead(const HitInfo& hitInfo, bool bUseHide) {
    m_bUseHide = bUseHide;
    m_bHideStart = false;
    // Calls the overridden `PlayAni`, so a unit that is not pushed starts its death animation in
    // here. The block below deals with a unit that still slides.
    OnStartHit(hitInfo, hitInfo.DamageType());
    if (m_bUseHide) m_fHideWaitTime = kHideWaitSeconds;

    if (m_bMoveBack) {
        // A unit that is knocked down just stays down.
        if (m_nCurAniNameHash != 0) {
            m_getAnimationManager.SetDoNotPlayDead(true);
        } else {
            PlayAni();
        }
    }
    if (BuffManager* killerBuffs = hitInfo.AttackerBuffs()) killerBuffs->OnEnemyDead(hitInfo.dFinalDamageValue);
}

void StateDead::PlayAni() { m_nCurAniNameHash = m_getAnimationManager.PlayDead(); }

// Unlike the flinch this has no time limit: it waits until the animator reports that the animation
// was started.
bool StateDead::CheckAniStart() {
    if (!m_bAniStart) m_bAniStart = m_getAnimationManager.IsStartedPlay(m_nCurAniNameHash);
    return m_bAniStart;
}

void StateDead::OnUpdate() {
    KeepAnimating();
    // Looked at during the slide too, which some phases hold up for longer than the animation lasts.
    const bool started = CheckAniStart();
    if (IsSliding() || !started) return;
    if (m_getAnimationManager.IsIdlePlaying()) return OnEnd();
    if (!m_bUseHide || m_bHideStart) return;

    // Counted only after the slide has stopped and the animation has started. `m_bHideStart` then
    // makes sure that `OnHide` is called once per death.
    m_fHideWaitTime -= engine::DeltaTime();
    m_bHideStart = m_fHideWaitTime <= 0;
    if (m_bHideStart) m_OwnerUnit.OnHide();
}

void StateDead::OnPostEnd() {
    StateHit::OnPostEnd();
    m_bUseHide = false;
    m_fHideWaitTime = 0;
}

bool StateDead::IsPlayingDeadAnimation() {
    return m_nCurAniNameHash != 0 && (!CheckAniStart() || m_getAnimationManager.IsPlaying(m_nCurAniNameHash));
}
