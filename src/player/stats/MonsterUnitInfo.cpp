/*
 * Grows an enemy's stats and gold reward from its row and level, and reports its HP share to its
 * skills.
 */
#include "player/stats/MonsterUnitInfo.h"

#include <algorithm>

#include "player/formulas/RewardManager.h"

void MonsterUnitInfo::SetInfo(const rtDataEnemy* row, int nLevel) {
    m_nLevel = nLevel;
    m_rtMonsterData = row;
    ActorUnitInfo::SetInfo(row);
}

// Stats and reward are worked out anew, but current HP is not refilled.
void MonsterUnitInfo::ChangeLevel(int nNextLevel) {
    m_nLevel = nNextLevel;
    CalAbilityInfo();
}

engine::Color MonsterUnitInfo::GetUnitNameColor() const {
    const int rgb = m_rtMonsterData->m_nRGBNameColor;
    return rgb > 0 ? engine::Color::FromRgb(rgb) : engine::kWhite;
}

void MonsterUnitInfo::UpdateSkill() {
    ActorUnitInfo::UpdateSkill();
    // Passed on at each update, so a skill that waits for low HP unlocks once the share reaches
    // its threshold.
    for (const SkillInfoPtr& skill : m_listActiveSkill)
        skill->SetMonsterHpRate(static_cast<float>(GetCurHp() / GetMaxHp()));
}

void MonsterUnitInfo::SetBaseAbilityInfo() {
    GrowBaseAbilities(*m_rtMonsterData);
    m_dRewardGold = RewardManager::GetMonsterRewardGold(AddedLevel(), m_rtMonsterData->m_RewardGoldApplyRate);
}

void MonsterUnitInfo::CalUnitEnchantAbilityInfo() {
    const auto& types = m_rtMonsterData->m_AbilityTypeList;
    const auto& values = m_rtMonsterData->m_AbilityValueList;
    // Types and values pair up by position, and the shorter list sets the limit: three types with
    // two values add two ups.
    for (size_t i = 0; i < std::min(types.size(), values.size()); ++i)
        m_AbilityInfo.AddAbilityInfo(types[i], values[i]);
}
