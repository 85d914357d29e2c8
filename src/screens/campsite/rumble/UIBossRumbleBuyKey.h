/*
 * Declares the key shop popup and the component it uses for each offer. The popup holds the key
 * record and both listeners, while an item holds its offer and the listener its tap calls, which
 * for gem offers leads back into the popup.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "player/PlayerListeners.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ChargeItemInfo;
class UIButtonEffect;
class UIMessageBox;
class rtDataShop;

/// One way to get keys.
class UIBossRumbleBuyKeyItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// It hides without an offer.
    void SetInfo(const rtDataShop* dataShop, CorvaneEventListenerShopItemDataIntParam buyItemEvent);
    void OnClickBuyKey() { OnBuyItemEvent(m_dataShop, 0); }

    // Public because the popup reaches through it to grey or disable the button.
    engine::Handle<UIButtonEffect> m_btnEffect;

private:
    // Not owned. It is a row of the shop table, or null when the table has no such offer.
    const rtDataShop* m_dataShop = nullptr;
    engine::Handle<engine::Label> m_labelBuyName, m_labelCost;
    engine::Handle<engine::Sprite> m_spriteIcon;
    CorvaneEventListenerShopItemDataIntParam OnBuyItemEvent;
};

/// Sells the rumble's keys for gems or a video.
class UIBossRumbleBuyKey : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLEBUYKEY; }
    void SetEvent(CorvaneEventListenerShopItemDataIntParam buyItemEvent,
                  CorvaneEventListenerCheckGoods checkGoodsEvent);
    void SetInfo(std::shared_ptr<ChargeItemInfo> keyItem);

private:
    void OnLanguageChange() override;
    void OnFrame() override;
    void OnBuyKey(const rtDataShop* offer, int);
    void OnStartBuyKey(UIMessageBox* box);

    // Shared with the player's goods, so OnFrame shows a changed stock without another SetInfo.
    std::shared_ptr<ChargeItemInfo> m_KeyItemInfo;
    engine::Handle<engine::Label> m_labelCurHave, m_labelChargeTime;
    engine::Handle<UIBossRumbleBuyKeyItem> m_btn1Buy, m_btn5Buy, m_btnADS;
    CorvaneEventListenerShopItemDataIntParam OnBuyKeyEvent;
    CorvaneEventListenerCheckGoods OnCheckGoodsEvent;
};
