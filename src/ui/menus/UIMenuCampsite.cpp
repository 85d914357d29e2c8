/*
 * Runs the campsite's bottom bar. Choosing a menu widens its button and narrows the others, and
 * closing all menus returns them to the normal look. Both pass one running left edge through
 * m_MenuButton, so the order of that vector is the order from left to right.
 */
#include "ui/menus/UIMenuCampsite.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIMenuCampsite);

namespace {

// With five buttons both states fill the same 720 units: 184 + 4 * 134 and 5 * 144.
constexpr MenuBarLayout kLayout{.selected = {184, 67}, .off = {134, 50}, .normal = {144, 50}};

}  // namespace

UIMenuCampsiteButton::UIMenuCampsiteButton() : UIMenuBarButton(kLayout) {}

void UIMenuCampsiteButton::Describe(engine::Fields& fields) {
    UIMenuBarButton::Describe(fields);
    // The base class holds the badge but does not describe it, so it is added here under this
    // bar's field name.
    fields.Add("m_tranNewIcon", m_tranBadge);
    fields.Add("m_eMenuType", m_eMenuType);
}

void UIMenuCampsite::Describe(engine::Fields& fields) {
    fields.Add("m_MenuButton", m_MenuButton);
    fields.Add("m_labelLocalize", m_labelLocalize);
}

void UIMenuCampsite::OnCreated() {
    for (UIMenuCampsiteButton& button : m_MenuButton) {
        // Takes the starting values for the faders, so it must come before the first OnFrame.
        button.Init();
        button.ShowBadge(false);
    }
    SetLocalize();
}

void UIMenuCampsite::OnFrame() {
    for (UIMenuCampsiteButton& button : m_MenuButton) button.OnUpdate();
}

void UIMenuCampsite::SetLocalize() {
    RUITools::LocalizeLabels(m_labelLocalize,
                             {"$strKey_UI_Guardian_Name", "$strKey_UI_Inventory_Name", "$strKey_UI_Bar_Name",
                              "$strKey_UI_Skill_Name", "$strKey_UI_Atrifact_Name"});
}

void UIMenuCampsite::OnClickMenu(MENU_CAMPSITE_TYPE eType) {
    m_eCurMenuType = eType;
    float fLeft = UIMenuBarButton::kLeftEdge;
    for (UIMenuCampsiteButton& button : m_MenuButton)
        button.m_eMenuType == eType ? button.OnClick(fLeft) : button.OnOff(fLeft);
}

void UIMenuCampsite::OnAllCloseMenu() {
    float fLeft = UIMenuBarButton::kLeftEdge;
    for (UIMenuCampsiteButton& button : m_MenuButton) button.OnNormal(fLeft);
}

void UIMenuCampsite::OnMenuNewIcon(MENU_CAMPSITE_TYPE eType, bool bActive) {
    // The badge does not depend on the selection, so it may change while any menu is open.
    for (UIMenuCampsiteButton& button : m_MenuButton)
        if (button.m_eMenuType == eType) button.ShowBadge(bActive);
}
