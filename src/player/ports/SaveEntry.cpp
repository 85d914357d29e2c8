#include "player/ports/SaveEntry.h"

#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "data/serializers/SerializerLib.h"
#include "engine/core/Log.h"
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

/// A file that is not there is told in the log, as of any record file, first start or not.
SerializerLib::FileLoad ReadFile(std::string_view name, SerializerJson& record) {
    return SerializerLib::LoadRecordFile(TheWorld().DataFolder(), name, record);
}

bool IsRead(const SerializerLib::FileLoad& load) { return load.outcome == SerializerLib::FileLoad::Outcome::Loaded; }

}  // namespace

SaveEntry& SaveEntry::Get() { return TheWorld().Get<SaveEntry>(); }

std::unique_ptr<GameData> SaveEntry::LoadPlayerGameInfo() {
    using Outcome = SerializerLib::FileLoad::Outcome;
    const engine::Folder& folder = TheWorld().DataFolder();
    // No other copy of the game writes in the folder that this one holds locked.
    folder.RemoveAllUnfinishedWrites();
    for (const char* name : {GlobalFuntion::strGameDataName, GlobalFuntion::strGameDataJsonName}) {
        // A failed read leaves the record half filled, so each attempt has its own.
        auto record = NewGame();
        const SerializerLib::FileLoad load = ReadFile(name, *record);
        if (std::string_view(name) == GlobalFuntion::strGameDataName) {
            if (load.outcome == Outcome::SetAside) m_strSetAsideSave = folder.Locate(load.keptAs).value_or(load.keptAs);
            if (load.outcome == Outcome::Stuck) m_strUnmovableSave = folder.Locate(name).value_or(name);
        }
        if (load.outcome == Outcome::Missing) continue;
        // A save that is there but cannot be read ends the search all the same: the game starts anew over it, and the
        // older file is only for a save that is not there at all.
        if (IsRead(load)) {
            engine::LogInfo("[Save] Loaded {0}, digest {1}", name, load.digest);
        } else {
            record = NewGame();
        }
        LoadRestBonusRewardInfo(record->m_RestBonusRewardInfo);
        return record;
    }
    return NewGame();
}

std::optional<std::string> SaveEntry::TakeSetAsideSave() {
    if (m_strSetAsideSave.empty()) return std::nullopt;
    return std::exchange(m_strSetAsideSave, {});
}

std::optional<std::string> SaveEntry::TakeUnmovableSave() {
    if (m_strUnmovableSave.empty() || std::exchange(m_bToldOfUnmovableSave, true)) return std::nullopt;
    return m_strUnmovableSave;
}

bool SaveEntry::SavePlayerGameInfo(GameData& saveData) {
    if (!m_strUnmovableSave.empty()) {
        engine::LogError("{0} is not saved: the unreadable one in its place could not be set aside.",
                         GlobalFuntion::strGameDataName);
        return false;
    }
    saveData.m_SaveTime = TheWorld().GetClock().LocalNow();
    saveData.m_strSaveVersion = CorvaneDataManager::g_buildDataVersion().version_number;
    return SerializerLib::SaveToBinaryJson(TheWorld().DataFolder(), GlobalFuntion::strGameDataName, saveData);
}

void SaveEntry::LoadRestBonusRewardInfo(CRestBonusRewardInfo& rewardInfo) {
    if (const std::string text = TheWorld().GetPreferences().GetText(kRestBonusPreference); !text.empty()) {
        rewardInfo.SetDecode(text);
    } else if (CRestBonusRewardInfo read = rewardInfo; IsRead(ReadFile(GlobalFuntion::strRestBonusRewardName, read))) {
        rewardInfo = read;
    }
}

void SaveEntry::SaveRestBonusRewardInfo(const CRestBonusRewardInfo& rewardInfo) {
    // Written at once: this runs while the game is being paused or ended.
    TheWorld().GetPreferences().SetText(kRestBonusPreference, rewardInfo.GetEncode());
    TheWorld().GetPreferences().Save();
}
