/*
 * Implements the player layer's OnlineServices interface, so that player code reaches
 * achievements, cloud saves, ads, logs and leagues through that interface alone. It has no fields;
 * each override passes its call to one manager, and the order in which the managers are set up is
 * left to the caller.
 */
#pragma once

#include "player/ports/OnlineServices.h"

/// Leads the player state's calls to the managers of this layer.
class GameOnlineServices : public OnlineServices {
public:
    void SendAchievementCount(const std::string& strAchievementID, int nCount) override;
    void SendAchievement(const std::string& strAchievementID, float fRate) override;
    void SendLeaderBoardScore(int nScore) override;
    // Also false when there is no social manager.
    bool IsCloudDataAuthenticated() override;
    void SaveCloudData(GameData& gameData, CorvaneEventListenerstResultCloudDataParam listener) override;

    bool CheckUniqueID() override;
    void SetSimpleCloudLastSaveDataTime(engine::DateTime saveTime) override;

    void InitAdsManager() override;
    void ShowAds(const rtDataShop* rewardItem, CorvaneEventListenerShopItemDataIntParam finished) override;

    void GemUseLog(GEM_USE_TYPE eType, int nCount, int nShopIndex) override;
    void HandOverPlayTime(PlayerGameInfo& player) override;
    void BestSurvivalDayLog(const GameData& gameData) override;

    void InitLeagueManager(CorvaneEventListener eventDone) override;
    void CreateLeague(const LeagueRecordList& listLeagueData) override;
    // Asks about the league with the given id, where the screens' port asks with none.
    engine::DateTime GetLeagueEndDateTime(const std::string& strLeagueID) override;
    void SetLeagueScore(int nScore) override;
    bool IsAbleLeagueReward(const std::vector<std::string>& listParam) override;
    void InitBossRumbleRankManager() override;
};
