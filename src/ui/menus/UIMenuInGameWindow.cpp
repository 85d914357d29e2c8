/*
 * Slides a window between its two resting heights. Open and Close start m_fader or jump, OnFrame
 * advances it, and Place copies its value to the node, so the fader holds the height that counts.
 */
#include "ui/menus/UIMenuInGameWindow.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/state/PlayerGameInfo.h"

namespace {

constexpr float kOpenY = 314, kClosedY = -314;

}  // namespace

void UIMenuInGameWindow::Describe(engine::Fields& fields) {
    fields.Add("m_labelLocalize", m_labelLocalize);
    fields.Operation("Close", &UIMenuInGameWindow::Close);
}

void UIMenuInGameWindow::OnCreated() {
    // Gives the fader its starting value too, so that the first Open slides up from -314.
    JumpTo(kClosedY);
    SetLocalize();
}

void UIMenuInGameWindow::Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
                              CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent) {
    m_getPlayerGameInfo = gameInfo;
    m_getPlayerUnitInfo = std::move(unitInfo);
    OnAlramEvent = std::move(alramEvent);
    OnCloseEvent = std::move(closeEvent);
}

void UIMenuInGameWindow::Open(bool bOpened) {
    if (bOpened) return JumpTo(kOpenY);
    // Starting from the current value lets a window that is still closing turn round where it is,
    // say at y 100, without a jump.
    m_fader.Start(m_fader.GetCurValue(), kOpenY, 0.3f, VelmorMath::easeOutQuart);
}

void UIMenuInGameWindow::Close(bool bOpened) {
    if (bOpened) return JumpTo(kClosedY);
    m_fader.Start(m_fader.GetCurValue(), kClosedY, 0.2f, VelmorMath::easeInQuart);
    // Raised as the slide begins, so the listener runs while the window is still on its way down.
    OnCloseEvent();
}

void UIMenuInGameWindow::OnLanguageChange() {
    SetLocalize();
    OnLanguageChangeWindow();
}

// A slide that is under way must stop, or it would carry the window back.
void UIMenuInGameWindow::JumpTo(float fY) {
    m_fader.ForceEnd();
    m_fader.SetCurValue(fY);
    Place();
}

void UIMenuInGameWindow::Place() {
    GetNode().SetLocalPosition({GetNode().LocalPosition().x, m_fader.GetCurValue(), 0});
}

void UIMenuInGameWindow::OnFrame() {
    // At rest the node is left alone. The frame that ends a slide still reaches Place, which sets
    // the final height.
    if (!m_fader.IsDoing()) return;
    m_fader.Update(engine::DeltaTime());
    Place();
}
