/*
 * Declares a menu window that is used in a fixed order: Init hands over the player's data and the
 * listeners, SetInfo makes and fills the rows, and the other calls work on those rows.
 */
#pragma once

#include <memory>
#include <vector>

#include "screens/battle/BattleScreenListeners.h"
#include "ui/menus/UIMenuInGameWindow.h"

class PlayerGameInfo;
class PlayerUnitInfo;
class UIEnchant;

/// The window in which the hero's stats are raised for gold.
class UIHeroInfoWindow : public UIMenuInGameWindow {
public:
    void Describe(engine::Fields& fields) override;

    MENU_INGAME_TYPE GetMenuType() const override { return MIT_Hero; }
    void Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
              CorvaneEventListenerMainAbilityTypeDoubleParam enchantEvent,
              CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent);
    void SetInfo(GAME_MODE_TYPE eGameModeType) override;
    // Call it after a change of level or stat; OnFrame checks prices but does not fetch new ones.
    void UpdateEnchant();
    // Each row calls this through its listener; true means that the purchase was made.
    bool OnEnchantStart(UIEnchant* select);
    bool IsDefenceEnchantReady() const;
    /// None before the rows are made.
    UIEnchant* GetUIEnchant(MainAbilityType eType) const;

private:
    using UIMenuInGameWindow::Init;
    void OnFrame() override;
    void SetLocalize() override;
    void OnLanguageChangeWindow() override;
    void CreateEnchantItem();
    bool IsAffordable(const UIEnchant& row) const;

    engine::Handle<engine::Node> m_tranEnchantList;
    // Empty until the first SetInfo.
    std::vector<engine::Handle<UIEnchant>> m_listEnchant;
    CorvaneEventListenerMainAbilityTypeDoubleParam OnEnchantEvent;
};
