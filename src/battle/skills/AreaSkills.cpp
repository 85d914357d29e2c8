/*
 * Runs four attack skills that differ in what the clip's hit event does: it ends a pull, starts a
 * chain of explosions, strikes during a looping clip, or strikes around the target's position.
 * `Prepare` resets what one use needs, `OnUpdate` moves the skill on and returns false once it is
 * over, and `m_Hit` deals the hits. `SkillBlow` leaves the base class's update aside while its
 * explosions run.
 */
#include "battle/skills/AreaSkills.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "foundation/resources/ResourceManager.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"

using engine::Vec3;

namespace {

constexpr float kPullSpeed = 14, kPullGap = 0.5f;
constexpr float kExplosionInterval = 0.1f, kExplosionSpacing = 2;
constexpr float kWideHitDelay = 0.1f;

}  // namespace

bool SkillAuthority::OnUpdate() {
    if (!SkillAttack::OnUpdate()) return false;
    if (!m_bAuthorityStart) return true;
    // Resetting a dead or hidden unit would bring it back to life.
    for (Unit* unit : m_Hit->GetTargetList(*this))
        if (unit && unit != &m_OwnerUnit && unit->m_bActive && !unit->IsDead()) Pull(*unit);
    return true;
}

void SkillAuthority::Pull(Unit& unit) const {
    unit.InitState();
    const Vec3 center = m_OwnerUnit.GetPosition();
    const Vec3 step = engine::StepTowards(unit.GetPosition(), center, kPullSpeed * engine::DeltaTime());
    // It slides along obstacles rather than through them.
    const Vec3 pulled = engine::NearestWalkablePoint(step).value_or(step);
    // The unit stops short of the owner. With radii of 1 and 0.5 the limit is 2 from the centre: a
    // unit at 2.1 whose next step would bring it to 1.9 stays at 2.1.
    if (glm::distance(pulled, center) > m_OwnerUnit.GetColRadius() + unit.GetColRadius() + kPullGap)
        unit.SetPosition(pulled);
}

void SkillAuthority::OnAttack_Hit(const AniEvent_AttackHit&) {
    m_bAuthorityStart = false;
    m_Hit->StartHit(*this, 0);
}

void SkillBlow::Prepare() {
    m_nCurExplosionCount = 0;
    m_fExplosionTime = 0;
    m_bBlowStart = false;
    m_vPosExplosion = m_OwnerUnit.GetPosition();
    m_vDirExplosion = AimDirection();
}

void SkillBlow::OnAttack_Hit(const AniEvent_AttackHit&) {
    m_bBlowStart = true;
    UpdateExplosion();
}

bool SkillBlow::OnUpdate() {
    // A clip that is cut off before its hit event ends the skill like any other; explosions outlast the clip.
    if (!m_bBlowStart) return SkillAttack::OnUpdate();
    if (!m_bActive || !CheckAniStart()) return false;
    m_fExplosionTime += engine::DeltaTime();
    if (m_fExplosionTime >= kExplosionInterval) {
        m_fExplosionTime = 0;
        UpdateExplosion();
    }
    return m_bActive;
}

void SkillBlow::UpdateExplosion() {
    // The position moves on first, so the first explosion lies one spacing ahead of the owner.
    // With a rune value of 3 they come at 2, 4 and 6 along an aim of length 1.
    m_vPosExplosion += m_vDirExplosion * kExplosionSpacing;
    EffectManager::AddEffectInPool(m_SkillInfo->GetRuneEffect(), m_vPosExplosion, engine::kNoRotation);
    AudioManager::Instance()->SoundPlay("FX_hero_skill_blow_explosion");
    m_Hit->StartHit(*this, 0);
    // The count rises after the hit, so damage worked out within `StartHit` reads the first
    // explosion as number 0. A rune value of 0 still gives one explosion.
    if (++m_nCurExplosionCount < m_SkillInfo->GetRuneSkillValue()) return;
    m_bBlowStart = false;
    End();
}

bool SkillCleave::OnUpdate() {
    if (!SkillAttack::OnUpdate()) return false;
    // The whole part of the time serves as the loop's number, from 0. With a rune value of 3 the
    // end is asked for at 2, when the third loop starts.
    m_nAniLoopCount = static_cast<int>(m_getAnimationManager.GetAniNormalizedTime());
    if (m_nAniLoopCount >= m_SkillInfo->GetRuneSkillValue() - 1) m_getAnimationManager.SetSkillEnd(true);
    return true;
}

void SkillCleave::OnAttack_Hit(const AniEvent_AttackHit&) {
    m_nHitCount = m_getAnimationManager.GetAnimationHitCount(m_getAnimationManager.GetCurPlayAnimationName());
    m_Hit->StartHit(*this, 0);
}

void SkillCleave::OnAttack_RuneEffect(const AniEvent_Effect& eventInfo) {
    // The clip asks in every loop, but the effect lasts until `End` stops it.
    if (!m_getEffectManager.IsEffectPlay(m_SkillInfo->GetRuneEffect())) SkillAttack::OnAttack_RuneEffect(eventInfo);
}

void SkillCleave::End() {
    SkillAttack::End();
    m_getEffectManager.StopEffect(m_SkillInfo->GetRuneEffect());
    // Needed for a skill cut off before its last loop, where `OnUpdate` has not yet set the flag.
    m_getAnimationManager.SetSkillEnd(true);
}

Vec3 SkillWideAttack::GetCenter() const {
    return m_UnitTarget ? m_UnitTarget->GetPosition() : m_OwnerUnit.GetPosition();
}

void SkillWideAttack::Prepare() {
    // The marker goes down with its scene, while the unit lives on in its pool.
    if (!m_transWideTargetEffect) {
        const engine::Node* marker = ResourceManager::Instance()->GetOtherTemplate("FX_magic_line");
        if (!marker) return;
        m_transWideTargetEffect = &engine::Instantiate(*marker);
    }
    m_transWideTargetEffect->SetLocalPose(GetCenter(), engine::kNoRotation, Vec3(m_SkillInfo->GetWideAttackRange()));
    m_transWideTargetEffect->SetActive(true);
}

void SkillWideAttack::OnAttack_Hit(const AniEvent_AttackHit& eventInfo) {
    // The centre is read anew at each hit event, so the effect follows a target that has moved
    // since `Prepare` placed the marker.
    EffectManager::AddEffectInPool(eventInfo.m_strEffectName, GetCenter(), m_OwnerUnit.GetRotation());
    m_Hit->StartHit(*this, kWideHitDelay);
    m_vUseSkillPosition = m_OwnerUnit.GetPosition();
}

void SkillWideAttack::End() {
    SkillAttack::End();
    if (m_transWideTargetEffect) m_transWideTargetEffect->SetActive(false);
}

void SkillWideAttack::OnDestroy() {
    if (m_transWideTargetEffect) m_transWideTargetEffect->Destroy();
}
