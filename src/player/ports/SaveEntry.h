#pragma once

#include <memory>
#include <optional>
#include <string>

#include "player/PlayerTypes.h"

/// Where the record is read and written. The game system builds on it, and hears through it of the player state.
class SaveEntry {
public:
    static SaveEntry& Get();
    virtual ~SaveEntry() = default;

    /// Called by every `PlayerGameInfo::Init` that does its work, once the record is held.
    virtual void Init(PlayerGameInfo*) {}

    /// The save file, else the fallback file, else a new game. A save file that cannot be read is first set aside;
    /// when even that fails, it is kept where it is, and nothing is saved over it while the program runs.
    virtual std::unique_ptr<GameData> LoadPlayerGameInfo();
    /// Stamps the record with the local time and the build's version. When the write fails the old file stays, and
    /// the answer is false.
    virtual bool SavePlayerGameInfo(GameData& saveData);
    /// Where the last load set an unreadable save aside, once: the player is told of it once.
    std::optional<std::string> TakeSetAsideSave();
    /// Where an unreadable save lies that could not be set aside either; empty unless so. The record held meanwhile
    /// is a new game standing in for it, which is neither saved nor the player's to send anywhere.
    const std::string& GetUnmovableSave() const { return m_strUnmovableSave; }
    /// The same, once: the player is told of it once.
    std::optional<std::string> TakeUnmovableSave();

    /// The rest-bonus stamp has a copy of its own, which a pause can write without writing the whole record.
    virtual void LoadRestBonusRewardInfo(CRestBonusRewardInfo& rewardInfo);
    virtual void SaveRestBonusRewardInfo(const CRestBonusRewardInfo& rewardInfo);

private:
    std::string m_strSetAsideSave, m_strUnmovableSave;
    bool m_bToldOfUnmovableSave = false;
};
