#pragma once

#include "battle/hits/Hit.h"

// The resolvers that belong to one kind of skill each.

/// Strikes around the blow's present explosion.
class HitBlow : public Hit {
public:
    using Hit::Hit;

private:
    UnitList FindNearUnits(const UnitList& listTagettable, const Skill& skill,
                           const SkillInfo& skillInfo) const override;
};

/// Strikes around the skill's target, or around the owner when there is none.
class HitWideAttack : public Hit {
public:
    using Hit::Hit;

private:
    UnitList FindNearUnits(const UnitList& listTagettable, const Skill& skill,
                           const SkillInfo& skillInfo) const override;
};

/// Strikes each unit at most once in a dash.
class HitDash : public Hit {
public:
    using Hit::Hit;
    void StartHit(Skill& skill, float fDelayTime) override;
};

/// Strikes where the jump lands; one rune strikes harder right under the feet.
class HitJumpAttack : public Hit {
public:
    using Hit::Hit;
    void StartHit(Skill& skill, float fDelayTime) override;
};

/// Strikes only the unit that the slash has reached.
class HitSlash : public Hit {
public:
    using Hit::Hit;
    void StartHit(Skill& skill, float fDelayTime) override;
};
