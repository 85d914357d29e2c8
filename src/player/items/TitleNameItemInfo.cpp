/*
 * Ties a title to its row and record, and rebuilds its bonus set from the row's ability lists.
 */
#include "player/items/TitleNameItemInfo.h"

void TitleNameItemInfo::SetTitleNameData(const rtDataTitleName* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) {
    SetData(itemData, std::move(baseInfo));
    m_TitleNameItemData = itemData;
    SetAbility();
}

void TitleNameItemInfo::SetAbility() {
    const rtDataTitleName& title = *m_TitleNameItemData;
    m_AbilityInfo.Init();
    // Type and value are paired by position up to the shorter list: three types with two values
    // add two bonuses.
    for (size_t i = 0; i < title.m_AbilityType.size() && i < title.m_AbilityValue.size(); ++i)
        m_AbilityInfo.AddAbilityInfo(title.m_AbilityType[i], title.m_AbilityValue[i]);
}

void TitleNameItemInfo::AddCount(double dAddCount) {
    if (GetItemCount() <= 0) ItemInfo::AddCount(dAddCount);
}
