#pragma once

#include <string>

#include "player/PlayerListeners.h"

/// The online services, as the player state sees them. By default the player is signed out and no league is on.
class OnlineServices {
public:
    static OnlineServices& Get();
    virtual ~OnlineServices() = default;

    // SocialManager
    virtual void SendAchievementCount(const std::string& /*strAchievementID*/, int /*nCount*/) {}
    virtual void SendAchievement(const std::string& /*strAchievementID*/, float /*fRate*/) {}
    virtual void SendLeaderBoardScore(int /*nScore*/) {}
    virtual bool IsCloudDataAuthenticated() { return false; }
    /// `SaveLoadCloudData`, writing.
    virtual void SaveCloudData(GameData&, CorvaneEventListenerstResultCloudDataParam /*listener*/) {}

    // CloudDataManager
    virtual bool CheckUniqueID() { return false; }
    virtual void SetSimpleCloudLastSaveDataTime(engine::DateTime) {}

    // LeagueManager and BossRumbleRankManager
    virtual void InitLeagueManager(CorvaneEventListener /*eventDone*/) {}
    virtual void CreateLeague(const LeagueRecordList&) {}
    /// The first moment of the calendar for a league that is not on.
    virtual engine::DateTime GetLeagueEndDateTime(const std::string& /*strLeagueID*/) { return {}; }
    virtual void SetLeagueScore(int /*nScore*/) {}
    virtual bool IsAbleLeagueReward(const std::vector<std::string>& /*listParam*/) { return false; }
    virtual void InitBossRumbleRankManager() {}

    // AdsManager
    virtual void InitAdsManager() {}
    /// With no listeners for a video that is skipped or fails.
    virtual void ShowAds(const rtDataShop* /*rewardItem*/, CorvaneEventListenerShopItemDataIntParam /*finished*/) {}

    // AnalyticsManager
    virtual void GemUseLog(GEM_USE_TYPE, int /*nCount*/, int /*nShopIndex*/) {}
    /// Brings the play time counted so far up to date and hands it to `PlayerGameInfo::UpdatePlayTime`.
    virtual void HandOverPlayTime(PlayerGameInfo&) {}
    virtual void BestSurvivalDayLog(const GameData&) {}
};
