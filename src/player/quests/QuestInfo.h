#pragma once

#include <string>

#include "player/PlayerTypes.h"

class CAchievementInfo;
class CAssignmentInfo;

namespace GlobalFuntion {
/// Empty when the platform does not know the achievement.
inline const std::string& GetAchievementIDByPlatform(const rtDataAchievement* achieveData) {
    return achieveData->m_GoogleAchievementID;
}
}  // namespace GlobalFuntion

/// What the quests ask of a unit.
struct QuestUnit {
    /// Its table row; an `rtDataEnemy` for a monster.
    const rtDataUnit* m_UnitData = nullptr;
    bool m_bMonster = false;
    bool m_bBoss = false;
};

/// A mission, a challenge, or an achievement chain at its present step: a table row joined with its saved progress.
class QuestInfo {
public:
    virtual ~QuestInfo() = default;

    virtual QuestType GetQuestType() const = 0;
    void Init(const rtDataAssignment* data, std::shared_ptr<CAssignmentInfo> info, ASSIGNMENT_TYPE eType);

    /// Each form answers whether the event counted. A parameter of 0 matches every row, no parameters match none.
    virtual bool AddConditionCount(double dCount, int nConditionParam);
    virtual bool AddConditionCount(double dCount, const std::vector<int>& arrayConditionParam);
    bool AddConditionCount(const ItemInfo& itemInfo, double dCount);
    bool AddConditionCount(const QuestUnit& unit, int nCount);
    /// Marks the quest done when it has reached its target, and reports an achievement's progress to the platform.
    void CheckConditionCount();
    void InitConditionCount();

    /// Marks the reward taken, which moves a chain on to its next step.
    void SetGetedReward();

    bool IsDone() const { return m_bDone; }
    bool IsApply() const { return m_bApply; }
    bool IsGetedReward() const;
    ASSIGNMENT_TYPE GetAssignmentType() const { return m_eAssignmentType; }
    int GetQuestIndex() const;
    const std::string& GetQuestIconName() const;
    const rtDataItem* GetQuestRewardItem() const;
    int GetQuestRewardCount() const;
    const std::vector<int>& GetQuestConditionParma1() const;
    double GetQuestConditonCount() const;
    double GetQuestTargetConditonCount() const;
    /// It may pass 1.
    float GetQuestProgressConditionRate() const;

    /// The step, the length and the list row of a chain; 0 for other quests.
    int GetAchievementCurCount() const;
    int GetAchievementMaxCount() const;
    int GetAchievementListIndex() const;

    /// Texts in the player's language.
    std::string GetQuestName() const;
    virtual std::string GetQuestDescription() const;
    std::string GetQuestConditionCountProgressString() const;

protected:
    virtual void AddConditionCount(double dCount);
    virtual bool AddIndexConditionCount(const ItemInfo&, double) { return false; }
    virtual bool AddGroupIDConditionCount(const ItemInfo&, double) { return false; }
    virtual bool AddGradeConditionCount(const ItemInfo&, double) { return false; }
    virtual bool AddIndexConditionCount(const QuestUnit&, int) { return false; }
    virtual bool AddGroupIDConditionCount(const QuestUnit&, int) { return false; }
    virtual bool AddGradeConditionCount(const QuestUnit&, int) { return false; }

    /// Moves a chain on. Targets are cumulative, so by default the progress carries over.
    virtual void NextQeust() { NextQeustForAccrue(); }
    /// False at the end of a chain, and for other quests.
    bool NextQeustForAccrue();
    virtual void SendSocialAchievement() const;
    virtual void OpenSocialAchievement(const rtDataAchievement& achievementData) const;
    /// How the name and the progress text show a number.
    virtual std::string FormatCount(double dCount) const;

    void SetProgress(double dCount);
    /// Progress that can fall stays at the target once that is reached, as being done is not saved.
    void SetFallingProgress(double dCount);
    void UpdateDone();
    bool MatchesAny(const std::vector<int>& values) const;
    /// Empty unless this is an achievement that the platform knows.
    std::string PlatformAchievementID() const;

    const rtDataAssignment* m_QuestData = nullptr;

private:
    template <class Subject, class Count>
    bool AddBySubType(const Subject& subject, Count count);

    std::shared_ptr<CAssignmentInfo> m_AssignmentInfo;
    /// The same record, when this is an achievement.
    std::shared_ptr<CAchievementInfo> m_AchievementInfo;
    bool m_bDone = false;
    bool m_bApply = false;
    ASSIGNMENT_TYPE m_eAssignmentType = ASST_NONE;
};
