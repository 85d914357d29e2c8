// The content server's patch description: the versions that the title compares and the names that it downloads.

#include "BuildSettings.h"
#include "data/server/ContentServer.h"
#include "engine/core/Format.h"
#include "flow/system/PatchManager.h"
#include "support/FuzzInput.h"

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    return {ContentServer::Answer("corvanePatchData_google.json").body};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    PatchManager patch;
    patch.OnRecvPatchData(input.Bytes());
    const VersionInfo& version = patch.getPatchData();
    const std::string& store = version.url_store;
    fuzz::Expect(
        store == BuildSettings::kStoreAddress || store.starts_with("https://") || store.starts_with("market://"),
        "the store address is the build's own or safe to open");
    engine::Format("{0}.bytes", version.tempate_version);
    engine::Format("{0}_{1}.bytes", version.language_version, version.tempate_version);
    // The version is stored as its text when the download is done, and read from that at the next start.
    VersionInfo stored;
    if (stored.ParsingData(version.version_number)) {
        fuzz::Expect(stored.season_version == version.season_version && stored.store_version == version.store_version &&
                         stored.language_version == version.language_version &&
                         stored.tempate_version == version.tempate_version,
                     "the stored version reads back as the same versions");
    }
    return 0;
}
