/*
 * Keeps a row of tab buttons in step with the window that is open. A click or a closing walks the
 * whole of m_MenuButton, because the chosen tab has another size than the rest, and then records
 * the type in m_OpenMenuType. Badges and locks concern one tab, which FindButton looks up by its
 * type.
 */
#include "ui/menus/UIMenuInGame.h"

#include "engine/collision/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIMenuInGame);

namespace {

// With four tabs both arrangements add up to the same: one selected and three off give 240 + 3 *
// 160 = 720, and four normal ones give 4 * 180 = 720. Changing one of these numbers means changing
// the others.
constexpr MenuBarLayout kLayout{.selected = {240, 102}, .off = {160, 62}, .normal = {180, 72}};
constexpr float kEffectCameraDepth = 101;

}  // namespace

UIMenuInGameButton::UIMenuInGameButton() : UIMenuBarButton(kLayout) {}

void UIMenuInGameButton::Describe(engine::Fields& fields) {
    UIMenuBarButton::Describe(fields);
    fields.Add("m_tranAlramIcon", m_tranBadge);
    fields.Add("m_bLock", m_bLock);
    fields.Add("m_eMenuType", m_eMenuType);
}

void UIMenuInGameButton::Init() {
    UIMenuBarButton::Init();
    // Applies the stored m_bLock to the icon and the collider, which would otherwise not follow it
    // until the next SetLock.
    SetLock(m_bLock);
}

void UIMenuInGameButton::SetLock(bool bLock) {
    m_bLock = bLock;
    m_spriteIcon->SetAlpha(bLock ? 0.5f : 1);
    m_ColBox->SetEnabled(!bLock);
    // A locked tab is greyed as well, so that it does not look like the others.
    if (auto* button = m_ColBox->GetNode().Get<engine::Button>()) button->SetRefusal([bLock] { return bLock; });
}

void UIMenuInGame::Describe(engine::Fields& fields) {
    fields.Add("m_EffectCamera", m_EffectCamera);
    fields.Add("m_MenuButton", m_MenuButton);
    fields.Add("m_labelLocalize", m_labelLocalize);
}

void UIMenuInGame::OnCreated() {
    if (m_EffectCamera) m_EffectCamera->m_depth = kEffectCameraDepth;
    for (UIMenuInGameButton& button : m_MenuButton) button.Init();
    SetLocalize();
}

void UIMenuInGame::OnFrame() {
    for (UIMenuInGameButton& button : m_MenuButton) button.OnUpdate();
}

void UIMenuInGame::SetLocalize() {
    RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_HeroInfo_Name", "$strKey_UI_Guardian_Name",
                                               "$strKey_UI_Item_Name", "$strKey_UI_Rebirth_Name"});
}

// An eType that no button has turns them all off, and is still recorded as the open type.
void UIMenuInGame::OnClickMenu(MENU_INGAME_TYPE eType) {
    float fLeft = UIMenuBarButton::kLeftEdge;
    for (UIMenuInGameButton& button : m_MenuButton)
        button.m_eMenuType == eType ? button.OnClick(fLeft) : button.OnOff(fLeft);
    m_OpenMenuType = eType;
}

void UIMenuInGame::OnAllCloseMenu() {
    float fLeft = UIMenuBarButton::kLeftEdge;
    for (UIMenuInGameButton& button : m_MenuButton) button.OnNormal(fLeft);
    m_OpenMenuType = MIT_None;
}

// The first match wins. The pointer leads into m_MenuButton, so it must not be kept across a
// resize of that vector. The callers ignore a type that has no tab.
UIMenuInGameButton* UIMenuInGame::FindButton(MENU_INGAME_TYPE eType) {
    for (UIMenuInGameButton& button : m_MenuButton)
        if (button.m_eMenuType == eType) return &button;
    return nullptr;
}

void UIMenuInGame::OnAlramIconActive(MENU_INGAME_TYPE eType, bool bActive) {
    if (UIMenuInGameButton* button = FindButton(eType)) button->ShowBadge(bActive);
}

void UIMenuInGame::OnLockMenu(MENU_INGAME_TYPE eType, bool bLock) {
    if (UIMenuInGameButton* button = FindButton(eType)) button->SetLock(bLock);
}
