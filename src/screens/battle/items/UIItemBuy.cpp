/*
 * Holds what the shop rows share: the offer, the player's stock, the price and the effect of a
 * purchase. A derived row supplies its texts through SetLocalize, calls SetInfo to bind an offer
 * and overrides OnClickBuy, where m_bBuyEnable decides whether a click counts.
 */
#include "screens/battle/items/UIItemBuy.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/items/ItemInfo.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UICountAnimation.h"
#include "ui/text/UIFuntion.h"

using CorvaneDataManager::ToLocalize;

void UIItemBuy::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_CountAnimation", m_CountAnimation);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_labelCost", m_labelCost);
    fields.Add("m_labelBuyCount", m_labelBuyCount);
    fields.Add("m_spritePaymentIcon", m_spritePaymentIcon);
    fields.Add("m_UIButtonEffect", m_UIButtonEffect);
    fields.Operation("OnClickBuy", &UIItemBuy::OnClickBuy);
}

void UIItemBuy::OnCreated() {
    // The purchase effect needs a node to play on, so a row without an icon uses its own.
    m_tranIcon = m_spriteIcon ? &m_spriteIcon->GetNode() : &GetNode();
    SetLocalize();
}

void UIItemBuy::SetInfo(const rtDataShop* shopData, std::shared_ptr<ItemInfo> itemInfo) {
    m_rtShopData = shopData;
    m_ItemInfo = std::move(itemInfo);
    // A null offer is stored, but the price, its label and the icons keep their earlier values.
    if (!shopData) return;
    // Set before UpdateLabelCost, which builds its text from m_dCost and can thus be called again
    // after a language change.
    m_dCost = shopData->m_PaymentItemCount;
    UpdateLabelCost();
    UIFuntion::ShowItemIcon(m_spritePaymentIcon, shopData->linkPaymentItem.GetData());
    UIFuntion::ShowItemIcon(m_spriteIcon, shopData->linkBuyItem.GetData());
}

void UIItemBuy::UpdateLabelCost() {
    RUITools::SetLabelText(m_labelCost, engine::ToText(m_dCost) + ToLocalize("$strKey_UI_Count"));
}

void UIItemBuy::SetBuyCount() {
    if (m_rtShopData)
        RUITools::SetLabelText(m_labelBuyCount, ToLocalize("$strKey_UI_Item_BuyCount", m_rtShopData->m_BuyItemCount));
}

void UIItemBuy::ShowStock() {
    // Both are optional: a row without an item or without a counter skips this.
    if (m_ItemInfo && m_CountAnimation) m_CountAnimation->SetMaxCount(m_ItemInfo->GetItemCount());
}

void UIItemBuy::ShowBuyEffect() { EffectManager::AddEffectInPool("FX_UI_item_buy", m_tranIcon); }

// The flag is kept even when the row has no button effect, because the click handlers test the
// flag and not the look. It starts out false, so a row sells nothing until it has been enabled.
void UIItemBuy::SetEnable(bool bEnable) {
    m_bBuyEnable = bEnable;
    if (m_UIButtonEffect) m_UIButtonEffect->SetEnable(bEnable);
}
