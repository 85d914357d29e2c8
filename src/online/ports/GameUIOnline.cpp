/*
 * Passes the screens' calls about sign-in, cloud sync, ads and league times straight to the
 * managers and returns their answers unchanged. Every call fetches its manager through Instance
 * and expects it to exist, so a screen may call only while the managers are alive.
 */
#include "online/ports/GameUIOnline.h"

#include "online/ads/AdsManager.h"
#include "online/cloud/CloudDataManager.h"
#include "online/leagues/LeagueManager.h"
#include "online/social/SocialManager.h"

bool GameUIOnline::IsSocialAuthenticated() { return SocialManager::Instance()->IsSocialAuthenticated(); }
// The screen gets no callback from this call; it asks IsSignInProcessDone and
// IsSocialAuthenticated for the state.
void GameUIOnline::SocialLogin() { SocialManager::Instance()->SocialLogin(nullptr); }
void GameUIOnline::SocialLogOut() { SocialManager::Instance()->SocialLogOut(); }
bool GameUIOnline::IsSignInProcessDone() { return SocialManager::Instance()->IsSignInProcessDone(); }
void GameUIOnline::ShowLeaderBoardUI() { SocialManager::Instance()->ShowLeaderBoardUI(); }
void GameUIOnline::ShowAchievementUI() { SocialManager::Instance()->ShowAchievementUI(); }

void GameUIOnline::OnGoogleLoginComplete() { CloudDataManager::Instance()->OnGoogleLoginComplete(); }
bool GameUIOnline::GetCloudDataComplete() { return CloudDataManager::Instance()->GetCloudDataComplete(); }
void GameUIOnline::OnCloudDataSyc() { CloudDataManager::Instance()->OnCloudDataSyc(); }
std::string GameUIOnline::GetCloundLastSaveDateTime() {
    return CloudDataManager::Instance()->GetCloundLastSaveDateTime();
}

bool GameUIOnline::IsShowableAds() { return AdsManager::Instance()->IsShowableAds(); }
bool GameUIOnline::ForceCheckAds() { return AdsManager::Instance()->ForceCheckAds(); }
void GameUIOnline::ShowAds(const rtDataShop* rewardItem, CorvaneEventListenerShopItemDataIntParam finished,
                           CorvaneEventListener skipped, CorvaneEventListener failed) {
    // All three listeners are moved into the ad manager's call, so nothing here can call them
    // afterwards.
    AdsManager::Instance()->ShowAds(rewardItem, std::move(finished), std::move(skipped), std::move(failed));
}

engine::DateTime GameUIOnline::GetLeagueStartDateTime() { return LeagueManager::Instance()->GetLeagueStartDateTime(); }

engine::DateTime GameUIOnline::GetLeagueEndDateTime() { return LeagueManager::Instance()->GetLeagueEndDateTime(); }
