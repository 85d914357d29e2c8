/*
 * Runs a message from its opening to its answer or its automatic closing. Opening locks the
 * buttons until OpenAnimationComplete, after which Answer either calls the listener or closes the
 * message.
 */
#include "ui/messages/UIMessage.h"

#include "engine/scene/World.h"
#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIMessage);
QUORVI_COMPONENT(UIMessageString);

namespace {

constexpr float kAutoCloseSeconds = 2;

}  // namespace

void UIMessage::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Operation("OnOk", &UIMessage::OnOk);
    fields.Operation("OnCancle", &UIMessage::OnCancle);
}

void UIMessage::SetMessageData(const stMessageData& messageData) {
    m_MessageData = messageData;
    m_fAutoCloseTime = 0;
}

void UIMessage::Open() {
    m_bOpenAniDone = false;
    m_fAutoCloseTime = 0;
    UIPopUp::Open();
}

void UIMessage::Close() {
    UIPopUp::Close();
    // Without this OnFrame would find the time still over the limit and call Close again on the
    // next frame.
    m_fAutoCloseTime = 0;
}

void UIMessage::OpenAnimationComplete() {
    m_bOpenAniDone = true;
    // Restarts the count, so the two seconds run from when the message is fully open, provided
    // that opening takes less than that.
    m_fAutoCloseTime = 0;
}

void UIMessage::OnFrame() {
    if (!m_MessageData.m_bAutoClose) return;
    m_fAutoCloseTime += engine::UnscaledDeltaTime();
    if (m_fAutoCloseTime >= kAutoCloseSeconds) Close();
}

void UIMessage::Answer(const CorvaneEventListenerUIMessageParam& listener) {
    // Presses during the opening are dropped, not remembered.
    if (!m_bOpenAniDone) return;
    if (listener) return listener(this);
    Close();
}

void UIMessageString::SetMessageData(const stMessageData& messageData) {
    UIMessage::SetMessageData(messageData);
    RUITools::SetLabelText(m_labelDescription, messageData.m_strMessage);
}

void UIMessageString::Show(std::string strText, bool bAutoClose) {
    // Without a manager the text is dropped.
    if (PopUpManager* manager = PopUpManager::Instance())
        manager->OpenMessageBox(MessageData::CreateMessageStringData(std::move(strText), bAutoClose));
}
