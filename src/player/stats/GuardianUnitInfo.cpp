/*
 * Fills the records of guardians and clones, whose stats come partly from their own rows and
 * partly from their master. SetInfo comes first and SetAbilityInfo after it, since building the
 * base stats resets the values copied from the master.
 */
#include "player/stats/GuardianUnitInfo.h"

void GuardianUnitInfo::SetInfo(const rtDataGuardian* row, int nLevel) {
    // Level and row must be set before the base call, which grows the stats from both.
    m_nLevel = nLevel;
    m_rtGuardianData = row;
    ActorUnitInfo::SetInfo(row);
}

void GuardianUnitInfo::SetAbilityInfo(const UnitInfo& ownerUnitInfo) {
    m_UnitAbilityInfo.m_dAttackValue = ownerUnitInfo.GetAttackValue();
}

void CloneOneSelfUnitInfo::SetInfo(const rtDataUnit* cloneRow, const rtDataUnit* ownerRow) {
    // The base call below already builds the skills from this row.
    m_rtCloneUnitData = cloneRow;
    ActorUnitInfo::SetInfo(ownerRow);
}

void CloneOneSelfUnitInfo::SetAbilityInfo(const UnitInfo& ownerUnitInfo) {
    GuardianUnitInfo::SetAbilityInfo(ownerUnitInfo);
    m_UnitAbilityInfo.m_dSkillAttackValue = ownerUnitInfo.GetSkillAttackValue();
    m_AbilityInfo.m_fGoldGainUp = ownerUnitInfo.GetAbilityGoldGainUpValue();
}

// No totals are summed here; they follow with the next OnUpdate, which also picks up the master's
// values.
void CloneOneSelfUnitInfo::CalAbilityInfo() {
    m_AbilityInfo.Init();
    // A clone starts from its own row, not from a guardian's growth.
    ActorUnitInfo::SetBaseAbilityInfo();  // NOLINT(bugprone-parent-virtual-call)
}

void CloneOneSelfUnitInfo::SetSkillInfo() {
    m_NormalSkill = SkillInfo::Create(m_rtCloneUnitData->linkSkillNormal.GetData());
    CloseComboRing();
    m_SpawnSkill = SkillInfo::Create(m_rtCloneUnitData->linkSkillSpawn.GetData());
    m_DespawnSkill = SkillInfo::Create(m_rtCloneUnitData->linkSkillDeSpawn.GetData());
}
