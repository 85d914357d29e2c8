#pragma once

#include "data/tables/rtDataEnum.h"
#include "engine/core/DateTime.h"
#include "player/PlayerTypes.h"

/// The reward formulas and table draws. Only the kill streak needs an instance; each battle mode keeps one.
/// Draws append new records to the list they are given, and grant nothing.
class RewardManager {
public:
    void StartKillCount(int nSkillIndex) { m_nSkillIndex = nSkillIndex; }
    /// Counts a kill when the skill of the killing hit is the one being counted.
    bool AddKillCount(const SkillInfo* hitSkill);
    /// Ends the streak. Below three kills the row and the gold are left as they are.
    void CalKillCount(float fLevel, const rtDataKillCountReward*& row, double& dGoldReward);

    static double GetMonsterRewardGold(float fLevel, float fAddRate);

    /// Independent draws from one group of a reward table, leaving out the titles that are owned.
    static void CalReward(rtDataEnum::TABLE eTableType, int nRewardGroupIndex, int RewardCount, ItemRecordList& list);
    /// The weights of the account rows from the limit index on, up to that level; level 0 means all.
    static int GetBossRewardWeightforAccount(int nLevel, int nLimitIndex);
    static int GetShopRewardWeightforAccount(int nLevel, int nLimitIndex);
    static void CalBossClearReward(ItemRecordList& list, int nLevel);
    static void CalRandomBoxItem(const rtDataRandomBox* box, ItemRecordList& list, int nLevel);
    static const rtDataRoulette* GetMiniGameRouletteReward();

    /// What the hero would have hunted in the time away. Below the least time the results are left as they are.
    static void CalRestBonusReward(const CRestBonusRewardInfo& restInfo, const PlayerUnitInfo* unitInfo,
                                   int& nHunterMonsterCount, double& dReward);
    static void CalRestBonusReward(engine::Duration restTime, int level, const PlayerUnitInfo* unitInfo,
                                   int& nHunterMonsterCount, double& dReward);

    int m_nSkillIndex = 0;
    int m_nKillCount = 0;
};
