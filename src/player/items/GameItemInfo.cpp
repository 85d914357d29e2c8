/*
 * Binds a consumable to its row and keeps a second count beside the stock while the boss rumble
 * lasts. SetUsableItemCountToBossRumble switches GetItemCount to that second count, and
 * SetBossRumbleDone switches it back.
 */
#include "player/items/GameItemInfo.h"

#include <algorithm>

#include "player/stats/SkillInfo.h"

void GameItemInfo::SetGameItemData(const rtDataGameItem* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) {
    SetData(itemData, std::move(baseInfo));
    m_GameItemData = itemData;
    if (const rtDataSkill* skill = itemData->linkSkill.GetData()) {
        m_SkillInfo = std::make_shared<SkillInfo>();
        m_SkillInfo->SetInfo(skill);
    }
}

void GameItemInfo::AddCount(double dAddCount) {
    ItemInfo::AddCount(dAddCount);
    // Use is charged to both counts: with 10 in stock and 3 usable, -1 leaves 9 and 2.
    if (m_bBossRumble) m_dUsableItemCount = std::max(0.0, m_dUsableItemCount + dAddCount);
}

double GameItemInfo::GetItemCount() const { return m_bBossRumble ? m_dUsableItemCount : ItemInfo::GetItemCount(); }

void GameItemInfo::SetUsableItemCountToBossRumble(double dCount) {
    m_dUsableItemCount = dCount;
    m_bBossRumble = true;
}

void GameItemInfo::SetBossRumbleDone() {
    m_dUsableItemCount = 0;
    m_bBossRumble = false;
}

GAMEITEM_TYPE GameItemInfo::GetGameItemType() const { return m_GameItemData->m_GameItemType; }
float GameItemInfo::GetItemValue() const { return m_GameItemData->m_ItemValue; }
