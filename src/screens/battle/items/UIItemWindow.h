/*
 * Declares the window's three rows and the calls that fill, open and refresh them.
 */
#pragma once

#include <array>
#include <memory>

#include "screens/battle/BattleScreenListeners.h"
#include "ui/menus/UIMenuInGameWindow.h"

class PlayerGameInfo;
class PlayerUnitInfo;
class UIItemBuy;
class UIItemBuyHolyBullet;
class UIItemBuyPotion;
class UIItemGoldExchange;

/// The window that sells the battle's items.
class UIItemWindow : public UIMenuInGameWindow {
public:
    void Describe(engine::Fields& fields) override;

    MENU_INGAME_TYPE GetMenuType() const override { return MIT_Item; }
    void Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
              CorvaneEventListeneItemBuyCountParam itemBuyEvent, CorvaneEventListeneGoldExchangeParam goldExchangeEvent,
              CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent);
    void Open(bool bOpened) override;

    // Init, Open and the frame update use the rows without a null check, so the template has to
    // bind all three.
    engine::Handle<UIItemGoldExchange> m_UIItemGoldExchange;
    engine::Handle<UIItemBuyPotion> m_UIItemBuyPotion;
    engine::Handle<UIItemBuyHolyBullet> m_UIItemBuyHolyBullet;

private:
    using UIMenuInGameWindow::Init;
    void OnFrame() override;
    void SetLocalize() override;
    void OnLanguageChangeWindow() override;
    // Borrowed pointers in a fixed order, built anew on each call; a further row needs the array
    // size raised here and in the definition.
    std::array<UIItemBuy*, 3> Rows() const;
};
