/*
 * Takes a popup from opening to close. Open shows the window and plays its animation, or completes
 * at once without an animator; Close plays the closing one, whose end event leads through
 * OnCloseAnimationComplete to CloseWindow and the OnClose listener. The flag m_bClosing ties the
 * steps together: Close sets it, Open clears it, and the end event counts only while it is set.
 * Init comes before Open, since it looks up the animator.
 */
#include "ui/popups/UIPopUp.h"

#include "engine/core/Log.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UIPopUp);

void UIPopUp::Describe(engine::Fields& fields) {
    fields.Add("m_PopupCamera", m_PopupCamera);
    fields.Add("m_PopupEffectCamera", m_PopupEffectCamera);
    fields.Add("m_labelLocalize", m_labelLocalize);
    fields.Operation("Close", &UIPopUp::Close);
    fields.Operation("OnOpenAnimationComplete", &UIPopUp::OnOpenAnimationComplete);
    fields.Operation("OnCloseAnimationComplete", &UIPopUp::OnCloseAnimationComplete);
}

void UIPopUp::OnFieldsSet() {
    if (!m_PopupCamera) m_PopupCamera = GetNode().GetBelow<engine::Camera>(engine::Search::IncludeHidden);
}

void UIPopUp::LocalizeLabels(std::initializer_list<std::string_view> keys) {
    RUITools::LocalizeLabels(m_labelLocalize, keys);
}

void UIPopUp::Init(CorvaneEventListenerPopUpUIParam eventClose) {
    m_trans = &GetNode();
    if (!OnClose) OnClose = std::move(eventClose);
    m_PopupAnimator = GetNode().Get<engine::Animator>();
}

void UIPopUp::Open() {
    m_bClosing = false;
    OpenSound();
    OpenWindow();
    if (!m_PopupAnimator) return OpenAnimationComplete();
    try {
        OpenAnimation();
    } catch (const std::exception& error) {
        engine::LogError("[PopupUI::OnOpen] - {0}", error.what());
    }
}

void UIPopUp::Close() {
    if (m_bClosing) return;
    CloseSound();
    // Set before the animation starts, because CloseAnimation may complete at once, and the
    // completion is ignored while this is false.
    m_bClosing = true;
    if (m_PopupAnimator) return CloseAnimation();
    OnCloseAnimationComplete();
}

// Sets the flag itself, as it can be called without Close; the listener runs last, after the base
// has done its part.
void UIPopUp::CloseWindow() {
    m_bClosing = true;
    UIBase::CloseWindow();
    OnClose(this);
}

void UIPopUp::OnCloseAnimationComplete() {
    // An end event that arrives after Open has cancelled the close is dropped here.
    if (!m_bClosing) return;
    CloseAnimationComplete();
    // The hook may have opened it again.
    if (m_bClosing) CloseWindow();
}

void UIPopUp::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (keyState == AKR_Back) Close();
}

void UIPopUp::OpenAnimation() {
    if (!m_PopupAnimator->Play("popup_open")) throw std::runtime_error("there is no state \"popup_open\"");
}

void UIPopUp::CloseAnimation() {
    // Waiting for an animation that never runs would leave it on the stack for good.
    if (!m_PopupAnimator->IsLive() || !m_PopupAnimator->Play("popup_close")) OnCloseAnimationComplete();
}

void UIPopUp::OpenSound() { PlayUISound("FX_menu"); }
void UIPopUp::CloseSound() { PlayUISound("FX_button_back_close"); }

// With depth 10, the popup camera gets 10 and the effect camera 11, and the answer is 11; without
// an effect camera it is 10.
int UIPopUp::SetPosAndDepth(const engine::Vec3& position, int depth) {
    GetNode().SetLocalPosition(position);
    if (m_PopupCamera) m_PopupCamera->m_depth = static_cast<float>(depth);
    if (m_PopupEffectCamera) m_PopupEffectCamera->m_depth = static_cast<float>(++depth);
    return depth;
}

int UIPopUp::GetDepth() const { return m_PopupCamera ? static_cast<int>(m_PopupCamera->m_depth) : 0; }
