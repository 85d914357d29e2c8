#pragma once

#include "battle/skills/SkillAttack.h"

/// Pulls its targets in until the clip's hit event, then strikes once.
class SkillAuthority : public SkillAttack {
public:
    using SkillAttack::SkillAttack;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_AUTHORITY; }
    bool OnUpdate() override;
    void OnAttack_Hit(const AniEvent_AttackHit&) override;

private:
    void Prepare() override { m_bAuthorityStart = true; }
    void Pull(Unit& unit) const;

    bool m_bAuthorityStart = true;
};

/// Sends a line of explosions, as many as the rune's value, from the clip's hit event on.
class SkillBlow : public SkillAttack {
public:
    using SkillAttack::SkillAttack;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_BLOW; }
    bool OnUpdate() override;
    void OnAttack_Hit(const AniEvent_AttackHit&) override;
    float GetDamageRate(int) const override { return Skill::GetDamageRate(m_nCurExplosionCount); }
    const engine::Vec3& GetExplosionPosition() const { return m_vPosExplosion; }

private:
    void Prepare() override;
    void UpdateExplosion();

    engine::Vec3 m_vPosExplosion{}, m_vDirExplosion{};
    int m_nCurExplosionCount = 0;
    float m_fExplosionTime = 0;
    bool m_bBlowStart = false;
};

/// Loops its clip as often as the rune's value, each loop with its own damage rate.
class SkillCleave : public SkillAttack {
public:
    using SkillAttack::SkillAttack;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_CLEAVE; }
    bool OnUpdate() override;
    void End() override;
    void OnAttack_Hit(const AniEvent_AttackHit&) override;
    void OnAttack_RuneEffect(const AniEvent_Effect& eventInfo) override;
    float GetDamageRate(int) const override { return Skill::GetDamageRate(m_nAniLoopCount); }

private:
    void Prepare() override { m_nAniLoopCount = 0; }

    int m_nAniLoopCount = 0;
};

/// Marks the ground at its target, and strikes there shortly after each hit event.
class SkillWideAttack : public SkillAttack {
public:
    using SkillAttack::SkillAttack;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_WIDE_ATTACK; }
    void End() override;
    void OnDestroy() override;
    void OnAttack_Hit(const AniEvent_AttackHit& eventInfo) override;
    /// Where the target stands, or the owner when there is none.
    engine::Vec3 GetCenter() const;

private:
    void Prepare() override;

    engine::Handle<engine::Node> m_transWideTargetEffect;
};
