#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "online/ads/AdNetwork.h"
#include "player/PlayerListeners.h"

/// Shows a rewarded video from whichever of two networks has one.
class AdsManager : public SceneSingleton<AdsManager> {
public:
    /// May be called again.
    void Init();

    /// Raises exactly one of the listeners, on a later frame; the first is given the row and 0. Always true.
    bool ShowAds(const rtDataShop* rewardItem, CorvaneEventListenerShopItemDataIntParam finishedEvent,
                 CorvaneEventListener skippedEvent = {}, CorvaneEventListener failedEvent = {});
    /// As of the last look, which is taken every 30 seconds, and of the network that showed after each video.
    bool IsShowableAds() const { return m_bADSReady || m_bSecondADSReady; }
    /// The same after a fresh look.
    bool ForceCheckAds();
    void CheckAdsReady();
    /// From `ShowAds` until its result.
    bool IsShowADS() const { return m_bShowADS; }

private:
    void OnFrame() override;
    void InitADS();
    void InitSecondADS();
    engine::Routine WaitForPrimary();
    void CheckSecondADSReady(bool bReady) { m_bSecondADSReady = bReady; }
    void AdsResult(VideoResult eResult);
    void SecondADSResult(VideoResult eResult);
    void EndShow(VideoResult eResult, bool bSecondary);

    CorvaneEventListenerShopItemDataIntParam OnFinishedEvent;
    CorvaneEventListener OnSkippedEvent, OnFailedEvent;
    const rtDataShop* m_adsRewardItem = nullptr;
    bool m_bADSReady = false, m_bSecondADSReady = false, m_bSecondADSInit = false, m_bShowADS = false;
    float m_fCheckReadyTime = 0;
};
