/*
 * Finds active skills through the virtual GetActiveSkills, so a subclass that supplies its own
 * list is served too.
 */
#include "player/stats/UnitInfo.h"

void UnitInfo::UseSkill(int skillIndex) {
    for (const SkillInfoPtr& skill : GetActiveSkills())
        if (skill->GetSkillIndex() == skillIndex) skill->UsedSkill(GetAbilitySkillCoolTimeDownValue());
}

SkillInfoPtr UnitInfo::GetActiveSkill(int skillIndex) const {
    for (const SkillInfoPtr& skill : GetActiveSkills())
        if (skill->GetSkillIndex() == skillIndex) return skill;
    return nullptr;
}

SkillList UnitInfo::GetUsableActiveSkills() const {
    // This is a copy, so erasing from it leaves the unit's own list whole.
    SkillList usable = GetActiveSkills();
    std::erase_if(usable, [](const SkillInfoPtr& skill) { return !skill->IsUsable(); });
    return usable;
}
