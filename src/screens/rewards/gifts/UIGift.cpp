/*
 * Shows the player's waiting gifts as a scrolling list and passes a claim on to the owner. A click
 * travels from the row through the popup's SetUseGiftItem to the popup's own listener, carrying
 * only the coupon number. The popup then reads the gift list again and refills the rows, so
 * SetInfo must have stored the game info before a claim can arrive.
 */
#include "screens/rewards/gifts/UIGift.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "player/economy/GoodsText.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIGiftItem);
QUORVI_COMPONENT(UIGiftList);
QUORVI_COMPONENT(UIGift);

void UIGiftItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelTitle", m_labelTitle);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_spriteRewardIcon", m_spriteRewardIcon);
    fields.Add("m_labelRewardCount", m_labelRewardCount);
    fields.Operation("OnClickReward", &UIGiftItem::OnClickReward);
}

void UIGiftItem::SetInfo(const stCouponData& couponData, const rtDataItem* itemData) {
    // Kept whole, because a later click needs the coupon number from it.
    m_CouponData = couponData;
    RUITools::SetLabelText(m_labelTitle, couponData.strTitleName);
    RUITools::SetLabelText(m_labelDescription, couponData.strDescription);
    UIFuntion::ShowItemIcon(m_spriteRewardIcon, itemData);
    m_labelRewardCount->SetText(UIFuntion::GetMeasureString(couponData.dItemCount));
}

void UIGiftItem::OnClickReward() {
    // A copy, because the listener refills this row with the next gift.
    OnGiftRewardEvent(std::string(m_CouponData.strCouponNumber));
}

void UIGiftList::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_objEmpty", m_objEmpty);
}

void UIGiftList::UpdateList(std::vector<stCouponData> listGift, const CorvaneEventListenerStringParam& rewardEvent) {
    const auto itemOf = [](const stCouponData& gift) { return CorvaneDataManager::Row<rtDataItem>(gift.nItemIndex); };
    // Gifts whose item has no row are dropped before the rows are counted, so five gifts with one
    // unknown item fill four rows. The list came in by value, so the caller's gifts stay as they
    // were.
    std::erase_if(listGift, std::not_fn(itemOf));
    FillAll<UIGiftItem>(listGift.size(), [&](UIGiftItem& row, int i) {
        row.SetEvent(rewardEvent);
        row.SetInfo(listGift[i], itemOf(listGift[i]));
    });
    InitScrollView();
    // Tested after the filter, so the empty notice also shows when there were gifts but none had a
    // known item.
    RUITools::SetActive(m_objEmpty, listGift.empty());
}

void UIGift::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_GiftList", m_GiftList);
}

void UIGift::SetInfo(PlayerGameInfo* gameInfo) {
    m_getGameInfo = gameInfo;
    m_GiftList->UpdateList(gameInfo->GetGiftList(), {this, &UIGift::SetUseGiftItem});
}

void UIGift::SetUseGiftItem(const std::string& strCouponNumber) {
    // The listener has to run before the refill, because it takes the gift off the player's list.
    // In the other order the claimed gift would still be shown.
    OnGiftRewardEvent(strCouponNumber);
    SetInfo(m_getGameInfo);
}
