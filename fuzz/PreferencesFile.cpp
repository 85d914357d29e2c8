// The preferences file in the data folder, and the values that the game reads out of it.

#include <fstream>

#include "data/preferences/ClientPrefs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "player/records/ProgressRecords.h"
#include "support/FuzzInput.h"

namespace {

constexpr std::string_view kFile = "preferences.json";

/// Keys as the game stores them, beside the one that it writes under its own name.
std::vector<std::string> GameKeys() {
    std::vector<std::string> keys = {"BonusReward"};
    for (const char* key : {"CorvaneBGMSound", "CorvaneEffectSound", "CorvaneLocalNotification", "BossAutoSpawn"})
        keys.push_back(ClientPrefs::ConvertKey(key));
    return keys;
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    engine::TemporaryFolder folder;
    engine::Preferences preferences(folder);
    const std::vector<std::string> keys = GameKeys();
    preferences.SetText(keys[0], CRestBonusRewardInfo().GetEncode());
    preferences.SetInt(keys[1], 1);
    preferences.SetFloat(keys[2], 0.5f);
    preferences.SetText(keys[4], "2026-03-02T12:00:00+09:00");
    preferences.Save();
    return {folder.Read(kFile).value_or("")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    static const engine::TemporaryFolder folder;
    static const std::vector<std::string> keys = GameKeys();
    std::ofstream(folder.Root() + "/" + std::string(kFile), std::ios::binary | std::ios::trunc) << input.Bytes();

    const engine::Preferences preferences(folder);
    for (const std::string& key : keys) {
        preferences.GetInt(key);
        preferences.GetFloat(key);
        engine::DateTime::ParseIso(preferences.GetText(key), engine::Duration::FromHours(9));
    }
    CRestBonusRewardInfo bonus;
    bonus.SetDecode(preferences.GetText(keys[0]));
    return 0;
}
