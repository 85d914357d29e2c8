/*
 * Feeds the video button every frame from the ad manager and the player's next reward time, and
 * asks for an ad only when the button is not waiting.
 */
#include "online/panels/ADSTestManager.h"

#include "engine/scene/Fields.h"
#include "online/ads/AdsManager.h"
#include "player/economy/ShopManager.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(ADSTestManager);

void ADSTestManager::Describe(engine::Fields& fields) {
    fields.Add("m_UIADS", m_UIADS);
    fields.Operation("OpenADSReward", &ADSTestManager::OpenADSReward);
}

void ADSTestManager::UpdateADSReward() {
    m_UIADS->SetActive(AdsManager::Instance()->IsShowableAds());
    m_UIADS->UpdateRewardRemainTime(PlayerGameInfo::Instance()->GetADSNexADSRewardTime());
}

void ADSTestManager::OpenADSReward() {
    if (m_UIADS->IsADSWaitTime()) return;
    AdsManager::Instance()->ShowAds(ShopManager::Instance()->GetADSRewardItem(), {this, &ADSTestManager::AdsFinish});
}

// The item and the count are ignored; finishing an ad only has the player state set its reward
// time.
void ADSTestManager::AdsFinish(const rtDataShop*, int) { PlayerGameInfo::Instance()->SetADSRewardTime(); }
