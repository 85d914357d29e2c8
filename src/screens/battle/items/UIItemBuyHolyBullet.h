/*
 * Declares the holy bullet row, which takes its offer only together with a purchase listener.
 */
#pragma once

#include <memory>

#include "screens/battle/BattleScreenListeners.h"
#include "screens/battle/items/UIItemBuy.h"

class ItemInfo;
class rtDataShop;

/// Sells holy bullets.
class UIItemBuyHolyBullet : public UIItemBuy {
public:
    void SetInfo(const rtDataShop* shopData, std::shared_ptr<ItemInfo> itemInfo,
                 CorvaneEventListeneItemBuyCountParam itemBuyEvent);
    void SetLocalize() override;
    void OnLanguageChange() override;
    void OnClickBuy() override;

private:
    using UIItemBuy::SetInfo;
    // Polls the stock, so the counter also follows bullets gained or spent elsewhere.
    void OnFrame() override { ShowStock(); }

    CorvaneEventListeneItemBuyCountParam OnItemBuyEvent;
};
