#pragma once

#include "player/records/HeroRecords.h"
#include "player/records/ProgressRecords.h"
#include "player/records/QuestRecords.h"
#include "player/records/ShopRecords.h"

/// A time before any play, from which every wait has run out.
inline engine::DateTime LongAgo(engine::DateKind kind = engine::DateKind::Unspecified) {
    return {2016, 1, 1, 0, 0, 0, kind};
}

/// All of the player's saved progress.
class GameData : public SerializerJson {
public:
    /// Fills a newly made record with a new game. A save is read over that.
    void Init();
    /// Gives a record to each currency that has none, as in a new game or after the tables gained one.
    void AddMissingGoods();
    /// Owned, and worn by both heroes. An index without an equipment row adds nothing.
    void CreateStartEquipItem(int nIndex);
    /// The equipment rows that the tuning table starts the hero with; 0 stands for none.
    static std::vector<int> StartEquipIndexes();
    /// A record that names what the tables do not have, such as a hero without a row or a day before the first, is
    /// refused as a damaged one is: no game could be played on it.
    void JsonFields(JsonCoder& json) override;

    bool m_bForOneStroe = false;
    float m_fDataVersion = 3;
    std::string m_strCreateUIDVersion;
    /// The build that wrote the save, and the local time at which it did.
    std::string m_strSaveVersion;
    engine::DateTime m_SaveTime;
    engine::DateTime m_GameInstallDate;
    std::string m_GameInstallVersion;
    std::string m_strUniqueID = "guest";
    /// Of the running device; not saved.
    std::string m_DeviceUniqueID;
    uint8_t m_byTitleValue = 0;
    int m_nInventorySlotCount = 0;
    uint8_t m_byPotionIndex = 0;
    double m_dAccrueGold = 0;
    int m_nRebirthCount = 0;
    /// The days cleared, and the best day, since the last rebirth.
    int m_nTokenRewardDayCount = 1;
    int m_nCurRebirthBestLiveDay = 1;
    engine::DateTime m_dateNextADSReward = LongAgo(engine::DateKind::Local);
    bool m_bIntroDone = false;
    int m_ADSRewardIndex = 0;
    int m_nCurGoldExchangeCount = 0;
    engine::DateTime m_LastReadNoticeTime = LongAgo();
    engine::Duration m_GamePlayTime;
    engine::DateTime m_NextEventRewardTime = LongAgo();
    int m_nSurvivalStageBestLiveDay = 1;
    int m_nSurvivalStageLiveDay = 1;
    int m_MiniGameRouletteIndex = 0;

    BasePlayerInfo m_PlayerInfo;
    BossRumblePlayerInfo m_BossRumbleInfo;
    CStageClearInfo m_StageClearInfo;
    CChallengeInfo m_ChallengeInfo;
    std::shared_ptr<CMissionInfo> m_MissionInfo = std::make_shared<CMissionInfo>();
    CShopItemInfo m_NewsstandShopItemInfo;
    CShopLimitedPeriod m_LimitedPeriodShopItemInfo;
    CAttendanceInfo m_AttendanceInfo;
    CRestBonusRewardInfo m_RestBonusRewardInfo;
    CGoldDungeon m_GoldDungeonInfo;

    std::vector<CFirstTutorialInfo> m_listFirstTutorialInfo;
    ItemRecordList m_listItem;
    std::vector<std::shared_ptr<CSkillLearnInfo>> m_listLearnSkill;
    ItemRecordList m_listArtifactBuyList;
    std::vector<std::shared_ptr<CAchievementInfo>> m_listAchievement;
    std::vector<CShopBuyItemInfo> m_listShopTimeLimitedItemInfo, m_listShopBuyItemInfo;
    ItemRecordList m_listUnconfirmedReward;
    std::vector<int> m_listLevelUpReward;
    /// An older form of `m_listSecretRewarded`, into which reading moves it.
    std::vector<int> m_listSecretRewardedOld;
    std::vector<std::string> m_listUsedCouponNumber;
    std::vector<CSecretRewardInfo> m_listSecretRewarded;
    LeagueRecordList m_listLeagueData;
    std::vector<int> m_listRebrithUpgrade;

private:
    void RefuseWhatTheTablesCannotServe() const;
    void JsonValues(JsonCoder& json);
    void JsonRecords(JsonCoder& json);
    void JsonLists(JsonCoder& json);
};
