/*
 * Asks a yes or no question in a popup that can be filled again for the next one. Show opens the
 * box and then calls SetInfo, which clears what the last question left behind. An answer is noted
 * first and then goes to its listener, or closes the box if there is none.
 */
#include "ui/messages/UIMessageBox.h"

#include "ui/UISound.h"
#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIMessageBox);
QUORVI_COMPONENT(UIMessageBoxOK);

UIMessageBox* UIMessageBox::Show(UI_ID eUIID, std::string_view strTitleName, std::string_view strDescription,
                                 std::string_view strOKLabel, CorvaneEventListenerUIMessageBoxParam okEvent,
                                 CorvaneEventListenerUIMessageBoxParam cancleEvent) {
    PopUpManager* manager = PopUpManager::Instance();
    auto* box = manager ? manager->OpenPopUpUI<UIMessageBox>(eUIID) : nullptr;
    // Settings such as SetYseSound belong after Show, on the box it returns, because SetInfo
    // resets them. That pointer can be null.
    if (box) box->SetInfo(strTitleName, strDescription, strOKLabel, std::move(okEvent), std::move(cancleEvent));
    return box;
}

void UIMessageBox::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelTitleName", m_labelTitleName);
    fields.Add("m_labelDecription", m_labelDecription);
    fields.Add("m_objExit", m_objExit);
    fields.Operation("OnOk", &UIMessageBox::OnOk);
    fields.Operation("OnCancle", &UIMessageBox::OnCancle);
}

void UIMessageBox::SetInfo(std::string_view strTitleName, std::string_view strDescription, std::string_view strOKLabel,
                           CorvaneEventListenerUIMessageBoxParam okEvent,
                           CorvaneEventListenerUIMessageBoxParam cancleEvent) {
    m_bDisableAndroidKey = m_bYes = m_bNo = false;
    m_strCloseSound.clear();
    RUITools::SetLabelText(m_labelTitleName, strTitleName);
    RUITools::SetLabelText(m_labelDecription, strDescription);
    // Has to come before the caller's label, or the standard text would overwrite it. Label 0 is
    // the yes button.
    SetLocalize();
    if (!strOKLabel.empty() && !m_labelLocalize.empty()) RUITools::SetLabelText(m_labelLocalize[0], strOKLabel);
    OnOKEvent = std::move(okEvent);
    OnCancleEvent = std::move(cancleEvent);
    SetExitActive(true);
}

void UIMessageBox::OnOk() {
    // Noted before the listener runs, since the listener may close the box at once and CloseSound
    // looks at it.
    m_bYes = true;
    if (OnOKEvent) return OnOKEvent(this);
    Close();
}

void UIMessageBox::OnCancle() {
    m_bNo = true;
    if (OnCancleEvent) return OnCancleEvent(this);
    Close();
}

void UIMessageBox::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (!m_bDisableAndroidKey) UIPopUp::UpdateAndroidKey(keyState);
}

// From the first frame, so that a second question is seen to be a new one.
void UIMessageBox::OpenAnimation() {
    // The base's opening is used when this animation could not be played.
    if (!m_PopupAnimator->Play("popup_open", 0)) UIPopUp::OpenAnimation();
}

void UIMessageBox::CloseSound() {
    // The special sound needs both a yes and a name. A no, or a closing without an answer, gets
    // the usual one.
    if (m_bYes && !m_strCloseSound.empty()) return PlayUISound(m_strCloseSound);
    UIPopUp::CloseSound();
}
