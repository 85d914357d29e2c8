#include "online/analytics/AnalyticsService.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"

void LocalAnalytics::CustomEvent(std::string_view strName, const engine::Value& values) {
    engine::World& world = engine::TheWorld();
    const engine::Folder& folder = world.DataFolder();
    const engine::Value event(
        engine::Value::Map{{"time", world.GetClock().UtcNow().ToIso()}, {"event", strName}, {"values", values}});

    const std::optional<uint64_t> size = folder.Append(kFile, engine::WriteJson(event) + '\n');
    if (!size || *size <= kMostBytes) return;
    // The older half goes, by whole lines; a file damaged so that it has none there keeps only the newest.
    const engine::Bytes lines = folder.Read(kFile).value_or("");
    const size_t newest = lines.size() < 2 ? 0 : lines.rfind('\n', lines.size() - 2) + 1;
    const size_t halfway = lines.find('\n', lines.size() - kMostBytes / 2);
    folder.Write(kFile, lines.substr(halfway == lines.npos ? newest : std::min(halfway + 1, newest)));
}
