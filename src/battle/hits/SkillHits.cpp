/*
 * Fits the general strike to particular skills, by moving the centre of the area search or by
 * replacing `StartHit` to filter targets or choose rates. The blow, wide-attack and dash kinds
 * cast the skill without a check, so each must be given its own kind of skill.
 */
#include "battle/hits/SkillHits.h"

#include "battle/skills/AreaSkills.h"
#include "battle/skills/MovingSkills.h"

namespace {

constexpr int kCrushingJumpRune = 11114;
constexpr float kCrushingReach = 1;

}  // namespace

UnitList HitBlow::FindNearUnits(const UnitList& listTagettable, const Skill& skill, const SkillInfo& skillInfo) const {
    return FindUnitsAround(static_cast<const SkillBlow&>(skill).GetExplosionPosition(), listTagettable, skillInfo);
}

UnitList HitWideAttack::FindNearUnits(const UnitList& listTagettable, const Skill& skill,
                                      const SkillInfo& skillInfo) const {
    return FindUnitsAround(static_cast<const SkillWideAttack&>(skill).GetCenter(), listTagettable, skillInfo);
}

void HitDash::StartHit(Skill& skill, float fDelayTime) {
    auto& dash = static_cast<SkillDash&>(skill);
    const HitInfo hit = MakeHit(skill, fDelayTime);
    UnitList targets = GetTargetList(skill);
    std::erase_if(targets, [&dash](const Unit* target) { return dash.CheckHittedUnits(target); });
    // Marked before any hit is handed out, so a strike set off by one of these hits already skips
    // them.
    for (Unit* target : targets) dash.AddHitedUnit(target);
    TargetHit(targets, hit);
}

void HitJumpAttack::StartHit(Skill& skill, float fDelayTime) {
    HitInfo hit = MakeHit(skill, fDelayTime);
    const bool crushes = hit.skill->GetSkillIndex() == kCrushingJumpRune;
    for (Unit* target : GetTargetList(skill)) {
        if (!target) continue;
        // A unit exactly 1 away is not underfoot. Height counts in the distance too.
        const bool underfoot = glm::distance(target->GetPosition(), m_OwnerUnit.GetPosition()) < kCrushingReach;
        hit.dDamageRate = skill.GetDamageRate(crushes && underfoot ? 1 : 0);
        TargetHit(target, hit);
    }
}

void HitSlash::StartHit(Skill& skill, float fDelayTime) {
    // There is no search here, and `TargetHit` ignores a missing target.
    TargetHit(skill.GetUnitTarget(), MakeHit(skill, fDelayTime));
}
