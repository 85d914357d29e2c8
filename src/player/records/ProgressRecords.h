#pragma once

#include <string>
#include <string_view>

#include "player/records/ItemRecords.h"

struct stStageClear {
    void JsonFields(JsonCoder& json);

    int m_nStageIndex = 0;
    uint8_t m_byStarCount = 0;
};

class CStageClearInfo : public SerializerJson {
public:
    /// The latest result replaces an earlier one, even a better.
    void SetAdventureStageClearInfo(int nStageIndex, uint8_t byStarCount);
    void JsonFields(JsonCoder& json) override;

    std::vector<stStageClear> m_listAdventureStageClear;
};

class CAttendanceInfo : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    /// Midnight, UTC, of the day of the last reward. The next is due a day later.
    engine::DateTime m_NextRewardDate;
    int m_nRewardLastDay = 0;
    /// What the boxes gave, each with its day in `m_CUID`.
    ItemRecordList m_listRewarded;
};

/// The stamp from which the reward for time away is computed.
class CRestBonusRewardInfo : public SerializerJson {
public:
    void SetLastPlayInfo(int nStageLevel, engine::DateTime dateCurUtcTime);
    /// The form kept in the preferences: "2026-03-02T12:00:00Z_12_True".
    std::string GetEncode() const;
    /// A text without a date and two '_' changes nothing.
    void SetDecode(std::string_view str);
    void JsonFields(JsonCoder& json) override;

    engine::DateTime m_LastPlayDateTime;
    /// The survival day at that time.
    int m_nStageLevel = 0;
    bool m_bActive = false;
};

class CGoldDungeon : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    int m_nMonsterKillCount = 0;
    int m_nOpenPoint = 0;
};

class CFirstTutorialInfo : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    FirstTutorialPhase m_ePhase = FTP_Training;
    bool m_bDone = false;
};

class CSecretRewardInfo : public SerializerJson {
public:
    bool IsRewarded(int nIndex) const { return nIndex == m_nSecretRewardedIndex; }
    void JsonFields(JsonCoder& json) override;

    int m_nSecretRewardedIndex = 0;
    int m_nSecretRewardedCount = 0;
};

/// The player's part in one league.
class CLeagueData : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    std::string m_strLeagueID;
    int m_nLeagueScore = 0;
    bool m_bJoinLeague = false;
    /// The league has ended.
    bool m_bDone = false;
};
