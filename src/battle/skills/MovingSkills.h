#pragma once

#include "battle/skills/SkillAttack.h"
#include "foundation/math/Fader.h"

/// An attack that carries its owner along, up to a finish in which the clip plays out.
class MovingSkill : public SkillAttack {
public:
    using SkillAttack::SkillAttack;

protected:
    void Prepare() override;
    /// Moves the owner there, or as far as the walkable area allows, and turns it to face the direction.
    void UpdateGroundPosDir(const engine::Vec3& vPos, const engine::Vec3& vDir);
    void PlayFinish();

    Fader m_MoveFader;
    engine::Vec3 m_vMoveDir = engine::kForward;
    float m_fMoveDistance = 0;
    bool m_bSkillEnd = false;
};

/// Rushes straight ahead for as far as the rune's value, striking everyone on the way once, and slides to a stop.
class SkillDash : public MovingSkill {
public:
    using MovingSkill::MovingSkill;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_DASH; }
    bool OnUpdate() override;
    void OnAttack_MoveStart() override;

    bool CheckHittedUnits(const Unit* unitTarget) const { return HoldsUnit(m_listHittedUnit, unitTarget); }
    void AddHitedUnit(Unit* hittedUnit) { m_listHittedUnit.push_back(hittedUnit); }

private:
    void Prepare() override;
    void Rush();
    void Advance(float step) { UpdateGroundPosDir(m_OwnerUnit.GetPosition() + m_vMoveDir * step, m_vMoveDir); }

    UnitList m_listHittedUnit;
    /// Units a second, at full tilt.
    float m_fDashSpeed = 40;
    bool m_bDashStart = false;
};

/// Leaps to its target, at most as far as the attack range.
class SkillJumpAttack : public MovingSkill {
public:
    using MovingSkill::MovingSkill;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_JUMP_ATTACK; }
    bool OnUpdate() override;

private:
    void Prepare() override;

    /// Kept apart from the start position, which a hit event in mid-air moves.
    engine::Vec3 m_vTakeOff{};
};

/// Darts from enemy to enemy, to as many as the rune's value, each with its own damage rate.
class SkillSlash : public MovingSkill {
public:
    using MovingSkill::MovingSkill;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_SLASH; }
    bool OnUpdate() override;
    void OnAttack_MoveStart() override;
    float GetDamageRate(int) const override { return Skill::GetDamageRate(m_nHittedCount); }

private:
    void Prepare() override;
    void Dart();
    /// False when there is nobody left to visit, and the finish has begun.
    bool UpdateNextTarget();

    UnitList m_listTargetUnit;
    int m_nHittedCount = 0;
    bool m_bSlashStart = false;
};
