/*
 * Declares the campsite's bar and its buttons, which are found by their menu type and not by their
 * position.
 */
#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "ui/menus/UIMenuBarButton.h"

QUORVI_ENUM(MENU_CAMPSITE_TYPE, MCT_Guardian, MCT_Inventory, MCT_Campsite, MCT_Skill, MCT_Artifact);

class UIMenuCampsiteButton : public UIMenuBarButton {
public:
    UIMenuCampsiteButton();
    // Hides the base's protected, non-virtual Describe and makes it public.
    void Describe(engine::Fields& fields);

    // Compared with the type given to the bar; it decides which button lights up or gets a badge.
    MENU_CAMPSITE_TYPE m_eMenuType = MCT_Campsite;
};

/// The bottom bar of the campsite.
class UIMenuCampsite : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnClickMenu(MENU_CAMPSITE_TYPE eType);
    /// The current menu stays what it was.
    void OnAllCloseMenu();
    void OnMenuNewIcon(MENU_CAMPSITE_TYPE eType, bool bActive);
    MENU_CAMPSITE_TYPE GetCurMenuType() const { return m_eCurMenuType; }
    void OnLanguageChange() { SetLocalize(); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetLocalize();

    std::vector<UIMenuCampsiteButton> m_MenuButton;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    // Holds this value until the first OnClickMenu.
    MENU_CAMPSITE_TYPE m_eCurMenuType = MCT_Campsite;
};
