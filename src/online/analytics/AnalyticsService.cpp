#include "online/analytics/AnalyticsService.h"

#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"

void LocalAnalytics::CustomEvent(std::string_view strName, const engine::Value& values) {
    engine::World& world = engine::TheWorld();
    const engine::Folder& folder = world.DataFolder();
    const engine::Value event(
        engine::Value::Map{{"time", world.GetClock().UtcNow().ToIso()}, {"event", strName}, {"values", values}});

    std::ofstream file(*folder.Locate(kFile), std::ios::app | std::ios::binary);
    file << engine::WriteJson(event) << std::endl;
    if (file.tellp() <= static_cast<std::streamoff>(kMostBytes)) return;
    file.close();
    const engine::Bytes lines = folder.Read(kFile).value_or("");
    folder.Write(kFile, lines.substr(lines.find('\n', lines.size() - kMostBytes / 2) + 1));
}
