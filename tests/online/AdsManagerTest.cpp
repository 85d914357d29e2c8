/*
 * Checks how AdsManager runs a video: who hears which result, in which frame, and when the
 * networks are asked whether they are ready. The fixture joins the three callbacks' words in one
 * string, so a comparison with it proves the outcomes, their order and that none came twice. The
 * first two tests use the card on the screen. The others put an InstantNetwork into AdNetworks and
 * steer its readiness and its result.
 */
#include "online/ads/AdsManager.h"
#include "support/TestScreens.h"
#include "ui/popups/UIScreenBlock.h"

namespace {

/// Answers inside the call.
struct InstantNetwork : AdNetwork {
    bool IsReady() const override { return ready; }
    bool Show(ResultListener done) override {
        // A refusal calls no listener and does not count as shown, so AdsManager has to learn of
        // it from the false alone.
        if (!ready) return false;
        ++shown;
        done(result);
        return true;
    }
    bool ready = true;
    int shown = 0;
    VideoResult result = VideoResult::Finished;
};

class Videos : public ScreenTest {
protected:
    Videos() { ads.Init(); }
    void Show() {
        ads.ShowAds(
            nullptr, [this](const rtDataShop*, int) { heard += "finished "; }, [this] { heard += "skipped "; },
            [this] { heard += "failed "; });
    }
    // AdNetworks owns the new network, and the reference is good only until the same slot is
    // filled again.
    static InstantNetwork& Replace(std::unique_ptr<AdNetwork>& network) {
        network = std::make_unique<InstantNetwork>();
        return static_cast<InstantNetwork&>(*network);
    }

    AdsManager& ads = *AdsManager::Instance();
    AdNetworks& networks = driver.GetWorld().Get<AdNetworks>();
    std::string heard;
};

TEST_F(Videos, TheCardPaysAfterFiveRealSecondsAndOnlyItsOwnCaller) {
    ASSERT_TRUE(ads.IsShowableAds());
    // With game time stopped, only real time can end the card. The second Show fails at once and
    // leaves the first caller's video running.
    driver.GetWorld().GetClock().SetTimeScale(0);
    Show();
    Show();
    driver.Step(140);
    EXPECT_EQ(heard, "failed ");
    EXPECT_TRUE(ads.IsShowADS());
    driver.Step(30);
    EXPECT_EQ(heard, "failed finished ");
    EXPECT_FALSE(ads.IsShowADS() || IsOpen(UI_VIDEO_CARD));
}

TEST_F(Videos, TheCardIsSkippedAboveAWaitScreenOrByLeavingTheScene) {
    InEveryLanguage([&] {
        heard.clear();
        Show();
        UIScreenBlock::Show();
        Inspect("VideoCard");
        driver.Tap("Skip");
        driver.Wait(1);
        EXPECT_EQ(heard, "skipped ");
    });
    // The last language left one "skipped " in the string, and destroying the popups has to add
    // the second.
    Show();
    driver.Wait(1);
    PopUpManager::Instance()->GetNode().DestroyNow();
    driver.Step(2);
    EXPECT_EQ(heard, "skipped skipped ");
}

TEST_F(Videos, BothNetworksAreUsedAndAnAnswerInsideTheCallComesAFrameLater) {
    const InstantNetwork &primary = Replace(networks.primary), &secondary = Replace(networks.secondary);
    ads.ForceCheckAds();
    for (int i = 0; i < 100; ++i) {
        heard.clear();
        Show();
        // The network has already answered inside Show, yet the caller may hear of it only in the
        // next frame.
        ASSERT_TRUE(heard.empty() && ads.IsShowADS());
        driver.Step();
        ASSERT_TRUE(heard == "finished " && !ads.IsShowADS());
    }
    // The choice varies, so the split is only roughly even: 65 to 35 passes, 66 to 34 does not.
    EXPECT_NEAR(primary.shown, secondary.shown, 30);
}

TEST_F(Videos, ReadinessIsPolledEveryThirtySecondsAndTheSecondaryIsTakenAtItsWord) {
    InstantNetwork& secondary = Replace(networks.secondary);
    Replace(networks.primary).ready = secondary.ready = false;
    EXPECT_FALSE(ads.ForceCheckAds());
    // Turns ready just after a look, so it stays unnoticed at 29 seconds and is found by the poll
    // before 31.
    secondary.ready = true;
    driver.Wait(29);
    EXPECT_FALSE(ads.IsShowableAds());
    driver.Wait(2);
    EXPECT_TRUE(ads.IsShowableAds());

    // Its failures count as skips, also where it has no video left since its last look.
    secondary.result = VideoResult::Failed;
    for (const bool bReady : {true, false}) {
        secondary.ready = bReady;
        Show();
        driver.Step();
    }
    EXPECT_EQ(heard, "skipped skipped ");
    // In the second round the network refused before counting, so two skips were heard for one
    // video.
    EXPECT_EQ(secondary.shown, 1);
    EXPECT_THAT(driver.GetLog().Errors(), testing::IsEmpty());
}

TEST_F(Videos, AfterAVideoOnlyItsNetworkIsLookedAtAgainAndThePollKeepsItsTime) {
    InstantNetwork &primary = Replace(networks.primary), &secondary = Replace(networks.secondary);
    struct Case {
        bool primaryShows;
        int primaryShown, secondaryShown;
    };
    for (const auto& [primaryShows, primaryShown, secondaryShown] : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(primaryShows);
        primary.shown = secondary.shown = 0;
        primary.ready = primaryShows;
        secondary.ready = !primaryShows;
        ASSERT_TRUE(ads.ForceCheckAds());
        driver.Wait(20);
        bool showingWhenHeard = false;
        ads.ShowAds(nullptr, [&](const rtDataShop*, int) { showingWhenHeard = ads.IsShowADS(); });
        // Each network changes its mind before the result comes.
        primary.ready = !primaryShows;
        secondary.ready = primaryShows;
        driver.Step();
        EXPECT_EQ(primary.shown, primaryShown);
        EXPECT_EQ(secondary.shown, secondaryShown);
        EXPECT_TRUE(showingWhenHeard) << "the listener hears of the video before it is over";
        // The network that showed the video was looked at again and is no longer ready. The other
        // is ready by now, but its turn comes with the poll: 20 and 9 seconds make 29, and 2 more
        // pass the 30.
        EXPECT_FALSE(ads.IsShowableAds() || ads.IsShowADS());
        driver.Wait(9);
        EXPECT_FALSE(ads.IsShowableAds());
        driver.Wait(2);
        EXPECT_TRUE(ads.IsShowableAds()) << "30 seconds after the look before the video";
    }
}

}  // namespace
