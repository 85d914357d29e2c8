/*
 * Fills a popup with one reward and reports it to the listeners when it is closed. Each SetInfo
 * stores the reward and ends in Show, which writes the count and the texts; the effect is added
 * once the opening animation is over. Close empties the popup's state, starts the base close and
 * only then calls the listeners with the values it took out.
 */
#include "ui/rewards/UIBaseReward.h"

#include "data/CorvaneDataManager.h"
#include "player/items/ItemInfo.h"
#include "player/quests/QuestInfo.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/lists/UIItem.h"

QUORVI_COMPONENT(UIBaseReward);

using CorvaneDataManager::ToLocalize;

void UIBaseReward::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelTitleName", m_labelTitleName);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_UIItem", m_UIItem);
}

void UIBaseReward::SetLocalize() { LocalizeLabels({"$strKey_UI_OK"}); }

// InitPopup calls this before every opening, so listeners must be set after that step or they are
// lost.
void UIBaseReward::InitEvent() {
    OnOKEvent = nullptr;
    OnOKItemDataEvent = nullptr;
    OnOKItemInfoEvent = nullptr;
}

void UIBaseReward::SetInfo(const QuestInfo& questInfo) {
    const rtDataItem* item = questInfo.GetQuestRewardItem();
    const ASSIGNMENT_TYPE eType = questInfo.GetAssignmentType();
    std::string strDescription;
    // Other assignment types, and a quest without an item, get an empty description under the same
    // title.
    if (item && (eType == ASST_CHALLENGE || eType == ASST_ACHIEVEMENT))
        strDescription = ToLocalize(
            "$strKey_UI_Quest_Reward_Description",
            ToLocalize(eType == ASST_CHALLENGE ? "$strKey_UI_Challenge_Name" : "$strKey_UI_Achievement_Name"),
            ToLocalize(item->m_strName), questInfo.GetQuestRewardCount());
    SetInfo(item, questInfo.GetQuestRewardCount(), ToLocalize("$strKey_UI_Congratulation"), strDescription);
}

// This overload leaves m_rewardItem as it is, so after an earlier Close the item data listener
// hears null, while the item info listener gets the reward.
void UIBaseReward::SetInfo(std::shared_ptr<ItemInfo> itemInfo, double dCount, std::string_view strTitleName,
                           std::string_view strDescription) {
    m_rewardItemInfo = std::move(itemInfo);
    m_UIItem->SetInfo(m_rewardItemInfo);
    Show(m_rewardItemInfo ? m_rewardItemInfo->GetItemData() : nullptr, dCount, strTitleName, strDescription);
}

void UIBaseReward::SetInfo(const rtDataItem* rewardItem, double dCount, std::string_view strTitleName,
                           std::string_view strDescription) {
    m_rewardItem = rewardItem;
    m_UIItem->SetData(rewardItem);
    Show(rewardItem, dCount, strTitleName, strDescription);
}

void UIBaseReward::Show(const rtDataItem* itemData, double dCount, std::string_view strTitleName,
                        std::string_view strDescription) {
    m_dRewardCount = dCount;
    m_UIItem->SetItemCount(dCount, itemData && itemData->m_itemType == IT_GOODS, true);
    RUITools::SetLabelText(m_labelTitleName, strTitleName);
    RUITools::SetLabelText(m_labelDescription, strDescription);
}

void UIBaseReward::OpenAnimationComplete() {
    // Any effect still held is given back first, so the popup holds one at most.
    EffectManager::DelEffectInPool(m_objRewardEffect.GetObject());
    m_objRewardEffect = EffectUse(EffectManager::AddEffectInPool("FX_UI_achievement", &m_UIItem->GetNode()));
}

// Everything is taken out first, because a listener may open this very popup for the next reward.
void UIBaseReward::Close() {
    // A second call during the close stops here, so the listeners are not run twice.
    if (IsClosing()) return;
    const auto okEvent = std::exchange(OnOKEvent, {});
    const auto itemDataEvent = std::exchange(OnOKItemDataEvent, {});
    const auto itemInfoEvent = std::exchange(OnOKItemInfoEvent, {});
    const rtDataItem* item = std::exchange(m_rewardItem, nullptr);
    // The local copy keeps the item alive until the last listener has returned.
    const auto itemInfo = std::exchange(m_rewardItemInfo, {});
    const double dCount = std::exchange(m_dRewardCount, 0);
    EffectManager::DelEffectInPool(std::exchange(m_objRewardEffect, {}).GetObject());

    // The base close comes before the listeners: if one of them opens the popup again, that
    // opening clears the closing flag and stands. In the other order this call would close the new
    // reward.
    UIPopUp::Close();
    okEvent();
    itemDataEvent(item, dCount);
    itemInfoEvent(itemInfo, dCount);
}
