// The analytics file as the game finds it in its data folder, written by an earlier run or damaged since. An event
// is added to it, and a file past its size is cut to its newer half; either way the newest event ends it.

#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "online/analytics/AnalyticsService.h"
#include "support/FuzzInput.h"

namespace {

/// The input as it stands, and repeated until it is past the file's size, so that the cut is taken too.
void AddTo(const engine::Bytes& before) {
    const engine::Folder& folder = engine::TheWorld().DataFolder();
    folder.Write(LocalAnalytics::kFile, before);
    LocalAnalytics().CustomEvent("fuzz", engine::Value(engine::Value::Map{{"day", 3}}));
    const engine::Bytes after = folder.Read(LocalAnalytics::kFile).value_or("");
    const size_t lastLine = after.size() < 2 ? 0 : after.rfind('\n', after.size() - 2) + 1;
    fuzz::Expect(after.ends_with("}\n") && after.find(R"("fuzz")", lastLine) != after.npos,
                 "the newest event ends the file");
    fuzz::Expect(after.size() <= LocalAnalytics::kMostBytes + 1024, "the file keeps to its size");
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    const engine::Folder& folder = engine::TheWorld().DataFolder();
    folder.Remove(LocalAnalytics::kFile);
    LocalAnalytics analytics;
    analytics.CustomEvent("StageClear", engine::Value(engine::Value::Map{{"day", 12}, {"gold", 1.5e30}}));
    analytics.CustomEvent("GemUse", engine::Value(engine::Value::Map{{"type", "Revival"}, {"count", 20}}));
    return {folder.Read(LocalAnalytics::kFile).value_or("")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    const engine::Bytes bytes(input.Bytes());
    AddTo(bytes);
    if (bytes.empty()) return 0;
    engine::Bytes large;
    while (large.size() <= LocalAnalytics::kMostBytes) large += bytes;
    AddTo(large);
    return 0;
}
