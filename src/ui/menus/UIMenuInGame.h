/*
 * Declares the battle bar and its lockable tabs: the bar owns the tabs by value, passes set-up,
 * frame updates and clicks on to them, and remembers which type is open.
 */
#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "ui/menus/UIMenuBarButton.h"

namespace engine {
class Camera;
}

// MIT_None comes after the real tabs and means that nothing is open. A button also starts with it
// until its own type is set.
QUORVI_ENUM(MENU_INGAME_TYPE, MIT_Hero, MIT_Guardian, MIT_Item, MIT_Rebirth, MIT_None);

class UIMenuInGameButton : public UIMenuBarButton {
public:
    UIMenuInGameButton();
    void Describe(engine::Fields& fields);

    void Init();
    /// A locked button is half transparent and takes no touches.
    void SetLock(bool bLock);

    MENU_INGAME_TYPE m_eMenuType = MIT_None;

private:
    // Kept as well as applied, so that Init can put it into effect again.
    bool m_bLock = false;
};

/// The bottom bar of a battle.
class UIMenuInGame : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnClickMenu(MENU_INGAME_TYPE eType);
    void OnAllCloseMenu();
    void OnAlramIconActive(MENU_INGAME_TYPE eType, bool bActive);
    void OnLockMenu(MENU_INGAME_TYPE eType, bool bLock);
    MENU_INGAME_TYPE GetOpenMenuType() const { return m_OpenMenuType; }
    void OnLanguageChange() { SetLocalize(); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetLocalize();
    UIMenuInGameButton* FindButton(MENU_INGAME_TYPE eType);

    engine::Handle<engine::Camera> m_EffectCamera;
    std::vector<UIMenuInGameButton> m_MenuButton;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    // Written by OnClickMenu and OnAllCloseMenu, after the buttons have been told.
    MENU_INGAME_TYPE m_OpenMenuType = MIT_None;
};
