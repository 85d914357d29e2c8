#include "player/ports/SaveEntry.h"

#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "player/records/GameData.h"

using engine::TheWorld;

namespace {

constexpr std::string_view kRestBonusPreference = "BonusReward";

std::unique_ptr<GameData> NewGame() {
    auto record = std::make_unique<GameData>();
    record->Init();
    return record;
}

/// A file that is not there is the usual case, and not worth a warning.
bool ReadFile(std::string_view name, SerializerJson& record) {
    const engine::Folder& folder = TheWorld().DataFolder();
    return folder.Exists(name) && SerializerLib::LoadToBinaryJson(folder, name, record);
}

}  // namespace

SaveEntry& SaveEntry::Get() { return TheWorld().Get<SaveEntry>(); }

std::unique_ptr<GameData> SaveEntry::LoadPlayerGameInfo() {
    for (const char* name : {GlobalFuntion::strGameDataName, GlobalFuntion::strGameDataJsonName}) {
        // A failed read leaves the record half filled, so each attempt has its own.
        auto record = NewGame();
        if (!ReadFile(name, *record)) continue;
        LoadRestBonusRewardInfo(record->m_RestBonusRewardInfo);
        return record;
    }
    return NewGame();
}

bool SaveEntry::SavePlayerGameInfo(GameData& saveData) {
    saveData.m_SaveTime = TheWorld().GetClock().LocalNow();
    saveData.m_strSaveVersion = CorvaneDataManager::g_buildDataVersion().version_number;
    return SerializerLib::SaveToBinaryJson(TheWorld().DataFolder(), GlobalFuntion::strGameDataName, saveData);
}

void SaveEntry::LoadRestBonusRewardInfo(CRestBonusRewardInfo& rewardInfo) {
    if (const std::string text = TheWorld().GetPreferences().GetText(kRestBonusPreference); !text.empty()) {
        rewardInfo.SetDecode(text);
    } else if (CRestBonusRewardInfo read = rewardInfo; ReadFile(GlobalFuntion::strRestBonusRewardName, read)) {
        rewardInfo = read;
    }
}

void SaveEntry::SaveRestBonusRewardInfo(const CRestBonusRewardInfo& rewardInfo) {
    // Written at once: this runs while the game is being paused or ended.
    TheWorld().GetPreferences().SetText(kRestBonusPreference, rewardInfo.GetEncode());
    TheWorld().GetPreferences().Save();
}
