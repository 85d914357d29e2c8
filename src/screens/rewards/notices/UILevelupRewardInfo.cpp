/*
 * Shows the items that a new account level opens in the shop and from bosses, then closes after
 * five seconds. SetInfo fills both lists and restarts the clock that OnFrame advances. If the
 * level also opens a shop entry, a short message follows.
 */
#include "screens/rewards/notices/UILevelupRewardInfo.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataReward.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "player/economy/ShopManager.h"
#include "ui/RUITools.h"
#include "ui/lists/UIItem.h"
#include "ui/messages/UIMessage.h"

QUORVI_COMPONENT(UILevelupRewardInfoItem);
QUORVI_COMPONENT(UILevelupRewardItemList);
QUORVI_COMPONENT(UILevelupRewardInfo);

using CorvaneDataManager::ToLocalize;

void UILevelupRewardInfoItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_UIItem", m_UIItem);
}

void UILevelupRewardItemList::SetInfo(const std::vector<const rtDataItem*>& listItem) {
    FillAll<UILevelupRewardInfoItem>(listItem.size(), [&](auto& row, int i) { row.m_UIItem->SetData(listItem[i]); });
    // Comes after the fill, so that the scroll view is set up with the new rows in place.
    InitScrollView();
}

void UILevelupRewardInfo::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_UIShopGetItemList", m_UIShopGetItemList);
    fields.Add("m_UIBossGetItemList", m_UIBossGetItemList);
}

void UILevelupRewardInfo::SetInfo(const rtDataAccountInfo* accountData, int nLevel) {
    // Reset ahead of the null check, so a popup that is shown again gets its full time even
    // without account data.
    m_fAutoClose = 0;
    if (!accountData) return;
    m_labelDescription->SetKey(accountData->m_LevelUpDescription);
    m_UIShopGetItemList->SetInfo(accountData->linkShopGetItemList.ToList());
    m_UIBossGetItemList->SetInfo(accountData->linkBossGetItemList.ToList());
    if (const rtDataShop* opened = ShopManager::Instance()->UpdateShopItemNeedAcountLevel(nLevel))
        StartRoutine(ShowShopNotice(opened->m_strName));
}

// The key is taken by value, because the routine outlasts the call that started it.
engine::Routine UILevelupRewardInfo::ShowShopNotice(std::string strNameKey) {
    co_await engine::Seconds(0.2f);
    UIMessageString::Show(ToLocalize("$strKey_UI_LevelUp_ShopOpenItemInfo", ToLocalize(strNameKey)), true);
}

void UILevelupRewardInfo::OnFrame() {
    constexpr float kShownSeconds = 5;
    // Unscaled time keeps the five seconds the same at any game speed.
    m_fAutoClose += engine::UnscaledDeltaTime();
    if (m_fAutoClose > kShownSeconds) Close();
}
