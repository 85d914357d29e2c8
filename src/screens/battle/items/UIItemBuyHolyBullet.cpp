/*
 * Sells holy bullets by passing each accepted click to a listener, which does the actual buying.
 */
#include "screens/battle/items/UIItemBuyHolyBullet.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "player/items/ItemInfo.h"
#include "ui/RUITools.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIItemBuyHolyBullet);

void UIItemBuyHolyBullet::SetLocalize() {
    RUITools::SetLabelText(m_labelName, ToLocalize("$strKey_holybullet_1"));
    RUITools::SetLabelText(m_labelDescription, ToLocalize("$strKey_UI_Item_HolyBulletDescription"));
}

// Redoes the price, the name and description, and the purchase size, as each holds translated
// text.
void UIItemBuyHolyBullet::OnLanguageChange() {
    UpdateLabelCost();
    SetLocalize();
    SetBuyCount();
}

// The base must store the offer and the item first, because ShowStock and SetBuyCount read them.
void UIItemBuyHolyBullet::SetInfo(const rtDataShop* shopData, std::shared_ptr<ItemInfo> itemInfo,
                                  CorvaneEventListeneItemBuyCountParam itemBuyEvent) {
    UIItemBuy::SetInfo(shopData, std::move(itemInfo));
    OnItemBuyEvent = std::move(itemBuyEvent);
    ShowStock();
    SetBuyCount();
}

void UIItemBuyHolyBullet::OnClickBuy() {
    // A click is dropped without an effect if no listener is bound or the row is disabled.
    if (!OnItemBuyEvent || !m_bBuyEnable) return;
    OnItemBuyEvent(GAT_HOLYBULLET, 1);
    ShowBuyEffect();
}
