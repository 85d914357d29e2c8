#pragma once

#include "player/PlayerListeners.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine
class rtDataShop;

/// What an offer's tile and its detail popup both show: the thing for sale and its price.
struct ShopOfferView {
    void Describe(engine::Fields& fields);
    void Show(const rtDataShop& offer) const;

    engine::Handle<engine::Sprite> m_spriteBuyItem, m_spritePaymentItem;
    engine::Handle<engine::Label> m_labelName, m_labelBuyCount, m_labelPaymentCount;
};

/// One offer of the shop. A tap asks for the purchase in a popup.
class UIShopItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataShop* shopItemData, int nAccountLevel);
    void OnClickBuyItem();

    CorvaneEventListenerShopItemDataIntParam OnBuyItemEvent;

private:
    const rtDataShop* m_ShopItemData = nullptr;
    ShopOfferView m_Offer;
    engine::Handle<engine::Node> m_objBG, m_objBGSpecial, m_objLock;
    engine::Handle<engine::Sprite> m_spriteTag;
    engine::Handle<engine::Label> m_labelNeedAcountLevel;
};

/// Describes an offer and buys it.
class UIShopDetailItemInfo : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_SHOP_DETAIL_ITEM_INFO; }
    void SetInfo(const rtDataShop* shopItemData, CorvaneEventListenerShopItemDataIntParam buyEvent);
    void OnClickBuyItem();

private:
    const rtDataShop* m_ShopItemData = nullptr;
    ShopOfferView m_Offer;
    engine::Handle<engine::Label> m_labelShopItemDescription;
    engine::Handle<engine::Button> m_btnBuy;
    CorvaneEventListenerShopItemDataIntParam OnBuyItemEvent;
};
