#pragma once

#include "online/cloud/UICloudDataList.h"
#include "ui/messages/UIMessageBox.h"

/// Shows the device's record beside the cloud copy, and reports which one the player keeps. It changes neither.
class UICloudData : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_CLOUDDATA; }
    void SetLocalize() override;
    void UpdateAndroidKey(AndroidKeyReult keyState) override;

    /// The listener is told true for the cloud copy, and has to close the screen itself.
    void SetEvent(CorvaneEventListenerBoolParam applyEvent) { OnApplyEvent = std::move(applyEvent); }
    void SetInfo(const GameData& clientData, const GameData& cloudData, UICloudDataSate cloudDataState, bool bShowExit);

    void OnClickUpload() { Choose(false); }
    void OnClickDownload() { Choose(true); }
    void OnClickApply();

private:
    void Choose(bool bRestore);
    void OnUseCloudData(UIMessageBox* box);

    engine::Handle<engine::Label> m_labelNoDataLeft, m_labelNoDataRight;
    engine::Handle<engine::Node> m_objUpload, m_objDownload, m_objExit, m_objCheckUpload, m_objCheckDownload;
    engine::Handle<UICloudDataList> m_CloudDataList;
    bool m_bRestore = false, m_bShowExit = true;
    CorvaneEventListenerBoolParam OnApplyEvent;
};
