#pragma once

#include <vector>

#include "data/records/CommDefine.h"
#include "engine/widgets/ScrollView.h"
#include "player/PlayerListeners.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class BoxCollider;
class Label;
class Sprite;
}  // namespace engine
class PlayerGameInfo;
class rtDataShop;

/// The tiles of one category, line by line.
class UIShopItemList : public UIListBase {
public:
    engine::Movement GetScrollViewMovement() const override { return engine::Movement::Vertical; }
};

/// One category of the shop: a title over its offers.
class UIShopContents : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the offers on sale; `nCreated` counts every tile the group ever made, sold-out ones too. Answers how much
    /// farther down than a group of one line the next group goes.
    int SetInfo(SHOP_CATEGORY_TYPE eCategory, const std::vector<const rtDataShop*>& offers, int nCreated,
                bool bLastCreatedShown, int nAccountLevel, const CorvaneEventListenerShopItemDataIntParam& buyEvent);

private:
    engine::Handle<engine::Sprite> m_spriteTitleL, m_spriteTitleR, m_spriteBG;
    /// Where a touch takes hold of the group to drag the list; it reaches a little beyond the back.
    engine::Handle<engine::BoxCollider> m_boxCollider;
    engine::Handle<engine::Label> m_labelTitleName;
    engine::Handle<UIShopItemList> m_listShopItem;
};

/// The categories that have something to sell, one under the other.
class UIShopList : public UIListBase {
public:
    void UpdateList(const PlayerGameInfo& gameInfo);

    CorvaneEventListenerShopItemDataIntParam OnShopItemBuyEvent;

private:
    /// Offers keep the place where they were first shown; one that comes on sale later goes after them.
    std::vector<int> m_listShownOffer;
};

/// The shop. It only shows and reports: its listener makes the purchase.
class UIShop : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_SHOP; }
    using UIPopUp::Init;
    void Init(CorvaneEventListenerShopItemDataIntParam buyEvent) {
        m_ShopList->OnShopItemBuyEvent = std::move(buyEvent);
    }
    void SetInfo(PlayerGameInfo* gameInfo);
    void RefreshInfo();
    void OnLanguageChange() override { RefreshInfo(); }

private:
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UIShopList> m_ShopList;
};
