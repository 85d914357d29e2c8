#pragma once

#include "battle/hits/HitInfo.h"
#include "battle/units/UnitList.h"

class GameItemInfo;
class Skill;

/// Picks the targets of a skill's strike and hands each its hit. The kinds differ in where they look and what they
/// skip.
class Hit {
public:
    explicit Hit(Unit& owner) : m_OwnerUnit(owner) {}
    virtual ~Hit() = default;

    /// One critical roll serves all targets.
    virtual void StartHit(Skill& skill, float fDelayTime);

    /// Whom the skill would strike now.
    UnitList GetTargetList(const Skill& skill) const;

protected:
    UnitList GetTargetList(const Skill& skill, const SkillInfo& skillInfo) const;
    /// The area search: around the owner, and in front of it when the skill has an angle.
    virtual UnitList FindNearUnits(const UnitList& listTagettable, const Skill& skill,
                                   const SkillInfo& skillInfo) const;
    /// The same search around a point.
    UnitList FindUnitsAround(const engine::Vec3& point, const UnitList& listTagettable,
                             const SkillInfo& skillInfo) const;

    HitInfo MakeHit(const Skill& skill, float fDelayTime) const;
    static void TargetHit(Unit* unitTarget, const HitInfo& hitInfo);
    static void TargetHit(const UnitList& listUnitTarget, const HitInfo& hitInfo);

    Unit& m_OwnerUnit;

private:
    bool CheckCritical(const Skill& skill) const;
};

/// The plain strike, which a holy-bullet buff or item turns into the bullet's own.
class HitNormal : public Hit {
public:
    using Hit::Hit;
    void StartHit(Skill& skill, float fDelayTime) override;

private:
    void StartItemHit(const Skill& skill, GameItemInfo& gameItem);
    void HolyBulletItemHit(const Skill& skill, const SkillInfo& itemSkillInfo);
};

/// Brings a skill's buffs, with no damage rate and no critical roll.
class HitPassive : public Hit {
public:
    using Hit::Hit;
    void StartHit(Skill& skill, float fDelayTime) override;
};
