/*
 * Joins a table row with the saved record, so SetData has to come before the getters and AddCount,
 * which read through both pointers without a test.
 */
#include "player/items/ItemInfo.h"

#include <cmath>

#include "player/formulas/Formulas.h"
#include "player/quests/QuestManager.h"
#include "player/records/ItemRecords.h"

void ItemInfo::SetData(const rtDataItem* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) {
    m_ItemData = itemData;
    m_ItemBaseInfo = std::move(baseInfo);
}

void ItemInfo::AddCount(double dAddCount) {
    // A NaN would otherwise reach the saved count and the quests.
    if (std::isnan(dAddCount)) return;
    // The count is stored before the quests are told, so they meet the item with its new stock.
    // Taking 5 from 3 leaves 0, yet QT_ItemUse gets 5 and QT_ItemGet gets -5.
    m_ItemBaseInfo->m_dCount = std::max(0.0, SaturatedSum(m_ItemBaseInfo->m_dCount, dAddCount));

    QuestManager& quests = *QuestManager::Instance();
    quests.SetQuestFullFill(*this, std::abs(dAddCount), dAddCount < 0 ? QT_ItemUse : QT_ItemAccrue);
    quests.SetQuestFullFill(*this, dAddCount, QT_ItemGet);
}

double ItemInfo::GetItemCount() const { return m_ItemBaseInfo->m_dCount; }
int ItemInfo::GetItemLevel() const { return m_ItemBaseInfo->m_nLevel; }
ITEM_TYPE ItemInfo::GetItemType() const { return m_ItemData->m_itemType; }
int ItemInfo::GetItemIndex() const { return m_ItemData->Index; }
const std::string& ItemInfo::GetItemIconName() const { return m_ItemData->m_strIconName; }
const std::string& ItemInfo::GetItemName() const { return m_ItemData->m_strName; }
int ItemInfo::GetItemSellValue() const { return m_ItemData->m_nSellGold; }
const std::vector<int>& ItemInfo::GetItemGroup() const { return m_ItemData->m_ItemGroupID; }
