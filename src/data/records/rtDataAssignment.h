#pragma once

#include "data/records/rtDataItem.h"
#include "data/records/rtDataStage.h"

/// A goal with a reward.
class rtDataAssignment : public rtData {
    QUORVI_RECORD(rtData, Assignment);
    QUORVI_RECORD_FIELDS(m_strName, m_strDescription, m_QuestType, m_QuestSubType, m_ConditionCount, m_ConditionParam1,
                         m_RewardCount, m_IconName);

    /// Its text takes the target count as {0}.
    std::string m_strName;
    std::string m_strDescription;
    CommDefine::QuestType m_QuestType{};
    CommDefine::QuestSubType m_QuestSubType{};
    double m_ConditionCount = 0;
    /// The indices, groups or grades that an event must match.
    std::vector<int32_t> m_ConditionParam1;
    int32_t m_RewardCount = 0;
    std::string m_IconName;

    rtDataLinkOne<rtDataItem> linkRewardItem{this, "linkRewardItem"};
};

/// A goal that stands alone.
class rtDataChallenge : public rtDataAssignment {
    QUORVI_RECORD(rtDataAssignment, Challenge);
};

/// One step of a chain of achievements.
class rtDataAchievement : public rtDataAssignment {
    QUORVI_RECORD(rtDataAssignment, Achievement);
    QUORVI_RECORD_FIELDS(m_GoogleAchievementID, m_GameCenterAchievementID);

    std::string m_GoogleAchievementID;
    std::string m_GameCenterAchievementID;

    rtDataLinkOne<rtDataAchievement> linkNextAssignment{this, "linkNextAssignment"};
};

/// One step of a chain of quests.
class rtDataQuest : public rtDataAssignment {
    QUORVI_RECORD(rtDataAssignment, Quest);
    QUORVI_RECORD_FIELDS(m_RewardCount2);

    int32_t m_RewardCount2 = 0;

    rtDataLinkOne<rtDataQuest> linkNextQuest{this, "linkNextQuest"};
    rtDataLinkOne<rtDataItem> linkRewardItem2{this, "linkRewardItem2"};
    rtDataLinkOne<rtDataQuestStage> linkQuestStage{this, "linkQuestStage"};
};

/// A goal that is handed out during battle.
class rtDataMission : public rtDataAssignment {
    QUORVI_RECORD(rtDataAssignment, Mission);
};

/// A chain of achievements.
class rtDataAchievementList : public rtData {
    QUORVI_RECORD(rtData, AchievementList);
    QUORVI_RECORD_FIELDS(m_IconName);

    std::string m_IconName;

    rtDataLinkOne<rtDataAchievement> linkFirstAssignment{this, "linkFirstAssignment"};
};
