/*
 * Resolves a strike in two steps: `MakeHit` fills a `HitInfo` from the skill, and `TargetHit`
 * passes it to the `OnHit` of each unit that `GetTargetList` picked. Derived kinds change the
 * strike by replacing `StartHit`, or only the area search by replacing `FindNearUnits`.
 * `HitNormal` may swap in the skill of a holy bullet, which then decides the targets and the
 * damage rates.
 */
#include "battle/hits/Hit.h"

#include <algorithm>

#include "battle/ai/AI.h"
#include "battle/buffs/SpecialBuffs.h"
#include "battle/skills/Skill.h"
#include "battle/units/FindUnitFuntion.h"
#include "engine/scene/World.h"
#include "player/items/GameItemInfo.h"
#include "presentation/sound/AudioManager.h"

namespace {

bool IsHero(const Unit* unit) { return unit && unit->GetUnitType() == UT_PLAYER; }

// Needs a hit with a skill, so damage over time, which has none, can't go through `TargetHit`.
void PlayHitSound(const HitInfo& hitInfo, bool onHero) {
    if (hitInfo.skill->GetSkillType() != ST_PASSIVE)
        AudioManager::Instance()->SoundPlay(onHero ? "FX_hero_normal_hit" : "FX_mon_normal_hit");
}

}  // namespace

void Hit::StartHit(Skill& skill, float fDelayTime) {
    const HitInfo hit = MakeHit(skill, fDelayTime);
    TargetHit(GetTargetList(skill), hit);
}

// Takes the skill's first damage rate. Callers whose rate depends on the target overwrite it
// before each `TargetHit`.
HitInfo Hit::MakeHit(const Skill& skill, float fDelayTime) const {
    return {.unitAttacker = &m_OwnerUnit,
            .skill = skill.GetSkillInfo(),
            .nHitCount = skill.GetHitCount(),
            .dDamageRate = skill.GetDamageRate(0),
            .bCritical = CheckCritical(skill),
            .fDelayTime = fDelayTime};
}

// The unit's chance and the skill's bonus are added: 0.2 and 0.1 make 0.3, so a roll of 0.25 is
// critical and one of 0.3 is not.
bool Hit::CheckCritical(const Skill& skill) const {
    return engine::RandomFloat(0, 1) <
           m_OwnerUnit.GetUnitInfo()->GetCriticalUsableRateValue() +
               skill.GetSkillInfo()->GetSkillAbilityValue(AT_CRITICAL_DAMAGE_USABLE_RATE_UP);
}

UnitList Hit::GetTargetList(const Skill& skill) const { return GetTargetList(skill, *skill.GetSkillInfo()); }

// The shape of the search comes from `skillInfo`, but a single target comes from `skill`. That
// lets a bullet's skill be aimed at the unit the plain strike was meant for.
UnitList Hit::GetTargetList(const Skill& skill, const SkillInfo& skillInfo) const {
    if (skillInfo.GetAttackTargetType() == SATT_MINE) return {&m_OwnerUnit};
    if (skillInfo.GetAttackTargetRangeType() != SATRT_ALL)
        return skill.GetUnitTarget() ? UnitList{skill.GetUnitTarget()} : UnitList{};

    // The lists of allies and enemies belong to the AI, so an owner without one strikes nobody
    // with an area skill.
    const AI* ai = m_OwnerUnit.GetAI();
    if (!ai) return {};
    return FindNearUnits(skillInfo.GetAttackTargetType() == SATT_ALLY ? ai->GetAllyList() : ai->GetEnemyList(), skill,
                         skillInfo);
}

UnitList Hit::FindNearUnits(const UnitList& listTagettable, const Skill&, const SkillInfo& skillInfo) const {
    return FindUnitFuntion::GetFindNearUnitsInAngle(listTagettable, m_OwnerUnit, m_OwnerUnit.GetDirection(),
                                                    skillInfo.GetWideAttackRange(), skillInfo.GetAttackAngle());
}

UnitList Hit::FindUnitsAround(const engine::Vec3& point, const UnitList& listTagettable,
                              const SkillInfo& skillInfo) const {
    return FindUnitFuntion::GetFindNearUnitsInAngle(listTagettable, point, m_OwnerUnit.GetDirection(),
                                                    skillInfo.GetWideAttackRange(), skillInfo.GetAttackAngle());
}

void Hit::TargetHit(Unit* unitTarget, const HitInfo& hitInfo) {
    if (!unitTarget) return;
    PlayHitSound(hitInfo, IsHero(unitTarget));
    unitTarget->OnHit(hitInfo);
}

void Hit::TargetHit(const UnitList& listUnitTarget, const HitInfo& hitInfo) {
    if (listUnitTarget.empty()) return;
    PlayHitSound(hitInfo, std::ranges::any_of(listUnitTarget, IsHero));
    for (Unit* target : listUnitTarget) TargetHit(target, hitInfo);
}

// The buff goes before the item, so the item's count is left alone while a buff supplies the
// bullet. A buff whose row names no skill falls through to the item, and then to the plain strike.
// Only the plain strike uses `fDelayTime`; bullets hit with a delay of 0.
void HitNormal::StartHit(Skill& skill, float fDelayTime) {
    const BuffHollyBullet* buff = skill.GetHollyBulletBuff();
    const std::shared_ptr<GameItemInfo> item = skill.GetGameItem();
    if (const SkillInfoPtr bullet = buff ? buff->GetHollyBulletSkillInfo() : nullptr) {
        HolyBulletItemHit(skill, *bullet);
    } else if (item && item->GetSkillInfo()) {
        StartItemHit(skill, *item);
    } else {
        Hit::StartHit(skill, fDelayTime);
    }
}

void HitNormal::StartItemHit(const Skill& skill, GameItemInfo& gameItem) {
    HolyBulletItemHit(skill, *gameItem.GetSkillInfo());
    gameItem.SubCount(-1);
}

void HitNormal::HolyBulletItemHit(const Skill& skill, const SkillInfo& itemSkillInfo) {
    HitInfo hit = MakeHit(skill, 0);
    hit.bUseHolyBullet = true;
    const Unit* mainTarget = skill.GetUnitTarget();
    AudioManager::Instance()->SoundPlay("FX_mon_critical_hit");
    for (Unit* target : GetTargetList(skill, itemSkillInfo)) {
        // The unit aimed at takes rate 0 and the others rate 1, wherever it stands in the list.
        // The rate is set anew for each target because they all share one `hit`.
        hit.dDamageRate = itemSkillInfo.GetSkillDamageRate(target == mainTarget ? 0 : 1);
        TargetHit(target, hit);
    }
}

// The fields left out keep their defaults, so the hit count and damage rate are 0.
void HitPassive::StartHit(Skill& skill, float fDelayTime) {
    TargetHit(GetTargetList(skill),
              {.unitAttacker = &m_OwnerUnit, .skill = skill.GetSkillInfo(), .fDelayTime = fDelayTime});
}
