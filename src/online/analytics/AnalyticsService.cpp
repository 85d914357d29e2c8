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

    const std::string line = engine::WriteJson(event) + '\n';
    const std::optional<uint64_t> size = folder.Append(kFile, line);
    if (size && *size <= kMostBytes) return;
    // The older half goes, by whole lines; a file damaged so that it has none there keeps only the newest. What
    // cannot be added to or read, such as a pipe or a file too large to read, is replaced by the newest alone.
    const std::optional<engine::Bytes> read = size ? folder.Read(kFile) : std::nullopt;
    if (!read) {
        folder.Write(kFile, line);
        return;
    }
    const engine::Bytes& lines = *read;
    const size_t newest = lines.size() < 2 ? 0 : lines.rfind('\n', lines.size() - 2) + 1;
    const size_t halfway = lines.find('\n', lines.size() - kMostBytes / 2);
    folder.Write(kFile, lines.substr(halfway == lines.npos ? newest : std::min(halfway + 1, newest)));
}
