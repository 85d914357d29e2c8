/*
 * Fills the popup that offers a reward for watching a video, taking its texts and icon from a shop
 * record and the item linked to it.
 */
#include "screens/rewards/notices/UIAdsDetailInfo.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIAdsDetailInfo);

using CorvaneDataManager::ToLocalize;

void UIAdsDetailInfo::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_spriteRewardItem", m_spriteRewardItem);
    fields.Add("m_labelRewardItemDescription", m_labelRewardItemDescription);
    fields.Add("m_labelRewardCount", m_labelRewardCount);
    fields.Operation("OnClickPlay", &UIAdsDetailInfo::OnClickPlay);
}

// A null record, or one without a linked item, leaves the icon and labels as they were.
void UIAdsDetailInfo::SetInfo(const rtDataShop* rewardItemData) {
    m_rewardItemData = rewardItemData;
    const rtDataItem* item = rewardItemData ? rewardItemData->linkBuyItem.GetData() : nullptr;
    if (!item) return;
    const rtDataShop& offer = *m_rewardItemData;
    // The offer's own icon comes first, and the item's icon stands in when the offer names none.
    RUITools::SetSprite(m_spriteRewardItem, offer.m_strIconName.empty() ? item->m_strIconName : offer.m_strIconName);
    m_labelRewardCount->SetText("+" + VelmorFuntion::PositionalNumber(offer.m_BuyItemCount));
    // The item's name is localized first, because it becomes part of the localized sentence.
    RUITools::SetLabelText(m_labelRewardItemDescription, ToLocalize("$strKey_UI_Ads_RewardDescription",
                                                                    ToLocalize(item->m_strName), offer.m_BuyItemCount));
}
