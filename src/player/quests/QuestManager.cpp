/*
 * Joins the quest rows of the tables with the player's saved records and keeps the resulting
 * quests up to date as the game reports events. Init comes first, since it stores the record
 * pointers that other methods use and builds the mission and the achievement chains. From then on
 * an event runs from SetQuestFullFill through Report, which picks the quests of its type, to
 * QuestFullFill, which applies it and announces a quest that has just become done.
 */
#include "player/quests/QuestManager.h"

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/formulas/Formulas.h"
#include "player/ports/OnlineServices.h"
#include "player/quests/QuestKinds.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(QuestManager);

using CorvaneDataManager::Row;
using CorvaneDataManager::Rows;

namespace {

bool IsClaimable(const std::shared_ptr<QuestInfo>& quest) { return quest->IsDone() && !quest->IsGetedReward(); }

int PlayMinutes() { return TimeManager::Instance()->GetInGamePlayTimeTotalMinutes(); }

/// A chain from that step on. One that links back into itself ends after as many steps as the table has.
std::vector<const rtDataAchievement*> StepsFrom(const rtDataAchievement* step) {
    std::vector<const rtDataAchievement*> steps;
    for (; step && std::ssize(steps) < Rows<rtDataAchievement>().size(); step = step->linkNextAssignment.GetData())
        steps.push_back(step);
    return steps;
}

}  // namespace

// The challenge info and the achievement list are kept as plain pointers, so both must live until
// the next Init or the end of this manager. They are stored before the Create calls, which work on
// the records.
void QuestManager::Init(const PlayerGameInfo* gameInfo, std::shared_ptr<CMissionInfo> missionInfo,
                        CChallengeInfo& questInfo, AchievementRecords& listAchievementInfo) {
    m_MissionInfo = std::move(missionInfo);
    m_ChallengeInfo = &questInfo;
    m_listAchievementInfo = &listAchievementInfo;
    // The minutes played so far are in the record already.
    m_nLastInGamePlayTimeForMission = PlayMinutes();
    CreateMission();
    CreateAchievement(gameInfo);
    CreateLevelUpAchievement();
}

void QuestManager::SetEvent(CorvaneEventListener refreshInfoEvent,
                            CorvaneEventListenerQuestInfoQuestTypeParam questDoneEvent) {
    OnRefreshInfoEvent = std::move(refreshInfoEvent);
    OnQuestDoneEvent = std::move(questDoneEvent);
}

// A new kind needs a case here. A type without one gives null, and then CreateAchievement skips
// the chain and CreateMission clears the assignment part of the mission record.
std::shared_ptr<QuestInfo> QuestManager::CreateAssignment(QuestType questType) {
    switch (questType) {
        case QT_UserLevel: return std::make_shared<QuestUserLevelUp>();
        case QT_Rebirth: return std::make_shared<QuestRebirth>();
        case QT_Revival: return std::make_shared<QuestRevival>();
        case QT_StageGoal: return std::make_shared<QuestStageGoal>();
        case QT_StageClear: return std::make_shared<QuestStageClear>();
        case QT_SkillUse: return std::make_shared<QuestSkillUse>();
        case QT_ShopUse: return std::make_shared<QuestShopUse>();
        case QT_MonsterKill: return std::make_shared<QuestMonsterKill>();
        case QT_ItemAccrue: return std::make_shared<QuestItemAccrue>();
        case QT_ItemUse: return std::make_shared<QuestItemUse>();
        case QT_ItemGet: return std::make_shared<QuestItemGet>();
        case QT_ItemEnchant: return std::make_shared<QuestItemEnchant>();
        case QT_ItemCollection: return std::make_shared<QuestItemCollection>();
        case QT_ADSPlay: return std::make_shared<QuestADSPlay>();
        case QT_BossRumbleKillCount: return std::make_shared<QuestBossRumbleKillCount>();
        case QT_BossRumbleMaxKillCount: return std::make_shared<QuestBossRumbleMaxKillCount>();
        default: return nullptr;
    }
}

std::shared_ptr<QuestInfo> QuestManager::CreateAssignment(const rtDataAssignment* data,
                                                          std::shared_ptr<CAssignmentInfo> info, ASSIGNMENT_TYPE type) {
    auto quest = data ? CreateAssignment(data->m_QuestType) : nullptr;
    if (quest) quest->Init(data, std::move(info), type);
    return quest;
}

void QuestManager::CreateMission() {
    CMissionInfo& record = *m_MissionInfo;
    const rtDataMission* row = record.m_nIndex > 0 ? Row<rtDataMission>(record.m_nIndex) : nullptr;
    m_Mission = CreateAssignment(row, m_MissionInfo, ASST_MISSION);
    // The points stay, so a mission that the tables no longer hold is soon replaced.
    if (!m_Mission) static_cast<CAssignmentInfo&>(record) = {};
    m_nRecodingInGamePlayTime = record.m_nPlayTime;
}

// Walks the chains of the tables, not the saved records, so a chain new to the tables begins at
// its first step, and a record whose chain is gone stays in the save without a quest.
void QuestManager::CreateAchievement(const PlayerGameInfo* gameInfo) {
    m_listAchievement.clear();
    for (const rtDataAchievementList* chain : Rows<rtDataAchievementList>()) {
        const auto saved = GetCAchievementInfo(chain->Index);
        const auto record = saved ? saved : StartChain(*chain);
        const auto quest = CreateAssignment(Row<rtDataAchievement>(record->m_nIndex), record, ASST_ACHIEVEMENT);
        if (!quest) continue;
        // A fresh record enters the save only once its quest exists, so a chain with no usable
        // step leaves nothing behind.
        if (!saved) m_listAchievementInfo->push_back(record);
        if (auto* collection = dynamic_cast<QuestItemCollection*>(quest.get()))
            collection->InitItemCollection(gameInfo->m_listItems);
        m_listAchievement.push_back(quest);
    }
    SortAchievements();
}

// For a chain that links row 5 to 6 to 7 this is step 1 of 3, at index 5. A first link that leads
// to no row gives index -1.
std::shared_ptr<CAchievementInfo> QuestManager::StartChain(const rtDataAchievementList& chain) {
    auto record = std::make_shared<CAchievementInfo>();
    record->m_nIndex = chain.linkFirstAssignment.GetData() ? chain.linkFirstAssignment.GetDataIndex() : -1;
    record->m_nListIndex = chain.Index;
    record->m_nCurCount = 1;
    record->m_nMaxCount = GetMaxAchievementCount(&chain);
    return record;
}

// Filtered once here, as SetLevelUpAchievement searches this list by level and needs rows that
// carry a platform ID.
void QuestManager::CreateLevelUpAchievement() {
    m_listLevelUpAchievement = Rows<rtDataAchievement>().ToList();
    std::erase_if(m_listLevelUpAchievement, [](const rtDataAchievement* row) {
        return row->m_QuestType != QT_UserLevel || GlobalFuntion::GetAchievementIDByPlatform(row).empty();
    });
}

std::shared_ptr<CAchievementInfo> QuestManager::GetCAchievementInfo(int nIndex) const {
    return FindShared(*m_listAchievementInfo, nIndex, &CAchievementInfo::m_nListIndex);
}

std::shared_ptr<QuestInfo> QuestManager::GetQuestInfo(const QuestList& list, int nIndex) {
    return FindShared(list, nIndex, &QuestInfo::GetQuestIndex);
}

int QuestManager::GetMaxAchievementCount(const rtDataAchievementList* listData) {
    return static_cast<int>(StepsFrom(listData->linkFirstAssignment.GetData()).size());
}

// The state before the event is kept so that a quest is announced on the change from open to done.
// Later events still reach a quest that is done, without a second announcement.
template <class Event>
void QuestManager::QuestFullFill(const std::shared_ptr<QuestInfo>& quest, QuestKindType eKindType, bool bSaveWhenDone,
                                 Event event) {
    const bool wasDone = quest->IsDone();
    event(*quest);
    if (wasDone || !quest->IsDone()) return;
    OnQuestDoneEvent(quest, eKindType);
    if (bSaveWhenDone || OnQuestDoneEvent) PlayerGameInfo::Instance()->SaveData();
}

template <class Event>
void QuestManager::Report(QuestType questType, bool bSaveWhenDone, Event event) {
    if (!PlayerGameInfo::Instance()->m_bTitleLoaded) return;
    bool reached = false;
    // The done event fires within this loop, so a listener must not sort or rebuild the list.
    for (const auto& quest : m_listAchievement) {
        if (quest->GetQuestType() != questType) continue;
        QuestFullFill(quest, QKT_Achievement, bSaveWhenDone, event);
        reached = true;
    }
    // Sorting waits for the end of the loop, as it moves the very elements that the loop walks
    // over.
    if (reached) SortAchievements();
    // GetMission hands out a copy of the pointer, so the quest stays alive through the call even
    // if the done event leads to MissionComplete.
    if (m_Mission && m_Mission->GetQuestType() == questType)
        QuestFullFill(GetMission(), QKT_Mission, bSaveWhenDone, event);
    OnRefreshInfoEvent();
}

// Item and unit events come in the middle of a transaction or a fight, so what they complete waits for the next save.

void QuestManager::SetQuestFullFill(const ItemInfo& itemInfo, double dCount, QuestType questType) {
    Report(questType, false, [&](QuestInfo& quest) { quest.AddConditionCount(itemInfo, dCount); });
}

void QuestManager::SetQuestFullFill(const QuestUnit& unit, int nCount, QuestType questType) {
    Report(questType, false, [&](QuestInfo& quest) { quest.AddConditionCount(unit, nCount); });
}

void QuestManager::SetQuestFullFill(double dCount, int nConditionParam1, QuestType questType) {
    Report(questType, true, [&](QuestInfo& quest) { quest.AddConditionCount(dCount, nConditionParam1); });
}

void QuestManager::SetQuestFullFill(double dCount, const std::vector<int>& arrayConditionParam1, QuestType questType) {
    Report(questType, true, [&](QuestInfo& quest) { quest.AddConditionCount(dCount, arrayConditionParam1); });
}

// Works on one quest without Report, so it neither sorts the chains nor raises the refresh event,
// but a step found done is announced as after an event.
void QuestManager::CheckQuestConditionCount(const std::shared_ptr<QuestInfo>& questInfo, QuestKindType eKindType) {
    QuestFullFill(questInfo, eKindType, false, [](QuestInfo& quest) { quest.CheckConditionCount(); });
}

// Sets the total afresh rather than adding to it, so repeated calls do not count a minute twice.
// With 20 minutes in the record and Init at minute 5, a call at minute 12 stores 27.
void QuestManager::SetInGamePlayTimeForMission() {
    m_MissionInfo->m_nPlayTime = m_nRecodingInGamePlayTime + PlayMinutes() - m_nLastInGamePlayTimeForMission;
}

int QuestManager::GetInGamePlayTimeForMission() const { return m_MissionInfo->m_nPlayTime; }
void QuestManager::AddMissionPoint() { ++m_MissionInfo->m_nOpenPoint; }
int QuestManager::GetMissionPoint() const { return m_MissionInfo->m_nOpenPoint; }

void QuestManager::NewMission() {
    const rtDataMission* row = VelmorFuntion::Random(Rows<rtDataMission>().ToList());
    if (!row) return;
    m_MissionInfo->m_nIndex = row->Index;
    CreateMission();
}

// The record is emptied in place, as its other holders share the same object. Everything in it
// goes, the open points included, and the minutes start again from now.
void QuestManager::MissionComplete() {
    *m_MissionInfo = {};
    m_Mission = nullptr;
    m_nRecodingInGamePlayTime = 0;
    m_nLastInGamePlayTimeForMission = PlayMinutes();
}

void QuestManager::SortAchievements() {
    // Ranks compare from left to right. A claimable quest at rate 1 gives (0, 0, -1), an open one
    // at 0.8 gives (0, 1, -0.8) and a finished chain gives (1, 0, 0), which is their order in the
    // list. The list row settles ties, as sort does not keep the order of equals.
    const auto rank = [](const std::shared_ptr<QuestInfo>& quest) {
        const bool finished = quest->IsDone() && quest->IsGetedReward();
        return std::tuple(finished, !quest->IsDone(), finished ? 0 : -quest->GetQuestProgressConditionRate(),
                          quest->GetAchievementListIndex());
    };
    // Most events, such as each coin picked up, leave the order as it is.
    if (!std::ranges::is_sorted(m_listAchievement, {}, rank)) std::ranges::sort(m_listAchievement, {}, rank);
}

bool QuestManager::IsAchievementInfo() const { return std::ranges::any_of(m_listAchievement, IsClaimable); }
bool QuestManager::IsChallengeDone() const { return std::ranges::any_of(m_listChallenge, IsClaimable); }

// Follows the links from the step asked for until it meets one where a chain stands. In a chain of
// 1, 2 and 3 that stands at 3, asking for 1 gets the state of 3; while it stands at 1, asking for
// 3 finds nothing and gives false.
bool QuestManager::CheckAchievementDone(int nIndex) const {
    for (const rtDataAchievement* step : StepsFrom(Row<rtDataAchievement>(nIndex)))
        if (const auto quest = GetAchievementInfo(step->Index)) return quest->IsDone();
    return false;
}

const rtDataAchievement* QuestManager::GetLevelUpAchievement(int nLevel) const {
    const auto found = std::ranges::find(m_listLevelUpAchievement, nLevel, &rtDataAchievement::m_ConditionCount);
    return found == m_listLevelUpAchievement.end() ? nullptr : *found;
}

// The rate is sent as a percentage capped at 100: 0.5 as 50, 1.3 as 100. A level without a row
// sends nothing.
void QuestManager::SetLevelUpAchievement(int nLevel, float fRate) const {
    if (const rtDataAchievement* row = GetLevelUpAchievement(nLevel)) {
        OnlineServices::Get().SendAchievementCount(GlobalFuntion::GetAchievementIDByPlatform(row),
                                                   std::min(SaturatedInt(fRate * 100), 100));
    }
}

int QuestManager::GetCurChallengeSucess5Count() const { return m_ChallengeInfo->m_nChallengeSuccess5Count; }
int QuestManager::GetCurChallengeSucess10Count() const { return m_ChallengeInfo->m_nChallengeSuccess10Count; }

// The parameter is the number of soul stones, not the counter: 5 draws on the ten-success counter,
// while another value draws on the five-success one and gives one stone.
std::vector<const rtDataSoulStone*> QuestManager::GetChallengeSucessCountReward(int n) {
    const bool large = n == 5;
    int& counter = large ? m_ChallengeInfo->m_nChallengeSuccess10Count : m_ChallengeInfo->m_nChallengeSuccess5Count;
    if (counter < (large ? 10 : 5)) return {};
    // Set to 0 and not lowered by the price, so successes beyond it do not carry over: 12 becomes
    // 0.
    counter = 0;
    return VelmorFuntion::RandomList(large ? 5 : 1, Rows<rtDataSoulStone>().ToList(), true);
}
