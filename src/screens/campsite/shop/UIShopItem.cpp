/*
 * Shows an offer as a tile and, after a tap, as a detail popup with the buy button. Both draw the
 * common part through ShopOfferView and grey their button through the same refusal test. The
 * listener passes from the tile to the popup, and only the popup calls it. The count it sends
 * depends on whether the offer is a random box, so the refusal test and the purchase both take it
 * from BuyCount.
 */
#include "screens/campsite/shop/UIShopItem.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataShop.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/economy/ContentsManager.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

// Null when the thing for sale is not a random box, and also when the link has no data, since a
// dynamic_cast of null gives null. The helpers below tell boxes from plain items by this.
const rtDataRandomBox* BoxOf(const rtDataShop& offer) {
    return dynamic_cast<const rtDataRandomBox*>(offer.linkBuyItem.GetData());
}

// The number printed on the offer, not the one sent with a purchase. A box shows the sum of its
// draws: counts of 1 and 10 print 11.
int CountOf(const rtDataShop& offer) {
    if (!BoxOf(offer)) return offer.m_BuyItemCount;
    int nDraws = 0;
    for (const int nCount : BoxOf(offer)->m_GachaCount) nDraws += nCount;
    return nDraws;
}

/// A count of 0 buys the offer at the price shown. A box keeps its count, which the gacha screen repeats.
int BuyCount(const rtDataShop& offer) { return BoxOf(offer) ? offer.m_BuyItemCount : 0; }

/// Greys the button while the shop would refuse the offer; a tap still goes through, and the shop says why.
void ShowRefusal(engine::Button* button, const rtDataShop* const& offer) {
    // The lambda keeps a reference to the caller's pointer, not a copy of it, so the button
    // follows the offer that the member holds at the time. The argument therefore has to be a
    // member that lives as long as the button uses the test; a local pointer would be left
    // dangling.
    if (button)
        button->SetRefusal(
            [&offer] { return offer && ContentsManager::Instance()->RefusesShopItemBuy(*offer, BuyCount(*offer)); });
}

}  // namespace

void ShopOfferView::Describe(engine::Fields& fields) {
    fields.Add("m_spriteBuyItem", m_spriteBuyItem);
    fields.Add("m_spritePaymentItem", m_spritePaymentItem);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_labelBuyCount", m_labelBuyCount);
    fields.Add("m_labelPaymentCount", m_labelPaymentCount);
}

void ShopOfferView::Show(const rtDataShop& offer) const {
    UIFuntion::ShowItemIcon(m_spriteBuyItem, offer.linkBuyItem.GetData());
    // An icon named by the offer replaces the item's own, so it has to be set second.
    if (!offer.m_strIconName.empty()) SetSprite(m_spriteBuyItem, offer.m_strIconName);
    m_labelName->SetKey(offer.m_strName);
    SetLabelText(m_labelBuyCount, ToLocalize("$strKey_UI_Shop_Count", VelmorFuntion::PositionalNumber(CountOf(offer))));
    UIFuntion::ShowItemIcon(m_spritePaymentItem, offer.linkPaymentItem.GetData());
    // As a float a price shows seven digits at most, and gold goes beyond that.
    SetLabelText(m_labelPaymentCount, VelmorFuntion::PositionalNumber(static_cast<double>(offer.m_PaymentItemCount)));
}

QUORVI_COMPONENT(UIShopItem);

void UIShopItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_Offer", m_Offer);
    fields.Add("m_objBG", m_objBG);
    fields.Add("m_objBGSpecial", m_objBGSpecial);
    fields.Add("m_objLock", m_objLock);
    fields.Add("m_spriteTag", m_spriteTag);
    fields.Add("m_labelNeedAcountLevel", m_labelNeedAcountLevel);
    fields.Operation("OnClickBuyItem", &UIShopItem::OnClickBuyItem);
}

// The record is dereferenced right away, so it must not be null. It is kept by pointer and has to
// outlive the tile's use of it.
void UIShopItem::SetInfo(const rtDataShop* shopItemData, int nAccountLevel) {
    m_ShopItemData = shopItemData;
    ShowRefusal(GetNode().Get<engine::Button>(), m_ShopItemData);
    GetNode().SetName(engine::ToText(shopItemData->Index));
    m_Offer.Show(*shopItemData);
    const bool bSpecial = shopItemData->m_ShopCategoryType == SCT_SpecialPriceGoods;
    SetActive(m_objBG, !bSpecial);
    SetActive(m_objBGSpecial, bSpecial);
    // The tag marks offers with a purchase limit.
    SetActive(m_spriteTag, shopItemData->m_BuyLimitedCount != 0);
    // An offer that needs level 10 is locked at level 9 and open at 10. Locked tiles come up only
    // for offers that ask to be shown below their level.
    SetActive(m_objLock, nAccountLevel < shopItemData->m_NeedAcountLevel);
    SetLabelText(m_labelNeedAcountLevel, engine::Format("Lv. {0}", shopItemData->m_NeedAcountLevel));
}

void UIShopItem::OnClickBuyItem() {
    // The tap buys nothing yet; the popup gets the offer and a copy of the listener, and asks
    // first.
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIShopDetailItemInfo>(UI_SHOP_DETAIL_ITEM_INFO))
        popup->SetInfo(m_ShopItemData, OnBuyItemEvent);
}

QUORVI_COMPONENT(UIShopDetailItemInfo);

void UIShopDetailItemInfo::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_Offer", m_Offer);
    fields.Add("m_labelShopItemDescription", m_labelShopItemDescription);
    fields.Add("m_btnBuy", m_btnBuy);
    fields.Operation("OnClickBuyItem", &UIShopDetailItemInfo::OnClickBuyItem);
}

void UIShopDetailItemInfo::SetInfo(const rtDataShop* shopItemData, CorvaneEventListenerShopItemDataIntParam buyEvent) {
    m_ShopItemData = shopItemData;
    ShowRefusal(m_btnBuy, m_ShopItemData);
    OnBuyItemEvent = std::move(buyEvent);
    m_Offer.Show(*shopItemData);
    m_labelShopItemDescription->SetKey(shopItemData->m_strItemDescription);
}

void UIShopDetailItemInfo::OnClickBuyItem() {
    // A plain offer of 5 pieces sends 0, meaning the offer as shown, while a box with a count of 1
    // sends 1. No result is read, so the popup closes whether or not the purchase went through.
    OnBuyItemEvent(m_ShopItemData, BuyCount(*m_ShopItemData));
    Close();
}
