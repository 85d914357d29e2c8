/*
 * Settles what sets the quest kinds apart: which number of an item or unit is matched with a
 * quest's row, and whether a report adds to the progress, replaces it or only raises it. The
 * counting overrides end in the progress setters of QuestInfo or in its AddConditionCount forms,
 * which do the matching. Some kinds also differ in how a chain moves on and in what the platform
 * hears.
 */
#include "player/quests/QuestKinds.h"

#include "data/CorvaneDataManager.h"
#include "player/economy/GoodsText.h"
#include "player/items/ItemInfo.h"
#include "player/ports/OnlineServices.h"

bool ItemQuest::AddIndexConditionCount(const ItemInfo& item, double dCount) {
    return AddConditionCount(dCount, item.GetItemIndex());
}

bool ItemQuest::AddGroupIDConditionCount(const ItemInfo& item, double dCount) {
    return AddConditionCount(dCount, item.GetItemGroup());
}

std::string BulkItemQuest::FormatCount(double dCount) const { return UIFuntion::GetMeasureString(dCount); }

bool StandingQuest::AddConditionCount(double dCount, int) {
    SetFallingProgress(dCount);
    return true;
}

bool QuestUserLevelUp::AddConditionCount(double dCount, int) {
    SetProgress(dCount);
    UpdateDone();
    return true;
}

void QuestRebirth::SendSocialAchievement() const {
    if (GetAchievementCurCount() != 1) return QuestInfo::SendSocialAchievement();
    if (const std::string id = PlatformAchievementID(); !id.empty()) OnlineServices::Get().SendAchievement(id, 100);
}

// Keeps the best value: after 45, a report of 30 leaves 45.
bool QuestStageClear::AddConditionCount(double dCount, const std::vector<int>&) {
    SetProgress(std::max(GetQuestConditonCount(), dCount));
    UpdateDone();
    return true;
}

// The count is cleared only when the chain has moved, so a finished chain keeps its last progress.
void QuestShopUse::NextQeust() {
    if (NextQeustForAccrue()) InitConditionCount();
}

bool QuestMonsterKill::AddIndexConditionCount(const QuestUnit& unit, int nCount) {
    return AddConditionCount(nCount, unit.m_UnitData ? unit.m_UnitData->Index : 0);
}

bool QuestMonsterKill::AddGroupIDConditionCount(const QuestUnit& unit, int nCount) {
    const rtDataEnemy* enemy = unit.m_bMonster && unit.m_UnitData ? unit.m_UnitData->As<rtDataEnemy>() : nullptr;
    return enemy && AddConditionCount(nCount, enemy->m_MonsterGroupID);
}

bool QuestMonsterKill::AddGradeConditionCount(const QuestUnit& unit, int nCount) {
    return AddConditionCount(nCount, unit.m_bBoss ? 2 : 1);
}

std::string QuestItemAccrue::GetQuestDescription() const {
    return CorvaneDataManager::ToLocalize(m_QuestData->m_strDescription,
                                          UIFuntion::GetMeasureString(GetQuestTargetConditonCount()));
}

bool QuestItemEnchant::AddGradeConditionCount(const ItemInfo& item, double dCount) {
    return AddConditionCount(dCount, item.GetEquipGrade());
}

// Indexes 7, 7 and 9 in matching groups give a progress of 2.
void QuestItemCollection::InitItemCollection(const ItemList& listItemInfo) {
    m_listCollectionIndex.clear();
    for (const auto& item : listItemInfo) Collect(*item);
    SetFallingProgress(static_cast<double>(m_listCollectionIndex.size()));
}

// Collect goes first, as it turns away a foreign group and an index already held; what is left
// adds 1, whatever the amount.
bool QuestItemCollection::AddGroupIDConditionCount(const ItemInfo& item, double) {
    return Collect(item) && AddConditionCount(1, item.GetItemGroup());
}

// The group is tested before the insert, so a foreign item never enters the set that
// InitItemCollection counts.
bool QuestItemCollection::Collect(const ItemInfo& item) {
    return MatchesAny(item.GetItemGroup()) && m_listCollectionIndex.insert(item.GetItemIndex()).second;
}
