#include "online/analytics/AnalyticsService.h"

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
    const engine::Bytes lines = folder.Read(kFile).value_or("");
    folder.Write(kFile, lines.substr(lines.find('\n', lines.size() - kMostBytes / 2) + 1));
}
