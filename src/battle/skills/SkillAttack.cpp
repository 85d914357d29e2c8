/*
 * Runs an attack from its clip through its hit events and combo steps to the return to idle. Start
 * plays the clip, OnUpdate waits for it to begin and then watches for idle, and OnAttack_Hit
 * strikes and lets AdvanceCombo choose between staying, following up and stopping. A combo step
 * swaps the skill info within the same use, so the clip, hit count and range always belong to the
 * present step. A hit can end the skill, which is why the active flag is checked again after
 * striking.
 */
#include "battle/skills/SkillAttack.h"

#include "battle/skills/ProjectilManager.h"
#include "battle/units/FindUnitFuntion.h"
#include "engine/scene/World.h"
#include "player/items/GameItemInfo.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"

using engine::Vec3;

namespace {

// In seconds. It keeps a clip that never shows up from holding the skill open for good.
constexpr float kLongestWaitForClip = 1;
/// In attack ranges: how far a target may have got and still be struck, or be followed up on.
constexpr float kStrikeReach = 2, kComboReach = 1.5f;

}  // namespace

void SkillAttack::Start(Unit* unitTarget, SkillInfoPtr skillInfo) {
    Skill::Start(unitTarget, std::move(skillInfo));
    m_nHitCount = m_nCurHitCount = 0;
    // Set before anything can strike, so that an End set off by the first hit is not undone
    // afterwards.
    m_bActive = true;
    AwaitState(0);
    Prepare();

    if (m_SkillInfo->GetSkillAniName().empty()) {
        // The skill ends on idle, which a running unit would never reach.
        m_getAnimationManager.PlayIdle();
        // There is no clip to wait for, so OnUpdate may look for idle straight away.
        m_bAniStart = true;
        StrikeAtOnce();
    } else {
        PlayClip();
    }
    // If the strike above already ended the skill, End has settled the kill count, and a new one
    // must not be opened.
    if (UnitMode* mode = KillCounter(); mode && m_bActive && m_SkillInfo->GetSkillType() == ST_ACTIVE)
        mode->StartKillCount(m_SkillInfo->GetSkillIndex());
}

void SkillAttack::PlayClip() {
    const std::string& clip = m_SkillInfo->GetSkillAniName();
    const bool blend = !m_OwnerUnit.GetUnitInfo()->GetActiveSkill(m_SkillInfo->GetSkillIndex());
    m_nCheckAniState = m_getAnimationManager.PlayAttack(clip, blend);
    // A hash of 0 means that no attack state was started; the unit goes idle, and the skill ends
    // once CheckAniStart lets OnUpdate look.
    if (m_nCheckAniState == 0) m_getAnimationManager.PlayIdle();
    InitCombo();
    m_getAnimationManager.SetSkillEnd(false);
    m_nHitCount = m_getAnimationManager.GetAnimationHitCount(clip);
    SetUseHolyBulletGameItem();
}

// The three belong together: a leftover start flag would let OnUpdate take idle for the end too
// early, and leftover time would shorten the wait.
void SkillAttack::AwaitState(int stateHash) {
    m_nCheckAniState = stateHash;
    m_bAniStart = false;
    m_fExceptionTime = 0;
}

// Runs again at each combo step, so bullets that run out in mid-combo are dropped from the next
// step on.
void SkillAttack::SetUseHolyBulletGameItem() {
    if (m_SkillInfo->GetSkillType() != ST_NORMAL) return;
    m_UseGameItem = m_OwnerUnit.GetGameItem(GAT_HOLYBULLET);
    if (m_UseGameItem && m_UseGameItem->GetItemCount() <= 0) {
        m_UseGameItem = nullptr;
        m_getEffectManager.StopEffect("FX_holybullet");
    }
}

bool SkillAttack::CheckAniStart() {
    if (m_bAniStart) return true;
    if (m_getAnimationManager.IsPlaying(m_nCheckAniState)) {
        // StartCombo leaves the previous step's count in place, and it is replaced here once the
        // new clip is seen.
        m_nHitCount = m_getAnimationManager.GetAnimationHitCount(m_SkillInfo->GetSkillAniName());
        return m_bAniStart = true;
    }
    // With frames of 0.25 seconds, the fourth one without the clip gives up waiting.
    m_fExceptionTime += engine::DeltaTime();
    return m_bAniStart = m_fExceptionTime >= kLongestWaitForClip;
}

bool SkillAttack::OnUpdate() {
    // Until the clip has begun the unit may still be standing idle, which must not pass for the
    // end.
    if (!m_bActive || !CheckAniStart()) return false;
    if (m_getAnimationManager.IsIdlePlaying()) End();
    return m_bActive;
}

void SkillAttack::End() {
    Skill::End();
    m_bActive = false;
    if (UnitMode* mode = KillCounter()) mode->CalKillCount();
}

// For stopping early: the unit is sent to idle at once instead of letting the clip run out.
void SkillAttack::EndSkill() {
    m_getAnimationManager.PlayIdle();
    End();
}

UnitMode* SkillAttack::KillCounter() const {
    return m_OwnerUnit.GetUnitType() == UT_PLAYER ? m_OwnerUnit.GetAdventureMode() : nullptr;
}

bool SkillAttack::IsTargetBeyond(float attackRanges) const {
    // No target counts as within reach, so a strike without one still goes ahead. With an attack
    // range of 3, a reach of 2 allows a distance of up to 6.
    return m_UnitTarget &&
           FindUnitFuntion::GetDistanceUnit(m_OwnerUnit, *m_UnitTarget) > attackRanges * m_SkillInfo->GetAttackRange();
}

Vec3 SkillAttack::AimDirection() const {
    const Vec3 aim =
        m_UnitTarget ? engine::Normalized(m_UnitTarget->GetPosition() - m_OwnerUnit.GetPosition()) : Vec3(0);
    // No target, or one on the same spot, gives no direction, so the owner's facing is used.
    return aim == Vec3(0) ? m_OwnerUnit.GetDirection() : aim;
}

void SkillAttack::OnAttack_Hit(const AniEvent_AttackHit& eventInfo) {
    if (!m_bActive) return;
    // A target out of reach is spared the hit, but the event still counts towards the combo below.
    if (!IsTargetBeyond(kStrikeReach)) {
        m_Hit->StartHit(*this, 0);
        if (m_SkillInfo->GetSkillType() == ST_NORMAL && (m_UseGameItem || GetHollyBulletBuff()))
            m_getEffectManager.CreateEffect("hero_sword_backblast_frontWave");
    }
    m_getEffectManager.CreateEffect(eventInfo.m_strEffectName, eventInfo.m_strBoneName, m_OwnerUnit.GetPosition(),
                                    m_OwnerUnit.GetDirection(), false);
    // The hit may have ended the skill, and the unit may be doing something else by now.
    if (m_bActive && !AdvanceCombo()) EndSkill();
    StartSkillAbility();
    m_vUseSkillPosition = m_OwnerUnit.GetPosition();
}

bool SkillAttack::AdvanceCombo() {
    SkillInfoPtr next = m_SkillInfo->GetNextComboSkillInfo();
    // With two hits and a next step, the first event gives 1 < 2 and stays on this clip, while the
    // second gives 2 < 2 and goes on to the target check.
    if (++m_nCurHitCount < m_nHitCount && next) return true;
    const bool targetStands = m_UnitTarget && !m_UnitTarget->IsDead();
    if (!next || !targetStands) {
        InitCombo();
        // With no next step this is true, and the clip plays out; false tells the caller that the
        // combo broke off.
        return !next;
    }
    StartCombo(std::move(next));
    return true;
}

void SkillAttack::InitCombo() { m_getAnimationManager.SetCombo(false); }

void SkillAttack::StartCombo(SkillInfoPtr next) {
    // Measured with the present step's range, as the skill info is swapped only further down.
    if (IsTargetBeyond(kComboReach)) {
        InitCombo();
        EndSkill();
        return;
    }
    m_nCurHitCount = 0;
    m_SkillInfo = std::move(next);
    AwaitState(m_getAnimationManager.GetAniNameHash(m_SkillInfo->GetSkillAniName()));
    // The animator's own transitions lead into the next clip.
    m_getAnimationManager.SetCombo(true);
    SetUseHolyBulletGameItem();
}

void SkillAttack::StartSkillAbility() {
    const float goldRate = m_SkillInfo->GetSkillAbilityValue(AT_GOLD_GAIN_UP);
    if (UnitMode* mode = m_OwnerUnit.GetAdventureMode(); mode && goldRate > 0) mode->GoldReward(&m_OwnerUnit, goldRate);
}

void SkillAttack::ShowRuneEffect() { m_getEffectManager.CreateEffect(m_SkillInfo->GetRuneEffect()); }

void SkillAttack::OnAttack_RuneEffect(const AniEvent_Effect& eventInfo) {
    if (!m_bActive) return;
    m_getEffectManager.CreateEffect(m_SkillInfo->GetRuneEffect(), eventInfo.m_strBoneName, m_OwnerUnit.GetPosition(),
                                    m_OwnerUnit.GetDirection(), eventInfo.m_bFollow);
}

void SkillAttack::OnAttack_AttackTrail(const AniEvent_PosDir& eventInfo) {
    if (m_SkillInfo->GetSkillType() != ST_NORMAL) return;
    m_getEffectManager.CreateEffect(m_UseGameItem ? "hero_sword_backblast_Trail" : "hero_sword_trail",
                                    m_OwnerUnit.GetPosition() + eventInfo.GetOffsetPos(),
                                    m_OwnerUnit.GetRotation() * engine::FromEuler(eventInfo.GetOffsetDir()), true);
}

SkillProjectil::SkillProjectil(Unit& owner, ProjectilManager& projectiles)
    : SkillAttack(owner, std::make_unique<HitNormal>(owner)), m_getProjectilManager(projectiles) {}

void SkillProjectil::OnAttack_Hit(const AniEvent_AttackHit& eventInfo) {
    // Launched before the combo moves on, so the projectile takes its speed from the step whose
    // event fired.
    m_getProjectilManager.AddProjectile(*this, m_UnitTarget, eventInfo);
    m_vUseSkillPosition = m_OwnerUnit.GetPosition();
    // The answer is left aside: if the target is gone, the clip plays out and OnUpdate ends the
    // skill on idle.
    AdvanceCombo();
}
