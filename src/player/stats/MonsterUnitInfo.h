/*
 * Joins an enemy's level-grown stats to the rewards read from its row. The row and level given to
 * SetInfo feed the stat hooks, and the getters read the row directly.
 */
#pragma once

#include "player/stats/GrownUnitInfo.h"

/// An enemy's record, with the rewards that killing it brings.
class MonsterUnitInfo : public GrownUnitInfo {
public:
    // Must run before the row getters, which use the row pointer without a check.
    void SetInfo(const rtDataEnemy* row, int nLevel);
    void ChangeLevel(int nNextLevel) override;

    float GetUnitRewardExpRate() const override { return m_rtMonsterData->m_fExpRate; }
    float GetUnitRewardGoldApplyRate() const override { return m_rtMonsterData->m_RewardGoldApplyRate; }
    double GetUnitRewardGold() const override { return m_dRewardGold; }
    int GetUnitGamePoint() const override { return m_rtMonsterData->m_gamePoint; }
    engine::Color GetUnitNameColor() const override;

    MONSTER_TYPE GetMonsterType() const { return m_rtMonsterData->m_MonsterType; }
    const std::vector<const rtDataAIEscape*>& GetAIEscape() const { return m_rtMonsterData->linkAIEscape.ToList(); }
    int GetAIEscapeMaxCount() const { return m_rtMonsterData->m_nEscapeMaxCount; }

private:
    void UpdateSkill() override;
    void SetBaseAbilityInfo() override;
    void CalUnitEnchantAbilityInfo() override;

    const rtDataEnemy* m_rtMonsterData = nullptr;
    // Worked out along with the base stats, so it follows each level change.
    double m_dRewardGold = 0;
};
