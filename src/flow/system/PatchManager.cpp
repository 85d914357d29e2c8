/*
 * Brings the game's tables and texts up to the versions that the content server names.
 * RequestPatchData decodes these into m_patchData, which the version check and the downloads
 * compare against, so it has to run first. CheckAppVersion holds a build that is too old;
 * otherwise LoadingPatchData fetches what is newer and saves the versions reached. Failed requests
 * are logged, not thrown, and m_patchStatus shows the current step.
 */
#include "flow/system/PatchManager.h"

#include "data/CorvaneDataManager.h"
#include "data/server/ContentServer.h"
#include "data/text/LanguageCode.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/scene/World.h"
#include "ui/messages/UIMessageBox.h"

using CorvaneDataManager::ToLocalize;
using engine::Format;
using engine::TheWorld;

namespace {

/// An error page, half a file or garbage must never take the place of the built-in data.
bool IsReadable(std::string_view bytes, bool bLanguage) {
    // Bad data shows itself in two ways, a false result or a thrown DataError. Both come out as
    // false, while any other exception passes through.
    try {
        return rtDataMethod().LoadFromBinary(bytes, bLanguage);
    } catch (const engine::DataError&) {
        return false;
    }
}

void WarnOfFailedDownload(int version, const std::string& error) {
    engine::LogWarning("Patch TemplateData_{0}.bytes Fail ({1})", version, error);
}

}  // namespace

std::string PatchManager::CORVANE_PATCH_URL() { return ContentServer::Get().AddressOf("corvanePatchData_google.json"); }

std::string PatchManager::CORVANE_DATA_PATCH_URL() { return ContentServer::Get().AddressOf("TemplateData_"); }

engine::Routine PatchManager::RequestPatchData() {
    m_bPatchDataDownload = false;
    m_patchStatus = REQ_PATCH;
    const engine::HttpRequest request = TheWorld().GetHttp().Get(CORVANE_PATCH_URL());
    co_await engine::Finished(request);

    m_patchStatus = RES_PATCH;
    // On failure m_patchData keeps its former contents, and ERROR_PATCH is what tells the caller.
    if (request.Failed()) {
        m_patchStatus = ERROR_PATCH;
        engine::LogWarning("Patch Fail ({0})", request.Error());
    } else {
        OnRecvPatchData(request.Body());
    }
}

void PatchManager::OnRecvPatchData(std::string_view strPatchData) {
    m_patchStatus = PARSING_PATCH_DATA;
    m_patchData.JsonDecode(strPatchData);
    m_patchStatus = COMPLETE_PATCH;
}

engine::Routine PatchManager::CheckAppVersion(const VersionInfo* buildDataVersion) {
    // Both numbers must reach the server's: season 3 and store 10 against 3 and 11 holds the
    // build.
    if (buildDataVersion->season_version >= m_patchData.season_version &&
        buildDataVersion->store_version >= m_patchData.store_version)
        co_return;

    const std::string title = ToLocalize("$strKey_UI_Message_AppVersionUpdate_Name");
    const std::string text = ToLocalize("$strKey_UI_Message_AppVersionUpdate_Description");
    const CorvaneEventListenerUIMessageBoxParam toStore(this, &PatchManager::OnStoreDownLoad);
    if (UIMessageBox* box = UIMessageBox::Show(UI_MESSAGEBOX_YSE, title, text, title, toStore, toStore)) {
        box->SetExitActive(false);
        box->SetDisableAndroidKey(true);
    }
    // The condition can never hold, so a caller awaiting this routine goes no further; the
    // listener above is what ends the game.
    co_await engine::Until([] { return false; });
}

engine::Routine PatchManager::RequestAndCheckAppVersion() {
    co_await RequestPatchData();
    engine::LogInfo("check version : {0}", m_patchData.version_number);
    co_await CheckAppVersion(&CorvaneDataManager::g_buildDataVersion());
}

void PatchManager::OnStoreDownLoad(UIMessageBox* box) {
    box->Close();
    TheWorld().GetDevice().OpenLink(m_patchData.url_store);
    TheWorld().RequestQuit();
}

// Both pointers are read again after a download has suspended the routine, so they must stay valid
// until it ends.
engine::Routine PatchManager::LoadingPatchData(VersionInfo* dataVersion, const VersionInfo* buildDataVersion) {
    // With 5 stored, 7 built in and 8 on the server, 8 exceeds the larger and is downloaded; with
    // 7 on the server nothing is.
    if (m_patchData.tempate_version > std::max(dataVersion->tempate_version, buildDataVersion->tempate_version))
        co_await DownloadTables(dataVersion);
    if (m_patchData.language_version > std::max(dataVersion->language_version, buildDataVersion->language_version))
        co_await DownloadLanguages(dataVersion);

    // Only the text is stored, so after any failure the next start tries again.
    if (dataVersion->tempate_version == m_patchData.tempate_version &&
        dataVersion->language_version == m_patchData.language_version)
        dataVersion->version_number = m_patchData.version_number;
    CorvaneDataManager::SaveDataVersion();
    m_patchStatus = DONE_PATCH;
}

engine::Routine PatchManager::DownloadTables(VersionInfo* dataVersion) {
    m_patchStatus = DOWNLOAD_DATA;
    const int version = m_patchData.tempate_version;
    const std::string ending = Format("{0}.bytes", version);
    const std::string localName = Format(CorvaneDataManager::CORVANE_DATA_PATCH_LOCAL, version);
    std::string error;
    co_await Download(ending, localName, false, &error);
    if (!error.empty()) co_return WarnOfFailedDownload(version, error);

    // Set only once the file is stored; set earlier, a failed download would count as done and not
    // be tried again.
    dataVersion->tempate_version = version;
    engine::LogInfo("Data 다운로드 완료 {0}", localName);
    m_bPatchDataDownload = true;
}

engine::Routine PatchManager::DownloadLanguages(VersionInfo* dataVersion) {
    m_patchStatus = DOWNLOAD_LANGUAGE_DATA;
    const int version = m_patchData.language_version;
    bool bAllDone = true;
    for (const rtDataEnum::TABLE language : LanguageCode::m_arrayLanguage) {
        const std::string ending = Format("{0}_{1}.bytes", language, version);
        const std::string localName = Format(CorvaneDataManager::CORVANE_LANGUAGE_PATCH_LOCAL, language, version);
        std::string error;
        co_await Download(ending, localName, true, &error);
        if (error.empty()) {
            engine::LogInfo("언어 다운로드 완료 {0}", localName);
        } else {
            WarnOfFailedDownload(version, error);
            bAllDone = false;
        }
    }
    // One failed language holds the version back, so the next comparison fetches them all again.
    if (bAllDone) dataVersion->language_version = version;
}

// The strings are taken by value so that they live on while the routine is suspended. `error`
// points into the awaiting caller, which has to outlast this routine.
engine::Routine PatchManager::Download(std::string ending, std::string localName, bool bLanguage, std::string* error) {
    const engine::HttpRequest request = TheWorld().GetHttp().Get(CORVANE_DATA_PATCH_URL() + ending);
    while (!request.IsDone()) {
        m_fWWWLoadingProgress = request.Progress();
        co_await engine::NextFrame();
    }
    // The body is written only after it has proved readable, so a bad download leaves the file
    // stored under that name as it was.
    if (request.Failed()) {
        *error = request.Error();
    } else if (!IsReadable(request.Body(), bLanguage)) {
        *error = "the file is damaged";
    } else if (!TheWorld().DataFolder().Write(localName, request.Body())) {
        *error = "the file cannot be stored";
    }
}
