/*
 * Forwards the player state's requests to the social, cloud, ad, analytics and league managers and
 * keeps nothing itself. Calls made through Existing do nothing, or answer false, when their
 * manager is gone. Calls made through Instance expect the manager to be there, so they do not
 * belong on a path that runs while the game quits.
 */
#include "online/ports/GameOnlineServices.h"

#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/cloud/CloudDataManager.h"
#include "online/leagues/BossRumbleRankManager.h"
#include "online/leagues/LeagueManager.h"
#include "online/social/SocialManager.h"
#include "player/state/PlayerGameInfo.h"

// The record is also saved while the game quits, when the managers are gone already.

void GameOnlineServices::SendAchievementCount(const std::string& strAchievementID, int nCount) {
    // Without a social manager the count is dropped here; it is not queued for later.
    if (auto* social = SocialManager::Existing()) social->SendAchievementCount(strAchievementID, nCount);
}

void GameOnlineServices::SendAchievement(const std::string& strAchievementID, float fRate) {
    if (auto* social = SocialManager::Existing()) social->SendAchievement(strAchievementID, fRate);
}

void GameOnlineServices::SendLeaderBoardScore(int nScore) {
    if (auto* social = SocialManager::Existing()) social->SendLeaderBoardScore(nScore);
}

bool GameOnlineServices::IsCloudDataAuthenticated() {
    return SocialManager::Existing() && SocialManager::Existing()->IsCloudDataAuthenticated();
}

void GameOnlineServices::SaveCloudData(GameData& gameData, CorvaneEventListenerstResultCloudDataParam listener) {
    // The false asks the shared save-and-load call to save. With no social manager the listener is
    // dropped without being called, so a caller must not depend on its answer to go on.
    if (auto* social = SocialManager::Existing()) social->SaveLoadCloudData(false, gameData, std::move(listener));
}

bool GameOnlineServices::CheckUniqueID() {
    // False can mean a failed check or a missing cloud manager; the caller cannot tell which.
    return CloudDataManager::Existing() && CloudDataManager::Existing()->CheckUniqueID();
}

void GameOnlineServices::SetSimpleCloudLastSaveDataTime(engine::DateTime saveTime) {
    if (auto* cloud = CloudDataManager::Existing()) cloud->SetSimpleCloudLastSaveDataTime(saveTime);
}

void GameOnlineServices::InitAdsManager() { AdsManager::Instance()->Init(); }

void GameOnlineServices::ShowAds(const rtDataShop* rewardItem, CorvaneEventListenerShopItemDataIntParam finished) {
    // Hands over a listener for a finished ad only; the screens' port also passes ones for a
    // skipped and a failed ad.
    AdsManager::Instance()->ShowAds(rewardItem, std::move(finished));
}

void GameOnlineServices::GemUseLog(GEM_USE_TYPE eType, int nCount, int nShopIndex) {
    AnalyticsManager::Instance()->GemUseLog(eType, nCount, nShopIndex);
}

void GameOnlineServices::HandOverPlayTime(PlayerGameInfo& player) {
    if (auto* analytics = AnalyticsManager::Existing()) {
        // Runs before m_PlayTime is read, so the player gets the value as this call leaves it.
        // With no analytics manager the player's play time is not touched.
        analytics->UpdatePlayTime();
        player.UpdatePlayTime(analytics->m_PlayTime);
    }
}

void GameOnlineServices::BestSurvivalDayLog(const GameData& gameData) {
    AnalyticsManager::Instance()->BestSurvivalDayLog(gameData);
}

void GameOnlineServices::InitLeagueManager(CorvaneEventListener eventDone) {
    // The listener is taken by value and moved on, so the league manager receives it and this
    // object keeps no copy.
    LeagueManager::Instance()->Init(std::move(eventDone));
}

void GameOnlineServices::CreateLeague(const LeagueRecordList& listLeagueData) {
    LeagueManager::Instance()->CreateLeague(listLeagueData);
}

engine::DateTime GameOnlineServices::GetLeagueEndDateTime(const std::string& strLeagueID) {
    return LeagueManager::Instance()->GetLeagueEndDateTime(strLeagueID);
}

void GameOnlineServices::SetLeagueScore(int nScore) { LeagueManager::Instance()->SetLeagueScore(nScore); }

bool GameOnlineServices::IsAbleLeagueReward(const std::vector<std::string>& listParam) {
    return LeagueManager::Instance()->IsAbleLeagueReward(listParam);
}

void GameOnlineServices::InitBossRumbleRankManager() { BossRumbleRankManager::Instance()->Init(); }
