#pragma once

#include "battle/skills/Skill.h"

class ProjectilManager;

/// Plays a clip and strikes at its hit events, going on through the combo while the target lives and is near.
/// It is over when the unit stands idle again. All other attacks build on it.
class SkillAttack : public Skill {
public:
    using Skill::Skill;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_ATTACK; }

    void Start(Unit* unitTarget, SkillInfoPtr skillInfo) override;
    bool OnUpdate() override;
    void End() override;
    void OnAttack_Hit(const AniEvent_AttackHit& eventInfo) override;
    void OnAttack_RuneEffect(const AniEvent_Effect& eventInfo) override;
    void OnAttack_AttackTrail(const AniEvent_PosDir& eventInfo) override;
    int GetHitCount() const override { return m_nHitCount > 0 ? m_nHitCount : 1; }

protected:
    /// Resets what a kind keeps for one use. It runs before a skill without a clip strikes.
    virtual void Prepare() {}
    /// The hit of a skill that has no clip.
    virtual void StrikeAtOnce() { m_Hit->StartHit(*this, 0); }
    /// True from the moment the clip was first seen, or was waited for in vain.
    bool CheckAniStart();
    /// Counts a hit event, and after the clip's last goes on to the next step if the target is still there for it.
    /// False when a next step was due but the target is gone or dead.
    bool AdvanceCombo();
    void ShowRuneEffect();
    /// Towards the target; without one, ahead.
    engine::Vec3 AimDirection() const;

    int m_nHitCount = 0;

private:
    void PlayClip();
    void AwaitState(int stateHash);
    void InitCombo();
    void StartCombo(SkillInfoPtr next);
    void EndSkill();
    void StartSkillAbility();
    void SetUseHolyBulletGameItem();
    bool IsTargetBeyond(float attackRanges) const;
    /// The mode, when the owner is the hero whose kills it counts.
    UnitMode* KillCounter() const;

    int m_nCheckAniState = 0, m_nCurHitCount = 0;
    float m_fExceptionTime = 0;
    bool m_bAniStart = false;
};

/// An attack that the unit turns on itself.
class SkillOneSelf : public SkillAttack {
public:
    using SkillAttack::SkillAttack;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_ONESELF; }
    int GetHitCount() const override { return 0; }
};

/// Launches a projectile at each hit event.
class SkillProjectil : public SkillAttack {
public:
    SkillProjectil(Unit& owner, ProjectilManager& projectiles);
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_PROJECTILE; }
    void OnAttack_Hit(const AniEvent_AttackHit& eventInfo) override;

private:
    ProjectilManager& m_getProjectilManager;
};
