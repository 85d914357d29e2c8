/*
 * Runs one rewarded video at a time on the primary or the secondary network. ShowAds stores the
 * listeners and the row, picks a network from the readiness flags and starts it; the network's
 * result goes through AdsResult or SecondADSResult to OnLaterFrame, and EndShow then raises one
 * listener. The flags are refreshed by a timer, by ForceCheckAds and after each video.
 */
#include "online/ads/AdsManager.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "online/LaterFrame.h"

QUORVI_COMPONENT(AdsManager);

namespace {

constexpr float kCheckReadySeconds = 30;

AdNetwork& Primary() { return *engine::TheWorld().Get<AdNetworks>().primary; }
AdNetwork& Secondary() { return *engine::TheWorld().Get<AdNetworks>().secondary; }

}  // namespace

void AdsManager::Init() {
    InitADS();
    InitSecondADS();
}

void AdsManager::InitADS() {
    if (!Primary().IsInitialized()) Primary().Initialize(BuildSettings::kPrimaryAdsID);
    StartRoutine(WaitForPrimary());
}

engine::Routine AdsManager::WaitForPrimary() {
    co_await engine::Until([] { return Primary().IsInitialized(); });
    CheckAdsReady();
}

void AdsManager::InitSecondADS() {
    if (std::exchange(m_bSecondADSInit, true)) return;
    // Set before Initialize, so that a notice raised during it is not lost.
    Secondary().OnPlayable = {this, &AdsManager::CheckSecondADSReady};
    Secondary().Initialize(BuildSettings::kSecondaryAdsID);
}

void AdsManager::OnFrame() {
    m_fCheckReadyTime += engine::UnscaledDeltaTime();
    if (m_fCheckReadyTime > kCheckReadySeconds) ForceCheckAds();
}

void AdsManager::CheckAdsReady() { m_bADSReady = Primary().IsInitialized() && Primary().IsReady(); }

bool AdsManager::ForceCheckAds() {
    // A look forced by a caller restarts the 30 seconds too, not just the timer's own.
    m_fCheckReadyTime = 0;
    CheckAdsReady();
    if (m_bSecondADSInit) CheckSecondADSReady(Secondary().IsReady());
    return IsShowableAds();
}

bool AdsManager::ShowAds(const rtDataShop* rewardItem, CorvaneEventListenerShopItemDataIntParam finishedEvent,
                         CorvaneEventListener skippedEvent, CorvaneEventListener failedEvent) {
    if (m_bShowADS) {
        // The video that is running keeps its listeners and its reward.
        OnLaterFrame(std::move(failedEvent));
        return true;
    }
    m_bShowADS = true;
    // Kept as a bare pointer until EndShow, so the row must outlive the video.
    m_adsRewardItem = rewardItem;
    OnFinishedEvent = std::move(finishedEvent);
    OnSkippedEvent = std::move(skippedEvent);
    OnFailedEvent = std::move(failedEvent);

    // The secondary network is taken at its word of the last look; only the primary is asked again.
    const bool bPrimaryReady = m_bADSReady && Primary().IsReady();
    // With both ready the random draw decides; with one ready, that one shows. With neither, the
    // primary is tried, and a refusal from it becomes a failure.
    if (m_bSecondADSReady && (!bPrimaryReady || engine::RandomInt(0, 2) == 1)) {
        // A network that returns false will not raise the listener, so the result is given here;
        // otherwise m_bShowADS would stay set.
        if (!Secondary().Show({this, &AdsManager::SecondADSResult})) SecondADSResult(VideoResult::Failed);
    } else if (!Primary().Show({this, &AdsManager::AdsResult})) {
        AdsResult(VideoResult::Failed);
    }
    return true;
}

void AdsManager::AdsResult(VideoResult eResult) {
    if (eResult == VideoResult::Failed) engine::LogError("Ads ERROR!!");
    OnLaterFrame({this, [this, eResult] { EndShow(eResult, false); }});
}

void AdsManager::SecondADSResult(VideoResult eResult) {
    // A failure of this network counts as a skip.
    const VideoResult eSeen = eResult == VideoResult::Finished ? eResult : VideoResult::Skipped;
    OnLaterFrame({this, [this, eSeen] { EndShow(eSeen, true); }});
}

void AdsManager::EndShow(VideoResult eResult, bool bSecondary) {
    if (!m_bShowADS) return;
    switch (eResult) {
        case VideoResult::Finished: OnFinishedEvent(m_adsRewardItem, 0); break;
        case VideoResult::Skipped: OnSkippedEvent(); break;
        case VideoResult::Failed: OnFailedEvent(); break;
    }
    // Only the network that showed is looked at again; the 30-second look keeps its time.
    if (bSecondary) {
        CheckSecondADSReady(Secondary().IsReady());
    } else {
        CheckAdsReady();
    }
    // Cleared last: a ShowAds call made from inside one of the listeners still counts as a second
    // one and gets its failedEvent.
    m_bShowADS = false;
}
