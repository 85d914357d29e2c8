#pragma once

#include <memory>

#include "battle/hits/Hit.h"

class AniEvent_AttackHit;
class AniEvent_Effect;
class AniEvent_PosDir;
class BuffHollyBullet;

/// Carries out the skills of one kind for one unit. The same object serves every use.
class Skill {
public:
    Skill(Unit& owner, std::unique_ptr<Hit> hit);
    virtual ~Skill() = default;

    virtual SKILL_DETAIL_TYPE GetSkillType() const = 0;

    /// The target may be none.
    virtual void Start(Unit* unitTarget, SkillInfoPtr skillInfo);
    /// True while the skill runs and its animation has begun.
    virtual bool OnUpdate() { return true; }
    virtual void End() { m_UseGameItem = nullptr; }
    /// The unit is going for good.
    virtual void OnDestroy() {}

    virtual void OnAttack_Hit(const AniEvent_AttackHit&) {}
    virtual void OnAttack_RuneEffect(const AniEvent_Effect&) {}
    virtual void OnAttack_MoveStart() {}
    virtual void OnAttack_AttackTrail(const AniEvent_PosDir&) {}

    /// How many hits the damage is spread over.
    virtual int GetHitCount() const { return 1; }
    virtual float GetDamageRate(int nIndex) const { return m_SkillInfo->GetSkillDamageRate(nIndex); }

    bool IsActive() const { return m_bActive; }
    /// The present combo step.
    const SkillInfoPtr& GetSkillInfo() const { return m_SkillInfo; }
    Unit* GetUnitTarget() const { return m_UnitTarget; }
    /// The holy bullets that this normal attack fires, if any.
    const std::shared_ptr<GameItemInfo>& GetGameItem() const { return m_UseGameItem; }
    const BuffHollyBullet* GetHollyBulletBuff() const;

protected:
    Unit& m_OwnerUnit;
    AnimationManager& m_getAnimationManager;
    EffectManager& m_getEffectManager;
    const std::unique_ptr<Hit> m_Hit;
    SkillInfoPtr m_SkillInfo;
    engine::Handle<Unit> m_UnitTarget;
    std::shared_ptr<GameItemInfo> m_UseGameItem;
    /// Where the owner stood at the start or at the last hit; moving skills measure from here.
    engine::Vec3 m_vUseSkillPosition{};
    bool m_bActive = false;
};

/// Hands out its buffs at once and is over.
class SkillPassive : public Skill {
public:
    using Skill::Skill;
    SKILL_DETAIL_TYPE GetSkillType() const override { return SDT_PASSIVE; }
    void Start(Unit* unitTarget, SkillInfoPtr skillInfo) override;
};
