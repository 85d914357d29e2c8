/*
 * Holds the running state of a skill: cool-down, automatic-use delay, remaining uses and the link
 * to the next combo step. SetInfo turns linked rows into a chain in which each step owns the next,
 * and a ring is closed with a weak link back to the start. OnUpdate counts the waits down and
 * UsedSkill starts them again, while the monster checks combine them with HP and use limits.
 */
#include "player/stats/SkillInfo.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace {

const rtDataSkill& BlankRow() {
    static const rtDataSkill row(rtDataSkill::kTable, 0);
    return row;
}

float DrawAutoUseDelay() { return engine::RandomFloat(0.5f, 1.5f); }

// Stops at exactly 0, which OnUpdate relies on when it compares the cool-down with 0.
void CountDown(float& seconds, float step) { seconds = std::max(0.0f, seconds - step); }

}  // namespace

SkillInfo::SkillInfo() : m_rtSkillData(&BlankRow()) {}

SkillInfoPtr SkillInfo::Create(const rtDataSkill* skillData) {
    if (!skillData) return nullptr;
    auto skill = std::make_shared<SkillInfo>();
    skill->SetInfo(skillData);
    return skill;
}

void SkillInfo::SetInfo(const rtDataSkill* skillData) {
    std::vector<const rtDataSkill*> chain;
    SkillInfo* step = this;
    // A table whose links run in a circle ends the chain where it would repeat.
    for (auto* row = skillData; row && std::ranges::find(chain, row) == chain.end();
         row = row->linkSkillNext.GetData()) {
        // Each later step is a plain SkillInfo even when the first is a derived one. The link is
        // made after the previous step was bound, because Bind clears it.
        if (!chain.empty()) step = (step->m_NextComboSkillInfo = std::make_shared<SkillInfo>()).get();
        step->Bind(*row);
        chain.push_back(row);
    }
}

void SkillInfo::Bind(const rtDataSkill& skillData) {
    // The running cool-down is left alone, so changing the row does not make a cooling skill
    // ready.
    m_rtSkillData = &skillData;
    m_fSkillMaxCoolTime = skillData.m_coolTime;
    m_fAutoSkillCoolTime = DrawAutoUseDelay();
    m_nSkillUseCount = skillData.m_SkillUseMaxCount;
    m_fSkillUseStartCoolTime = skillData.m_SkillUseStartCoolTime;
    m_bFirstSkillUse = false;
    // Drops the steps of an earlier row, so a shorter new chain keeps none of them.
    SetNextComboSkillInfo(nullptr);
}

void SkillInfo::OnUpdate() {
    const float step = engine::DeltaTime();
    CountDown(m_fSkillCoolTime, step);
    // The automatic-use delay starts only once the cool-down has run out, so the two waits follow
    // each other.
    if (m_fSkillCoolTime == 0) CountDown(m_fAutoSkillCoolTime, step);
    CountDown(m_fSkillUseStartCoolTime, step);
}

void SkillInfo::UsedSkill(float fDownTime) {
    // A 10-second skill used with 2 seconds off gets 8 for both the remaining time and the full
    // length.
    m_fSkillMaxCoolTime = m_fSkillCoolTime = m_rtSkillData->m_coolTime - fDownTime;
    m_fAutoSkillCoolTime = DrawAutoUseDelay();
    m_nSkillUseCount = std::max(0, m_nSkillUseCount - 1);
    m_bFirstSkillUse = true;
}

float SkillInfo::GetSkillDamageRate(int nIndex) const {
    const auto& rates = m_rtSkillData->m_DamageRate;
    // A negative index takes the first rate: with three rates, -1 reads entry 0 and 5 reads entry
    // 2.
    return rates.empty() ? 1 : rates[std::clamp(nIndex, 0, static_cast<int>(rates.size()) - 1)];
}

void SkillInfo::SetCurCoolTimeDown(float fDownTime) {
    // The remaining time may fall below 0, which counts as usable; the next OnUpdate brings it
    // back to 0.
    m_fSkillCoolTime -= fDownTime;
    m_fSkillMaxCoolTime -= fDownTime;
}

void SkillInfo::SetMonsterHpRate(float fRate) {
    if (fRate <= m_rtSkillData->m_SkillStartHpPercent) m_bSkillUsableStartByHpRate = true;
}

bool SkillInfo::IsMonsterActiveSkillUsable() const {
    const float startRate = m_rtSkillData->m_SkillStartHpPercent;
    // A threshold of 0 means no HP condition, a positive one needs the unlock, and a negative one
    // keeps the skill locked here.
    const bool unlocked = startRate == 0 || (startRate > 0 && m_bSkillUsableStartByHpRate);
    // A maximum of 0 means no limit on uses, so the counter matters only for rows with a positive
    // maximum.
    const bool usesLeft = m_rtSkillData->m_SkillUseMaxCount == 0 || m_nSkillUseCount > 0;
    return unlocked && usesLeft && m_fSkillUseStartCoolTime <= 0 && IsUsable();
}

bool SkillInfo::CheckUsableImmediatelyMonsterActiveSkill() const {
    // Looks only at the threshold and the first use, so it does not tell whether the skill is
    // unlocked yet.
    return m_rtSkillData->m_SkillStartHpPercent > 0 && !m_bFirstSkillUse;
}

SkillInfoPtr SkillInfo::GetNextComboSkillInfo() const {
    // An owned next step comes first. The weak link gives null once the ring's first step is gone,
    // and the combo then simply ends.
    return m_NextComboSkillInfo ? m_NextComboSkillInfo : m_ringStart.lock();
}

void SkillInfo::SetNextComboSkillInfo(const SkillInfoPtr& next) {
    // Held weakly because a ring of owning pointers would keep itself alive for ever.
    m_ringStart = next;
    // Releases any owned next step, so this belongs on the last step; called in mid-chain it cuts
    // off the rest.
    m_NextComboSkillInfo = nullptr;
}

float SkillInfo::GetSkillAbilityValue(AbilityType type) const {
    return m_rtSkillData->m_skillAbilityType == type ? m_rtSkillData->m_skillAbilityValue : 0;
}
