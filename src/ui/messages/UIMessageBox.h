#pragma once

#include "ui/popups/UIPopUp.h"

class UIMessageBox;
using CorvaneEventListenerUIMessageBoxParam = engine::Listener<void(UIMessageBox*)>;

/// A question with a yes and a no button. An answer that has a listener leaves the closing to that listener.
class UIMessageBox : public UIPopUp {
public:
    /// Opens the box of that id and fills it. None when the scene has no popup manager.
    static UIMessageBox* Show(UI_ID eUIID, std::string_view strTitleName, std::string_view strDescription,
                              std::string_view strOKLabel = {}, CorvaneEventListenerUIMessageBoxParam okEvent = {},
                              CorvaneEventListenerUIMessageBoxParam cancleEvent = {});

    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_MESSAGEBOX_YSENO; }
    void SetLocalize() override { LocalizeLabels({"$strKey_UI_YES", "$strKey_UI_NO"}); }
    /// The back key closes it, unless that is disabled, and gives no answer.
    void UpdateAndroidKey(AndroidKeyReult keyState) override;
    void OpenAnimation() override;
    void CloseSound() override;

    /// An empty `strOKLabel` is "Yes". It undoes the setters below, except `SetValue`.
    void SetInfo(std::string_view strTitleName, std::string_view strDescription, std::string_view strOKLabel = {},
                 CorvaneEventListenerUIMessageBoxParam okEvent = {},
                 CorvaneEventListenerUIMessageBoxParam cancleEvent = {});
    /// A number kept for the caller.
    void SetValue(int nValue) { m_nValue = nValue; }
    int GetValue() const { return m_nValue; }
    void SetExitActive(bool bActive) { RUITools::SetActive(m_objExit, bActive); }
    void SetDisableAndroidKey(bool bKey) { m_bDisableAndroidKey = bKey; }
    bool GetDisableAndroidKey() const { return m_bDisableAndroidKey; }
    /// The sound of closing after a yes.
    void SetYseSound(std::string strClose) { m_strCloseSound = std::move(strClose); }

    void OnOk();
    void OnCancle();

private:
    engine::Handle<engine::Label> m_labelTitleName, m_labelDecription;
    engine::Handle<engine::Node> m_objExit;
    std::string m_strCloseSound;
    int m_nValue = 0;
    bool m_bDisableAndroidKey = false, m_bYes = false, m_bNo = false;
    CorvaneEventListenerUIMessageBoxParam OnOKEvent, OnCancleEvent;
};

/// The box with one button.
class UIMessageBoxOK : public UIMessageBox {
public:
    UI_ID GetPopUIID() const override { return UI_MESSAGEBOX_YSE; }
    void SetLocalize() override { LocalizeLabels({"$strKey_UI_YES"}); }
};
