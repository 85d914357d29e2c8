/*
 * Lets the player pick one of two records and passes the pick on once it is confirmed. SetInfo
 * shows the directions that the state allows and selects one in advance, the upload and download
 * buttons move the selection, and OnClickApply asks before OnUseCloudData tells the listener. The
 * selection lives in m_bRestore, true for the cloud copy.
 */
#include "online/cloud/UICloudData.h"

#include "data/CorvaneDataManager.h"
#include "ui/messages/UIMessage.h"

QUORVI_COMPONENT(UICloudData);

void UICloudData::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelNoDataLeft", m_labelNoDataLeft);
    fields.Add("m_labelNoDataRight", m_labelNoDataRight);
    fields.Add("m_objUpload", m_objUpload);
    fields.Add("m_objDownload", m_objDownload);
    fields.Add("m_objExit", m_objExit);
    fields.Add("m_objCheckUpload", m_objCheckUpload);
    fields.Add("m_objCheckDownload", m_objCheckDownload);
    fields.Add("m_CloudDataList", m_CloudDataList);
    fields.Operation("OnClickUpload", &UICloudData::OnClickUpload);
    fields.Operation("OnClickDownload", &UICloudData::OnClickDownload);
    fields.Operation("OnClickApply", &UICloudData::OnClickApply);
}

void UICloudData::SetLocalize() {
    LocalizeLabels({"$strKey_UI_CloudData_Name", "$strKey_UI_CloudData_ClientData_Name",
                    "$strKey_UI_CloudData_CloudData_Name", "$strKey_UI_CloudData_Upload_Name",
                    "$strKey_UI_CloudData_Download_Name", "$strKey_UI_CloudData_Description", "$strKey_UI_Apply",
                    "$strKey_UI_CloudData_NoRecord", "$strKey_UI_CloudData_NoRecord"});
}

// Without an exit the key is swallowed, so a choice that must be answered cannot be dismissed with
// it.
void UICloudData::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (m_bShowExit) UIPopUp::UpdateAndroidKey(keyState);
}

void UICloudData::SetInfo(const GameData& clientData, const GameData& cloudData, UICloudDataSate cloudDataState,
                          bool bShowExit) {
    const bool bUpload = OffersUpload(cloudDataState), bDownload = OffersDownload(cloudDataState);
    RUITools::SetActive(m_objUpload, bUpload);
    RUITools::SetActive(m_labelNoDataLeft, !bUpload);
    RUITools::SetActive(m_objDownload, bDownload);
    RUITools::SetActive(m_labelNoDataRight, !bDownload);
    // Download is selected in advance when upload is not offered, and also for CDS_Select, where
    // both are. CDS_ALL and CDS_Upload start on upload. For CDS_Error_ID, bUpload is false, so the
    // left side shows its no-data label and the selection is true.
    Choose(!bUpload || cloudDataState == CDS_Select);
    m_bShowExit = bShowExit;
    RUITools::SetActive(m_objExit, bShowExit);

    if (cloudDataState == CDS_Error_ID)
        UIMessageString::Show(CorvaneDataManager::ToLocalize("$strKey_UI_CloudData_CloudDataID_Error_Description"));
    if (cloudDataState == CDS_Select)
        UIMessageString::Show(CorvaneDataManager::ToLocalize("$strKey_UI_CloudData_ExistData_Error_Description"));
    m_CloudDataList->SetInfo(clientData, cloudData, cloudDataState);
}

// Sets the flag and both marks together, so that exactly one mark is lit and it agrees with what
// OnClickApply will ask.
void UICloudData::Choose(bool bRestore) {
    m_bRestore = bRestore;
    RUITools::SetActive(m_objCheckUpload, !bRestore);
    RUITools::SetActive(m_objCheckDownload, bRestore);
}

void UICloudData::OnClickApply() {
    const char* strQuestion = m_bRestore ? "$strKey_UI_CloudData_Download_Use" : "$strKey_UI_CloudData_Upload_Use";
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, CorvaneDataManager::ToLocalize("$strKey_UI_Information"),
                       CorvaneDataManager::ToLocalize(strQuestion), {}, {this, &UICloudData::OnUseCloudData});
}

// The question is closed but this screen is not: the listener may still fail, and the player then
// finds the choice as it was.
void UICloudData::OnUseCloudData(UIMessageBox* box) {
    if (box) box->Close();
    OnApplyEvent(m_bRestore);
}
