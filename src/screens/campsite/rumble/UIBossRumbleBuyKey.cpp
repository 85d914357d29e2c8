/*
 * Fills the key shop with two gem offers and one video offer, and carries a tap through to the
 * purchase. A gem tap passes a goods check, then a yes/no box that holds the offer's index, then
 * the buy listener; a video tap calls that listener directly. SetEvent has to come before SetInfo,
 * which copies the buy listener into the video item and sets up buttons that call the goods check.
 */
#include "screens/campsite/rumble/UIBossRumbleBuyKey.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/items/GoodsItemInfo.h"
#include "screens/campsite/CampsiteViews.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

// Row indexes into the rtDataShop table; SetInfo looks each one up.
constexpr int kOneKeyOffer = 9020, kFiveKeysOffer = 9021, kVideoKeyOffer = 9022;

}  // namespace

QUORVI_COMPONENT(UIBossRumbleBuyKeyItem);

void UIBossRumbleBuyKeyItem::Describe(engine::Fields& fields) {
    fields.Add("m_btnEffect", m_btnEffect);
    fields.Add("m_labelBuyName", m_labelBuyName);
    fields.Add("m_labelCost", m_labelCost);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Operation("OnClickBuyKey", &UIBossRumbleBuyKeyItem::OnClickBuyKey);
}

void UIBossRumbleBuyKeyItem::SetInfo(const rtDataShop* dataShop,
                                     CorvaneEventListenerShopItemDataIntParam buyItemEvent) {
    m_dataShop = dataShop;
    OnBuyItemEvent = std::move(buyItemEvent);
    // An offer whose payment item is not found counts as no offer, since neither its price nor its
    // icon could be shown.
    const rtDataItem* payment = dataShop ? dataShop->linkPaymentItem.GetData() : nullptr;
    SetActive(this, payment != nullptr);
    if (!payment) return;
    const bool bVideo = payment->m_itemType == IT_ADS;
    SetLabelText(m_labelBuyName, ToLocalize(bVideo ? "$strKey_UI_BossRumble_KeyFree" : "$strKey_UI_Item_BuyCount",
                                            dataShop->m_BuyItemCount));
    SetLabelText(m_labelCost,
                 bVideo ? ToLocalize("$strKey_UI_Ads_Start") : engine::ToText(dataShop->m_PaymentItemCount));
    UIFuntion::ShowItemIcon(m_spriteIcon, payment);
}

QUORVI_COMPONENT(UIBossRumbleBuyKey);

void UIBossRumbleBuyKey::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelCurHave", m_labelCurHave);
    fields.Add("m_labelChargeTime", m_labelChargeTime);
    fields.Add("m_btn1Buy", m_btn1Buy);
    fields.Add("m_btn5Buy", m_btn5Buy);
    fields.Add("m_btnADS", m_btnADS);
}

void UIBossRumbleBuyKey::SetEvent(CorvaneEventListenerShopItemDataIntParam buyItemEvent,
                                  CorvaneEventListenerCheckGoods checkGoodsEvent) {
    OnBuyKeyEvent = std::move(buyItemEvent);
    OnCheckGoodsEvent = std::move(checkGoodsEvent);
}

void UIBossRumbleBuyKey::SetInfo(std::shared_ptr<ChargeItemInfo> keyItem) {
    m_KeyItemInfo = std::move(keyItem);
    for (const auto& [item, index] : {std::pair{m_btn1Buy.Get(), kOneKeyOffer}, {m_btn5Buy.Get(), kFiveKeysOffer}}) {
        const auto* offer = CorvaneDataManager::Row<rtDataShop>(index);
        item->SetInfo(offer, {this, &UIBossRumbleBuyKey::OnBuyKey});
        // Greyed while the gems are short, as a tap then asks the player to the shop instead.
        if (item->m_btnEffect && item->m_btnEffect->m_Btn)
            item->m_btnEffect->m_Btn->SetRefusal(
                [this, offer] { return offer && !OnCheckGoodsEvent(GT_GEM, offer->m_PaymentItemCount, false); });
    }
    // This copies the listener as it is now, so a later SetEvent alone would not reach the video
    // button.
    m_btnADS->SetInfo(CorvaneDataManager::Row<rtDataShop>(kVideoKeyOffer), OnBuyKeyEvent);
    OnFrame();
}

void UIBossRumbleBuyKey::OnLanguageChange() {
    UIPopUp::OnLanguageChange();
    // The argument is a copy of the pointer, so SetInfo can move it back into the same member.
    // Before the first SetInfo there is nothing to translate.
    if (m_KeyItemInfo) SetInfo(m_KeyItemInfo);
}

void UIBossRumbleBuyKey::OnFrame() {
    // ShowKeyStock writes both labels, and its result also decides whether the video button is
    // enabled.
    if (m_KeyItemInfo)
        m_btnADS->m_btnEffect->SetEnable(ShowKeyStock(m_labelCurHave, m_labelChargeTime, *m_KeyItemInfo));
}

void UIBossRumbleBuyKey::OnBuyKey(const rtDataShop* offer, int) {
    // The last argument is true for a real tap, where the greying test in SetInfo passes false
    // because it only asks.
    if (!OnCheckGoodsEvent(GT_GEM, offer->m_PaymentItemCount, true)) return;
    // The box carries just the row's index, so OnStartBuyKey looks the offer up again from it.
    if (auto* box = AskYesNo(ToLocalize("$strKey_UI_BossRumble_BuykeyQuestion", offer->m_BuyItemCount),
                             {this, &UIBossRumbleBuyKey::OnStartBuyKey}))
        box->SetValue(offer->Index);
}

void UIBossRumbleBuyKey::OnStartBuyKey(UIMessageBox* box) {
    box->Close();
    OnBuyKeyEvent(CorvaneDataManager::Row<rtDataShop>(box->GetValue()), 0);
}
