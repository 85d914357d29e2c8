/*
 * Gives four buffs their effect on the unit that carries them. Two act once, at the start: one on
 * cool-downs, one by summoning monsters. The clone buff keeps its clones in a list, passes them
 * the remaining time at each update and sends them away at the end. The holy-bullet buff only
 * holds a skill, which `HitNormal` picks up when a plain strike lands.
 */
#include "battle/buffs/SpecialBuffs.h"

#include "battle/units/Guardian.h"
#include "data/CorvaneDataManager.h"

void BuffSkillCoolTimeDown::Start() {
    Buff::Start();
    // The amount is a share of the full cool-down, not of what is left: 0.3 on a full time of 10
    // passes 3.
    for (const SkillInfoPtr& skill : m_OwnerUnit.GetUnitInfo()->GetActiveSkills())
        if (!m_SkillInfo || skill->GetSkillIndex() != m_SkillInfo->GetSkillIndex())
            skill->SetCurCoolTimeDown(skill->GetMaxCoolTime() * m_BuffData->m_buffValue);
}

void BuffCloneOneSelf::Start() {
    Buff::Start();
    UnitMode* mode = m_OwnerUnit.GetAdventureMode();
    for (int i = 0; mode && m_SkillInfo && i < m_BuffData->m_buffValue2; ++i) {
        CloneOneSelf* clone = mode->CreateClone(&m_OwnerUnit, m_SkillInfo->GetRuneSkillValue());
        // One failed clone doesn't keep the rest from being made.
        if (!clone) continue;
        // A clone's entering blow may end the battle, and this buff with it.
        if (!m_bActive) return clone->OnDeSpawn();
        m_listClone.push_back(clone);
    }
    ShowLifeTime();
}

void BuffCloneOneSelf::OnUpdate() {
    Buff::OnUpdate();
    ShowLifeTime();
}

void BuffCloneOneSelf::ShowLifeTime() const {
    for (Unit* clone : m_listClone)
        if (clone) static_cast<CloneOneSelf*>(clone)->SetCloneOneSelfTime(GetRemainTime(), GetBuffTime());
}

void BuffCloneOneSelf::OnEnd() {
    Buff::OnEnd();
    // The list is emptied before the first clone goes, so a second end finds nothing to send away.
    for (Unit* clone : std::exchange(m_listClone, {}))
        if (clone) clone->OnDeSpawn();
}

void BuffSpawn::Start() {
    Buff::Start();
    UnitMode* mode = m_OwnerUnit.GetAdventureMode();
    // `m_bActive` is read again before each monster, so summoning stops once the buff has ended.
    // The count is cut to a whole number: 2.9 summons 2.
    for (int i = 0; mode && m_bActive && i < static_cast<int>(m_BuffData->m_buffValue); ++i)
        mode->CreateSpawnBuffMonster(&m_OwnerUnit, m_BuffData->m_buffValue2);
}

void BuffHollyBullet::Start() {
    Buff::Start();
    m_HollyBulletSkillInfo = SkillInfo::Create(CorvaneDataManager::Row<rtDataSkill>(m_BuffData->m_buffValue2));
}

void BuffHollyBullet::CreateBuffEffect() { m_OwnerUnit.ShowHolyBulletEffect(HBEU_Buff, true); }

void BuffHollyBullet::DeleteBuffEffect() { m_OwnerUnit.ShowHolyBulletEffect(HBEU_Buff, false); }
