#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerListeners.h"
#include "player/quests/QuestInfo.h"

class CChallengeInfo;
class CMissionInfo;

/// Runs the mission and the achievement chains. Every event that may advance one arrives through `SetQuestFullFill`.
class QuestManager : public SceneSingleton<QuestManager> {
public:
    using AchievementRecords = std::vector<std::shared_ptr<CAchievementInfo>>;

    /// Builds all quests anew on the saved records.
    void Init(const PlayerGameInfo* gameInfo, std::shared_ptr<CMissionInfo> missionInfo, CChallengeInfo& questInfo,
              AchievementRecords& listAchievementInfo);
    void SetEvent(CorvaneEventListener refreshInfoEvent, CorvaneEventListenerQuestInfoQuestTypeParam questDoneEvent);

    /// Null for a type that makes no quest.
    static std::shared_ptr<QuestInfo> CreateAssignment(QuestType questType);
    static std::shared_ptr<QuestInfo> CreateAssignment(const rtDataAssignment* data,
                                                       std::shared_ptr<CAssignmentInfo> info, ASSIGNMENT_TYPE type);

    /// Events before the title has loaded the record are dropped.
    void SetQuestFullFill(const ItemInfo& itemInfo, double dCount, QuestType questType);
    void SetQuestFullFill(double dCount, int nConditionParam1, QuestType questType);
    void SetQuestFullFill(double dCount, const std::vector<int>& arrayConditionParam1, QuestType questType);
    void SetQuestFullFill(const QuestUnit& unit, int nCount, QuestType questType);
    /// After a reward was taken: the next step may be done already.
    void CheckQuestConditionCount(const std::shared_ptr<QuestInfo>& questInfo, QuestKindType eKindType);

    void SetInGamePlayTimeForMission();
    int GetInGamePlayTimeForMission() const;
    void AddMissionPoint();
    int GetMissionPoint() const;
    void NewMission();
    /// Null between missions.
    std::shared_ptr<QuestInfo> GetMission() const { return m_Mission; }
    void MissionComplete();

    /// Claimable first, then the nearest to done, finished chains last.
    const QuestList& GetAchievementInfo() const { return m_listAchievement; }
    /// The chain that stands at that step; null when none does.
    std::shared_ptr<QuestInfo> GetAchievementInfo(int nIndex) const { return GetQuestInfo(m_listAchievement, nIndex); }
    void SortAchievements();
    /// Whether a reward waits to be taken.
    bool IsAchievementInfo() const;
    /// A step that its chain has passed answers for the chain's present step.
    bool CheckAchievementDone(int nIndex) const;
    const rtDataAchievement* GetLevelUpAchievement(int nLevel) const;
    /// Reports to the platform how near that level is.
    void SetLevelUpAchievement(int nLevel, float fRate) const;

    const QuestList& GetChallengeInfo() const { return m_listChallenge; }
    std::shared_ptr<QuestInfo> GetChallengeInfo(int nIndex) const { return GetQuestInfo(m_listChallenge, nIndex); }
    bool IsChallengeDone() const;
    int GetCurChallengeSucess5Count() const;
    int GetCurChallengeSucess10Count() const;
    /// Five soul stones for the full ten-success counter, else one for the five-success counter; none when it is short.
    std::vector<const rtDataSoulStone*> GetChallengeSucessCountReward(int n);

    static std::shared_ptr<QuestInfo> GetQuestInfo(const QuestList& list, int nIndex);
    static int GetMaxAchievementCount(const rtDataAchievementList* listData);

private:
    void CreateMission();
    void CreateAchievement(const PlayerGameInfo* gameInfo);
    void CreateLevelUpAchievement();
    /// The saved record of the chain with that list row.
    std::shared_ptr<CAchievementInfo> GetCAchievementInfo(int nIndex) const;
    std::shared_ptr<CAchievementInfo> StartChain(const rtDataAchievementList& chain);

    template <class Event>
    void Report(QuestType questType, bool bSaveWhenDone, Event event);
    template <class Event>
    void QuestFullFill(const std::shared_ptr<QuestInfo>& quest, QuestKindType eKindType, bool bSaveWhenDone,
                       Event event);

    CChallengeInfo* m_ChallengeInfo = nullptr;
    std::shared_ptr<CMissionInfo> m_MissionInfo;
    AchievementRecords* m_listAchievementInfo = nullptr;
    QuestList m_listChallenge, m_listAchievement;
    std::shared_ptr<QuestInfo> m_Mission;
    int m_nLastInGamePlayTimeForMission = 0;
    int m_nRecodingInGamePlayTime = 0;
    std::vector<const rtDataAchievement*> m_listLevelUpAchievement;
    CorvaneEventListener OnRefreshInfoEvent;
    CorvaneEventListenerQuestInfoQuestTypeParam OnQuestDoneEvent;
};
