#pragma once

#include "ui/messages/MessageData.h"
#include "ui/popups/UIPopUp.h"

/// A queued message. Its buttons answer only once it is fully open, so its template needs an open animation.
class UIMessage : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    virtual void SetMessageData(const stMessageData& messageData);
    void Open() override;
    void Close() override;
    void OpenAnimationComplete() override;

    void OnOk() { Answer(m_MessageData.OnOKEvent); }
    void OnCancle() { Answer(m_MessageData.OnCancleEvent); }

protected:
    void OnFrame() override;

    stMessageData m_MessageData;
    engine::Handle<engine::Label> m_labelDescription;

private:
    void Answer(const CorvaneEventListenerUIMessageParam& listener);

    float m_fAutoCloseTime = 0;
    bool m_bOpenAniDone = false;
};

/// One text with an OK button.
class UIMessageString : public UIMessage {
public:
    UI_ID GetPopUIID() const override { return UI_MESSAGE_STRING; }
    void SetMessageData(const stMessageData& messageData) override;

    /// Shows or queues the text, in a scene that has a popup manager.
    static void Show(std::string strText, bool bAutoClose = false);
};
