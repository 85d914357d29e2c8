// The preferences file in the data folder, and the values that the game reads out of it.

#include <fstream>

#include "data/VersionInfo.h"
#include "data/preferences/ClientPrefs.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "player/records/ProgressRecords.h"
#include "support/FuzzInput.h"

namespace {

constexpr std::string_view kFile = "preferences.json";

/// Keys as the game stores them, beside the one that it writes under its own name.
std::vector<std::string> GameKeys() {
    std::vector<std::string> keys = {"BonusReward", "TempDataVer"};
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
    preferences.SetText(keys[1], "1.2.3.4.5");
    preferences.SetInt(keys[2], 1);
    preferences.SetFloat(keys[3], 0.5f);
    preferences.SetText(keys[5], "2026-03-02T12:00:00+09:00");
    preferences.Save();
    return {folder.Read(kFile).value_or("")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    static const engine::TemporaryFolder folder;
    static const std::vector<std::string> keys = GameKeys();
    std::ofstream(folder.Root() + "/" + std::string(kFile), std::ios::binary | std::ios::trunc) << input.Bytes();

    // The file is written again whenever a value changes, and must read back as it was.
    if (const auto values = engine::ParseJson(input.Bytes())) {
        const auto again = engine::ParseJson(engine::WriteJson(*values));
        fuzz::Expect(again && *again == *values, "the values read back as they were written");
    }

    const engine::Preferences preferences(folder);
    for (const std::string& key : keys) {
        preferences.GetInt(key);
        preferences.GetFloat(key);
        engine::DateTime::ParseIso(preferences.GetText(key), engine::Duration::FromHours(9));
    }
    VersionInfo().ParsingData(preferences.GetText(keys[1]));

    // The rest bonus is written again at the next pause, and must read back the same.
    CRestBonusRewardInfo bonus;
    bonus.SetDecode(preferences.GetText(keys[0]));
    CRestBonusRewardInfo again;
    again.SetDecode(bonus.GetEncode());
    fuzz::Expect(again.GetEncode() == bonus.GetEncode(), "the rest bonus reads back as it was written");
    return 0;
}
