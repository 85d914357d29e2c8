#pragma once

#include "data/records/rtDataItem.h"

/// One row of a reward group; the base of the four reward tables.
class rtDataReward : public rtData {
    QUORVI_RECORD(rtData, None);
    QUORVI_RECORD_FIELDS(m_GroupIndex, m_GetRate, m_ItemCount);

    int32_t m_GroupIndex = 0;
    /// Its weight in the group's draw.
    float m_GetRate = 0;
    int32_t m_ItemCount = 0;

    rtDataLinkOne<rtDataItem> linkItem{this, "linkItem"};
};

/// Dropped by a monster.
class rtDataUnitReward : public rtDataReward {
    QUORVI_RECORD(rtDataReward, UnitReward);
};

/// Given for clearing a stage.
class rtDataStageReward : public rtDataReward {
    QUORVI_RECORD(rtDataReward, StageReward);
};

/// Dropped by a boss.
class rtDataBossReward : public rtDataReward {
    QUORVI_RECORD(rtDataReward, BossReward);
};

/// Found in a random box.
class rtDataRandomBoxItemList : public rtDataReward {
    QUORVI_RECORD(rtDataReward, RandomBoxItemList);
};

/// The gifts of one day of attendance.
class rtDataAttendance : public rtData {
    QUORVI_RECORD(rtData, Attendance);
    QUORVI_RECORD_FIELDS(m_AttendanceItemCounts);

    std::vector<int32_t> m_AttendanceItemCounts;

    rtDataLinkList<rtDataItem> linkAttendanceItems{this, "linkAttendanceItems"};
};

/// An account level. The rows in table order are the levels 1, 2, 3 and so on.
class rtDataAccountInfo : public rtData {
    QUORVI_RECORD(rtData, AccountInfo);
    QUORVI_RECORD_FIELDS(m_TargetEXP, m_AccrueEXP, m_BossRewardGroupNumber, m_BossRewardWeight, m_ShopRewardGroupNumber,
                         m_ShopRewardWeight, m_LevelUpDescription);

    /// Experience needed within the level; 0 for the last.
    int32_t m_TargetEXP = 0;
    /// Total experience at which it begins.
    int32_t m_AccrueEXP = 0;
    int32_t m_BossRewardGroupNumber = 0;
    int32_t m_BossRewardWeight = 0;
    int32_t m_ShopRewardGroupNumber = 0;
    int32_t m_ShopRewardWeight = 0;
    std::string m_LevelUpDescription;

    /// What shop boxes can give from this level on.
    rtDataLinkList<rtDataItem> linkShopGetItemList{this, "linkShopGetItemList"};
    /// What bosses can give from this level on.
    rtDataLinkList<rtDataItem> linkBossGetItemList{this, "linkBossGetItemList"};
};

/// The bonus for a kill streak.
class rtDataKillCountReward : public rtData {
    QUORVI_RECORD(rtData, KillCountReward);
    QUORVI_RECORD_FIELDS(m_KillCount, m_GoldApplyRate, m_TitleName);

    int32_t m_KillCount = 0;
    float m_GoldApplyRate = 0;
    std::string m_TitleName;
};

/// The chests that a boss-rumble run with so many kills can earn.
class rtDataBossRumbleReward : public rtData {
    QUORVI_RECORD(rtData, BossRumbleReward);
    QUORVI_RECORD_FIELDS(m_BossKillCount, m_RewardWeights);

    int32_t m_BossKillCount = 0;
    std::vector<int32_t> m_RewardWeights;

    rtDataLinkList<rtDataRandomBox> m_linkRandomBox{this, "linkRandomBox"};
};
