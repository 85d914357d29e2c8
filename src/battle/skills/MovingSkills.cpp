/*
 * Moves the owner itself while a skill plays: a dash along the aim, a leap towards the target, or
 * darts from one enemy to the next. The dash and the darts wait for the clip's move event, while
 * the leap starts in `Prepare`. `m_MoveFader` paces the leap, the darts and the dash's final
 * slide. `m_bSkillEnd` marks the end of the main movement, not of the skill.
 */
#include "battle/skills/MovingSkills.h"

#include <algorithm>

#include "battle/ai/AI.h"
#include "battle/units/FindUnitFuntion.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/sound/AudioManager.h"

using engine::Vec3;

namespace {

constexpr float kDashSlideSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kDartSeconds = 0.1f;

}  // namespace

void MovingSkill::Prepare() {
    m_MoveFader.ForceEnd();
    m_vMoveDir = AimDirection();
    m_fMoveDistance = 0;
    m_bSkillEnd = false;
}

void MovingSkill::UpdateGroundPosDir(const Vec3& vPos, const Vec3& vDir) {
    const Vec3 from = m_OwnerUnit.GetPosition();
    const float radius = m_OwnerUnit.GetColRadius();
    // One frame of a dash is longer than the unit is wide, and must not jump the border.
    const Vec3 probe = glm::distance(from, vPos) > radius ? vPos : from + vDir * radius;
    // With a radius of 0.5, a step of 0.2 is probed 0.5 ahead, and one of 1.2 up to its own end.
    // At a border the unit is set back from it by its radius.
    const auto border = engine::CastToBorder(from, probe);
    m_OwnerUnit.SetPosition(border ? border->position + border->normal * radius : vPos);
    m_OwnerUnit.SetDirection(vDir);
}

void MovingSkill::PlayFinish() {
    m_bSkillEnd = true;
    // The rushing clip loops, so a model without the finish needs another way out of it.
    if (m_getAnimationManager.Play("Skill02_End", true, false) == 0) m_getAnimationManager.PlayIdle();
}

void SkillDash::Prepare() {
    MovingSkill::Prepare();
    m_listHittedUnit.clear();
    m_bDashStart = false;
}

void SkillDash::OnAttack_MoveStart() {
    m_bDashStart = true;
    ShowRuneEffect();
    AudioManager::Instance()->SoundPlay("FX_hero_skill02A");
}

bool SkillDash::OnUpdate() {
    if (!SkillAttack::OnUpdate()) return false;
    if (!m_bDashStart) return true;
    m_MoveFader.Update(engine::DeltaTime());
    if (!m_bSkillEnd) {
        Rush();
    } else if (m_MoveFader.IsDoing()) {
        Advance(m_MoveFader.GetCurValue() * engine::DeltaTime());
    }
    return m_bActive;
}

void SkillDash::Rush() {
    const float left = static_cast<float>(m_SkillInfo->GetRuneSkillValue()) - m_fMoveDistance;
    float step = m_fDashSpeed * engine::DeltaTime();
    // The last step is cut to what is left: with a rune value of 6, 5.8 covered and a step of 0.4,
    // it is 0.2. The slide comes on top, from the next frame on.
    if (step >= left) {
        PlayFinish();
        m_MoveFader.Start(m_fDashSpeed, 0, kDashSlideSeconds, VelmorMath::easeOutQuart);
        step = left;
    }
    m_fMoveDistance += step;
    m_Hit->StartHit(*this, 0);
    // The hit may have ended the skill, and then the owner must stay where it is.
    if (m_bActive) Advance(step);
}

void SkillJumpAttack::Prepare() {
    MovingSkill::Prepare();
    // The attack range caps the leap: with a range of 5, a target 3 away gives 3, while one 8 away
    // or none gives 5.
    m_fMoveDistance = m_SkillInfo->GetAttackRange();
    if (m_UnitTarget)
        m_fMoveDistance =
            std::min(m_fMoveDistance, std::abs(FindUnitFuntion::GetDistanceUnit(m_OwnerUnit, *m_UnitTarget)));
    m_OwnerUnit.SetDirection(m_vMoveDir);
    m_MoveFader.Start(0, 1, kJumpSeconds);
    m_vTakeOff = m_vUseSkillPosition;
}

bool SkillJumpAttack::OnUpdate() {
    if (!SkillAttack::OnUpdate()) return false;
    if (m_bSkillEnd) return true;
    m_MoveFader.Update(engine::DeltaTime());
    // Counted from the take-off point on each frame, not added up, so a stop at a border does not
    // shift the rest of the path.
    UpdateGroundPosDir(m_vTakeOff + m_vMoveDir * m_fMoveDistance * m_MoveFader.GetCurValue(), m_vMoveDir);
    m_bSkillEnd = !m_MoveFader.IsDoing();
    return true;
}

void SkillSlash::Prepare() {
    MovingSkill::Prepare();
    m_nHittedCount = 0;
    m_bSlashStart = false;
    m_listTargetUnit.clear();
}

void SkillSlash::OnAttack_MoveStart() {
    m_bSlashStart = true;
    if (const AI* ai = m_OwnerUnit.GetAI())
        m_listTargetUnit =
            FindUnitFuntion::GetFindNearUnits(ai->GetEnemyList(), m_OwnerUnit, FindUnitFuntion::kAnyRange);
    if (m_listTargetUnit.empty()) {
        PlayFinish();
        return;
    }
    // The rune lights once more even when every visit has been made and the slash only finishes.
    UpdateNextTarget();
    ShowRuneEffect();
}

bool SkillSlash::OnUpdate() {
    if (!SkillAttack::OnUpdate()) return false;
    if (!m_bSlashStart || m_bSkillEnd) return true;
    m_MoveFader.Update(engine::DeltaTime());
    Dart();
    if (m_MoveFader.IsDoing()) return true;

    m_Hit->StartHit(*this, 0);
    ++m_nHittedCount;
    if (m_bActive) UpdateNextTarget();
    return m_bActive;
}

void SkillSlash::Dart() {
    // A target that has left the fight may already be parked far below the map.
    if (!m_UnitTarget || !m_UnitTarget->m_bActive) return;
    // Measured anew on each frame, so the dart follows a moving target. It ends at the target's
    // edge: 4 away with a radius of 0.5 makes 3.5.
    const Vec3 way = m_UnitTarget->GetPosition() - m_vUseSkillPosition;
    const Vec3 direction = engine::Normalized(way);
    const float length = std::abs(glm::length(way) - m_UnitTarget->GetColRadius());
    m_OwnerUnit.SetPosition(m_vUseSkillPosition + direction * length * m_MoveFader.GetCurValue());
    m_OwnerUnit.SetDirection(direction);
}

bool SkillSlash::UpdateNextTarget() {
    // The smaller of the two limits keeps the index inside the list: with a rune value of 5, 2
    // enemies give 2 visits and 8 give 5.
    if (m_nHittedCount >= std::min<int>(std::ssize(m_listTargetUnit), m_SkillInfo->GetRuneSkillValue())) {
        PlayFinish();
        return false;
    }
    m_UnitTarget = m_listTargetUnit[m_nHittedCount];
    m_vUseSkillPosition = m_OwnerUnit.GetPosition();
    m_MoveFader.Start(0, 1, kDartSeconds);
    ShowRuneEffect();
    AudioManager::Instance()->SoundPlay("FX_hero_skill02");
    return true;
}
