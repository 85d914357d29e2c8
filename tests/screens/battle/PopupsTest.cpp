/*
 * Drives the revival offer, the buff roulette, the time machine and its journey effect from
 * opening to closing. Each fixture sets its tuning and goods before the HUD is shown, and a test
 * then opens a popup and gives it input at chosen moments of its countdown or animation. Videos
 * run only as far as the test says: calling skipped breaks one off and Finish plays it to its end.
 * Results are read from the noted events, the player's goods and day, and the number of videos
 * shown.
 */
#include "engine/widgets/Button.h"
#include "player/stats/BuffItemManager.h"
#include "presentation/sound/AudioManager.h"
#include "screens/battle/BattleScreens.h"
#include "screens/battle/revival/UIRevival.h"
#include "screens/battle/roulette/UIBuffRoulette.h"
#include "screens/battle/roulette/UIBuffRouletteItem.h"
#include "screens/battle/timemachine/UITimeMachine.h"
#include "screens/battle/timemachine/UITimeMachineStartEffect.h"
#include "ui/options/OptionManager.h"

namespace {

class Revival : public BattleScreens {
protected:
    Revival() {
        SetTuning("IngameRevivalCost", 1200);
        Have(GT_GEM, 1200);
        ShowHud();
    }
    void Offer() {
        auto& popup = Open<UIRevival>(UI_REVIVAL);
        // Declining notes "restart". Accepting notes "revive" with 0 when gems pay for it and 1
        // when a video does.
        popup.Init(Note("restart"), Note("revive"), {ContentsManager::Instance(), &ContentsManager::OnCheckGoods});
        popup.SetInfo();
        Wait(0.5f);
    }
};

TEST_F(Revival, EveryWayOutGivesExactlyOneAnswer) {
    // The expected events follow the order of this list. The last way pays at 14.8 seconds,
    // counting the half second in Offer, so just before the fifteen are over.
    const std::function<void()> ways[] = {[this] { DoubleTap("Frame/Revive"); }, [this] { DoubleTap("Decline"); },
                                          [this] {
                                              driver.PressBack();
                                              driver.PressBack();
                                          },
                                          [this] {
                                              Wait(14.3f);
                                              driver.Tap("Frame/Revive");
                                          }};
    OptionManager::SetBossAutoSpawn(true);
    for (const auto& answer : ways) {
        Offer();
        EXPECT_EQ(Text("Frame/Revive/Amount"), "1,200");
        EXPECT_FALSE(driver.Find("Frame/Revive")->Get<engine::Button>()->Target()->emphasis.unavailable);
        answer();
        Wait(1);
        EXPECT_FALSE(driver.Find("UI_Revival"));
    }
    EXPECT_THAT(events, ElementsAre("revive 0", "restart", "restart", "revive 0"));
    // Declining by hand leaves the automatic boss call on; the test below shows that running out
    // of time turns it off.
    EXPECT_TRUE(OptionManager::GetBossAutoSpawn());
}

TEST_F(Revival, DeclinesAfterFifteenSecondsOnTop) {
    OptionManager::SetBossAutoSpawn(true);
    Have(GT_GEM, 1199);
    videos.ready = false;
    Offer();
    EXPECT_FALSE(driver.Find("Frame/Watch"));
    // With no video to watch, the remaining button moves to the middle.
    EXPECT_NEAR(Place("Frame/Revive").x, 0, 0.5);
    // One gem short of the price.
    EXPECT_TRUE(driver.Find("Frame/Revive")->Get<engine::Button>()->Target()->emphasis.unavailable);
    driver.Tap("Frame/Revive");
    // These twenty seconds pass under the shop and must not count. The offer itself has then run
    // for 0.5 + 13 = 13.5 seconds, which is still too early, and the last three take it to 16.5.
    Wait(20);
    DeclineShop();
    Wait(13);
    EXPECT_THAT(events, IsEmpty());
    Wait(3);
    EXPECT_THAT(events, ElementsAre("restart"));
    EXPECT_FALSE(OptionManager::GetBossAutoSpawn());
}

TEST_F(Revival, NothingElseAnswersWhileAVideoShows) {
    Offer();
    DoubleTap("Frame/Watch");
    driver.Tap("Frame/Revive");
    driver.PressBack();
    // The countdown stands still during the video as well. After the skip the offer has used 0.5 +
    // 14 = 14.5 seconds, so it is still there to start a second video. The double tap above counts
    // as one, which makes two shown in all.
    Wait(20);
    videos.skipped();
    Wait(14);
    driver.Tap("Frame/Watch");
    videos.Finish();
    EXPECT_EQ(videos.shown, 2);
    EXPECT_THAT(events, ElementsAre("revive 1"));
}

class Roulette : public BattleScreens {
protected:
    Roulette() { ShowHud(); }
    void WatchVideo() {
        driver.Tap("Roulette");
        DoubleTap("UI_MessageBox/Yes");
    }
    std::vector<UIBuffRouletteItem*> Cards() { return driver.WaitFor("Cards").GetAllBelow<UIBuffRouletteItem>(); }
    void KeepRows(int count) {
        TestStore().ClearTable(rtDataBuffRoulette::kTable);
        // Buffs alternate between 5000 and 5001, so four rows give four cards but only two
        // different buffs, and the legend is expected to hold two rows.
        for (int i = 0; i < count; ++i) LinkRows(AddRow<rtDataBuffRoulette>(i).linkRouletteBuffItem, {5000 + i % 2});
    }
};

TEST_F(Roulette, AVideoBuysOneCardWhoseBuffTheHeroGets) {
    KeepRows(4);
    // The hero's event is passed on to the HUD by hand; without this link no buff icon would
    // appear there.
    Hero().OnActiveBuffEvent = [this](Buff* buff) { hud->OnAddBuff(buff); };
    WatchVideo();
    videos.Finish();
    Wait(0.4f);
    // Neither this early tap on the cards nor the back key may open a card or close the popup, as
    // a video has already been spent on it.
    driver.TapAt(Place("Cards"));
    Wait(1.5f);
    driver.PressBack();
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(driver.Find("Legend/Rows")->Children().size(), 2u);
    EXPECT_LT(glm::distance(cards[3]->GetLocalPosition(), engine::Vec3(58, 271, 0)), 29);

    driver.Tap(cards[3]->GetNode());
    // The tap goes to a position, since this card should no longer react once another has been
    // chosen.
    driver.TapAt(driver.PositionOf(cards[2]->GetNode()));
    EXPECT_EQ(std::ranges::count_if(cards, &UICardItem::IsOpen), 1);
    EXPECT_EQ(cards[3]->GetBuffItemData()->Index, 5000) << "without weights the first row wins";
    driver.WaitFor("UI_BaseReward");
    DoubleTap("UI_BaseReward/OK");
    EXPECT_FALSE(IsAnyPopupOpen());
    EXPECT_TRUE(driver.Find("Buffs/BuffIcon"));
    EXPECT_EQ(videos.shown, 1);
}

TEST_F(Roulette, ASkippedVideoOnlyStartsTheWait) {
    WatchVideo();
    videos.skipped();
    Wait(0.5f);
    driver.Tap("Roulette");
    EXPECT_FALSE(IsAnyPopupOpen());
}

TEST_F(Roulette, DealsAtMostTenCardsAndClosesWithNone) {
    KeepRows(0);
    Open<UIBuffRoulette>(UI_BUFF_ROULETTE).SetInfo(&Hero());
    Wait(1);
    EXPECT_FALSE(IsAnyPopupOpen());
    KeepRows(12);
    Open<UIBuffRoulette>(UI_BUFF_ROULETTE).SetInfo(&Hero());
    Wait(2);
    EXPECT_EQ(Cards().size(), 10u);
}

TEST_F(Roulette, TheFirstDealStartsFromOnePileAndALaterOneFromAFannedStack) {
    KeepRows(3);
    const engine::Vec3 onePile[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    const engine::Vec3 fannedStack[] = {{0, 0, 0}, {-2, 0, 0}, {-4, 0, 0}};
    // The order of the two cases matters: the second opening has to follow a finished first one.
    // Card i then starts 2 * i units to the left, so the third lies at -4. Positions are read
    // before the wait, while the deal has not yet carried the cards away.
    for (const auto& expected : {onePile, fannedStack}) {
        auto& roulette = Open<UIBuffRoulette>(UI_BUFF_ROULETTE);
        roulette.SetInfo(&Hero());
        const auto cards = Cards();
        ASSERT_EQ(cards.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i]->GetLocalPosition(), expected[i]) << "card " << i;
        Wait(2);
        EXPECT_NE(cards[0]->GetLocalPosition(), expected[0]) << "dealt";
        roulette.Close();
        Wait(1);
    }
}

class TimeMachine : public BattleScreens {
protected:
    TimeMachine() {
        SetTuning("SurvivalModeJumpFutureGem", 10);
        SetTuning("SurvivalModeJumpMaxDay", 100);
        // Day 45 is reached first and OpenOnDay then sets an earlier day. The reached day must
        // survive that: from day 21 a jump to 41 is offered, while 51 stays closed.
        player.SetSurvivalModeLiveDay(45);
        ShowHud();
    }
    void OpenOnDay(int day) {
        player.SetSurvivalModeLiveDay(day);
        auto& popup = Open<UITimeMachine>(UI_TIME_MACHINE);
        popup.SetEvent(Note("jump"));
        popup.SetInfo(&player);
        Wait(0.5f);
    }
};

TEST_F(TimeMachine, AJumpAheadIsPaidOnceAndOnlyToADayThatWasReached) {
    Have(GT_GEM, 19);
    OpenOnDay(21);
    EXPECT_FALSE(driver.Find("21 d"));
    driver.TapAt(Place("51 d"));
    EXPECT_FALSE(driver.Find("UI_TimeMachineInfoBox"));

    driver.Tap("41 d");
    // From 21 to 41 is two steps of ten days at 10 gems each, so 20 in all, and 19 gems fall one
    // short.
    EXPECT_THAT((std::array{Text("From"), Text("To"), Text("Jump/Amount")}), ElementsAre("21d", "41d", "20"));
    EXPECT_FALSE(driver.Find("Frame/Watch"));
    EXPECT_EQ(videos.polled, 1) << "the networks are asked afresh for a jump ahead too";
    const auto isGrey = [this] { return driver.Find("Jump")->Get<engine::Button>()->Target()->emphasis.unavailable; };
    EXPECT_TRUE(isGrey());
    driver.Tap("Jump");
    DeclineShop();
    EXPECT_EQ(player.GetSurvivalModeLiveDay(), 21);

    Have(GT_GEM, 50);
    driver.Tap("41 d");
    EXPECT_FALSE(isGrey());
    // One payment leaves 50 - 20 = 30 gems; had the second tap paid too, only 10 would remain.
    DoubleTap("Jump");
    EXPECT_EQ(player.GetSurvivalModeLiveDay(), 41);
    EXPECT_EQ(player.GetGem(), 30);
    EXPECT_THAT(events, ElementsAre("jump"));
    EXPECT_FALSE(IsAnyPopupOpen());
}

TEST_F(TimeMachine, AJumpBackCostsAGemOrAWholeVideo) {
    Have(GT_GEM, 5);
    OpenOnDay(25);
    driver.Tap("11 d");
    DoubleTap("Frame/Watch");
    // A skipped video neither moves the day nor costs anything, so the day has to be picked again.
    // The gem price is 1 although the way back is fourteen days.
    videos.skipped();
    driver.Tap("11 d");
    DoubleTap("Jump");
    EXPECT_EQ(player.GetGem(), 4);

    OpenOnDay(11);
    driver.Tap("1 d");
    DoubleTap("Frame/Watch");
    videos.Finish();
    EXPECT_EQ(player.GetSurvivalModeLiveDay(), 1);
    EXPECT_EQ(player.GetGem(), 4);
}

TEST_F(TimeMachine, TheListEndsWithTheFirstDayPastTheMaximum) {
    OpenOnDay(25);
    driver.Drag({0, -400}, {0, 280});
    Wait(2);
    // Days run 1, 11, 21 and so on, so with a maximum of 100 the first day past it is 101.
    EXPECT_TRUE(driver.Find("101 d"));
    EXPECT_FALSE(driver.Find("111 d"));
}

TEST_F(TimeMachine, TheJourneyRunsToItsEndWhateverIsPressed) {
    // Music is started beforehand so that the end of the test can tell whether the journey gives
    // it back.
    AudioManager::Instance()->PlayBGM("BGM_minigame", 2);
    Open<UITimeMachineStartEffect>(UI_TIME_MACHINE_STARTEFFECT).SetInfo(Note("arrived"));
    Wait(6);
    driver.PressBack();
    EXPECT_THAT(events, IsEmpty());
    Wait(1);
    EXPECT_THAT(events, ElementsAre("arrived"));
    // The arrival is told while the flash is fully opaque, so whatever the callback changes
    // happens out of sight.
    EXPECT_EQ(driver.Find("Flash")->Get<engine::Widget>()->Alpha(), 1);
    Wait(2);
    EXPECT_FALSE(IsAnyPopupOpen() || driver.Find("FX_UI_times"));
    EXPECT_EQ(AudioManager::Instance()->GetCurBGMName(), "BGM_minigame");
}

}  // namespace
