#pragma once

#include <string>

#include "data/VersionInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class UIMessageBox;

/// Asks the content server for the current versions, stops a build that is too old, and downloads newer tables and
/// languages. Whatever else goes wrong is logged, and the game goes on with what it has.
class PatchManager : public engine::Tracked {
public:
    enum PATCH_STATUS {
        UNKNOWN,
        REQ_PATCH,
        RES_PATCH,
        PARSING_PATCH_DATA,
        COMPLETE_PATCH,
        ERROR_PATCH,
        DOWNLOAD_DATA,
        DOWNLOAD_LANGUAGE_DATA,
        DONE_PATCH
    };

    static std::string CORVANE_PATCH_URL();
    /// What the address of every table and language file begins with.
    static std::string CORVANE_DATA_PATCH_URL();

    engine::Routine RequestPatchData();
    /// Never ends when the build is too old: the player can then only go to the store.
    engine::Routine CheckAppVersion(const VersionInfo* buildDataVersion);
    /// The two above, for the running build.
    engine::Routine RequestAndCheckAppVersion();
    /// Downloads what is newer than both versions, and advances the first.
    engine::Routine LoadingPatchData(VersionInfo* dataVersion, const VersionInfo* buildDataVersion);

    void OnRecvPatchData(std::string_view strPatchData);
    void OnStoreDownLoad(UIMessageBox* box);

    const VersionInfo& getPatchData() const { return m_patchData; }
    PATCH_STATUS getPatchStatus() const { return m_patchStatus; }
    void setPatchStatus(PATCH_STATUS status) { m_patchStatus = status; }
    /// Of the running download, 0..1.
    float GetLoadingProcess() const { return m_fWWWLoadingProgress; }
    /// Whether the table file was downloaded in this run.
    bool GetPatchDataDownLoad() const { return m_bPatchDataDownload; }

private:
    /// Stores the server's file with that ending under `localName`, unless it cannot be read as what it should be.
    /// `error` is left empty when all went well.
    engine::Routine Download(std::string ending, std::string localName, bool bLanguage, std::string* error);
    engine::Routine DownloadTables(VersionInfo* dataVersion);
    engine::Routine DownloadLanguages(VersionInfo* dataVersion);

    PATCH_STATUS m_patchStatus = UNKNOWN;
    VersionInfo m_patchData;
    float m_fWWWLoadingProgress = 0;
    bool m_bPatchDataDownload = false;
};
