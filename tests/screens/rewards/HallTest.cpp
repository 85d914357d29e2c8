/*
 * Plays the hall's games through its buttons and checks bets, charges, refusals, music, texts and
 * the rules for leaving. OpenHall sets the medals and opens the hall, Choose enters a game, and
 * the fixture's owner answers each start by charging or by counting a refusal. A paid round has to
 * be played out before Back or Close works, so tests that go on afterwards confirm the prize or
 * call PlayOut first.
 */
#include "MiniGameTest.h"
#include "engine/widgets/Button.h"
#include "presentation/sound/AudioManager.h"
#include "screens/rewards/minigames/darts/UIMiniGameDart.h"
#include "support/TestPlayer.h"

namespace {

using Hall = MiniGameTest;

TEST_F(Hall, EveryPanelFitsInEveryLanguageEarlyAndLateInTheGame) {
    const auto visit = [&](const std::string& suffix) {
        OpenHall(1234567);
        Inspect("Hall" + suffix);
        for (const MiniGameType eType : {MGT_Roulette, MGT_Slot, MGT_CardGame, MGT_Dart}) {
            Choose(eType);
            driver.Wait(4);
            Inspect(engine::Format("{0}{1}", eType, suffix));
            driver.Tap("Back");
        }
        LeaveHall();
    };
    InEveryLanguage([&] { visit(""); });
    StartLateGame();
    InEveryLanguage([&] { visit("Late"); });
}

TEST_F(Hall, RoundsUnderWayAndTheirPrizesFitInEveryLanguage) {
    const auto start = [&](MiniGameType eType) {
        Choose(eType);
        driver.Tap("Max", 6);
        driver.Tap("Start");
    };
    // The round can still be running after the prize is confirmed, and Back is refused until it
    // ends, so PlayOut stands between the two.
    const auto finish = [&](const std::string& prize) {
        driver.WaitFor("UI_MiniGameReward", 40);
        Inspect(prize);
        ConfirmPrize();
        PlayOut();
        driver.Tap("Back");
    };
    InEveryLanguage([&] {
        OpenHall(1234567);
        start(MGT_Roulette);
        driver.Wait(2);
        Inspect("RouletteSpin");
        driver.Tap("Stop");
        finish("RoulettePrize");

        start(MGT_Slot);
        Inspect("SlotSpin");
        // A spin may end without a win, so the loop pays for another until one shows. The wait
        // ends on either outcome; waiting for the win alone would hang on a losing spin. The large
        // stock of medals covers the repeated maximum bets.
        while (!driver.Find("Win")) {
            if (!hall->CheckGamePlaying()) driver.Tap("Start");
            driver.WaitUntil([&] { return driver.Find("Win") || !hall->CheckGamePlaying(); }, "the reels");
        }
        Inspect("SlotWin");
        finish("SlotPrize");

        // Darts has no prize popup here, so it is stopped by hand instead of going through finish.
        Choose(MGT_Dart);
        driver.Tap("Start");
        driver.TapAt(driver.PositionOf(driver.WaitFor("DartTarget")));
        Inspect("DartsUnderWay");
        driver.Tap("Stop");
        driver.Tap("Back");
        LeaveHall();
    });
}

// A bet step costs 5, so 12 medals reach x2 for 10, as x3 would take 15. With 3 medals the bet
// stays at x1 although that cannot be paid. With 1,000 medals the limit is x10, which costs just
// 50.
TEST_F(Hall, BetStaysWithinTheMedalsAndTheTable) {
    OpenHall(12);
    Choose(MGT_Roulette);
    // The bet's buttons can always be tapped; at a limit of the bet a tap leaves it as it is.
    const std::pair<const char*, const char*> presses[] = {{"Bet/Less", "5"},  {"Min", "5"},     {"Max", "10"},
                                                           {"Bet/More", "10"}, {"Max", "10"},    {"Min", "5"},
                                                           {"Bet/More", "10"}, {"Bet/Less", "5"}};
    for (const auto& [button, price] : presses) {
        EXPECT_TRUE(driver.CanTap(button)) << button << " at " << TextOf("Bet/Value");
        driver.Tap(button);
        EXPECT_EQ(TextOf("Start/Amount"), price) << button;
    }
    SetMedals(3);
    driver.Tap("Max");
    EXPECT_EQ(TextOf("Bet/Value"), "Bet x1");
    SetMedals(1000);
    EXPECT_EQ(TextOf("Medals/Amount"), "1,000");
    driver.Hold("Bet/More", 3);
    EXPECT_EQ(TextOf("Bet/Value"), "Bet x10");
    driver.Tap("Bet/More");
    EXPECT_EQ(TextOf("Bet/Value"), "Bet x10");

    driver.Tap("Back");
    Choose(MGT_Slot);
    SetMedals(14);
    for (const char* button : {"Lines/More", "Lines/More", "Lines/More", "Lines/Less", "Max", "Lines/More", "Max"})
        driver.Tap(button);
    // Three lines for 12 medals make 4 a line; a fourth at the same bet would take 16, more than
    // the 14 held.
    EXPECT_EQ(TextOf("Lines/Value"), "Lines: 3");
    EXPECT_EQ(TextOf("Start/Amount"), "12");
}

TEST_F(Hall, RefusedStartCanBeTriedAgainAndAPaidRoundCannotBeLeftOrRaised) {
    for (const MiniGameType eType : {MGT_Roulette, MGT_Slot, MGT_CardGame}) {
        OpenHall(1);
        Choose(eType);
        const auto isGrey = [this] {
            return driver.WaitFor("Start").Get<engine::Button>()->Target()->emphasis.unavailable;
        };
        // One medal pays for no game.
        EXPECT_TRUE(isGrey()) << eType;
        // The grey button still takes the tap and passes the start to the owner, which refuses it.
        // The exchange clears the count for the next game.
        driver.Tap("Start", 6);
        EXPECT_EQ(std::exchange(refusals, 0), 1);
        EXPECT_EQ(player.GetMedal(), 1);

        SetMedals(100);
        // One step lets the button take its new look before it is read.
        driver.Step();
        EXPECT_FALSE(isGrey()) << eType;
        if (eType != MGT_Slot) {
            // The refused wheel or table waits to be chosen again: its start is not even put to the owner.
            driver.Tap("Start");
            EXPECT_EQ(refusals, 0) << eType;
            EXPECT_EQ(player.GetMedal(), 100);
            EXPECT_FALSE(hall->CheckGamePlaying()) << eType;
            driver.Tap("Back");
            Choose(eType);
            if (eType == MGT_CardGame) driver.Wait(4.5f);
        }
        driver.Tap("Bet/More");
        const int nPrice = std::stoi(TextOf("Start/Amount"));
        const engine::Vec2 start = driver.PositionOf(driver.WaitFor("Start"));
        // Both taps land on the same spot. The second meets a round already under way and must not
        // charge again: at a price of 10, 90 medals remain, not 80.
        driver.TapAt(start);
        driver.TapAt(start);
        EXPECT_EQ(player.GetMedal(), 100 - nPrice);

        engine::Node& panel = *driver.WaitFor("Bet").Parent();
        // Sends the messages straight to the panel, past its buttons, so the handlers themselves
        // have to refuse a raise during a round.
        for (const char* held : {"OnClickBattingUp", "OnClickBattingMax", "OnClickLineUp"}) panel.Send(held);
        EXPECT_EQ(TextOf("Bet/Value"), "Bet x2");
        if (eType == MGT_Slot) {
            EXPECT_EQ(TextOf("Lines/Value"), "Lines: 1");
        }

        PressBack();
        EXPECT_EQ(PopUpManager::Instance()->GetTopPopUpUI(), hall);
        // Each way out leads to a message instead of closing the hall. PressBack then dismisses
        // that message, so the next way starts from the hall again.
        for (const char* way : {"Back", "UI_MiniGame/Close", "Medals"}) {
            driver.Tap(way);
            driver.Wait(0.5f);
            EXPECT_TRUE(driver.Shows(way == std::string_view("Medals") ? "shop is closed" : "Finish this round"));
            PressBack();
            driver.Wait(0.4f);
        }
        EXPECT_TRUE(hall->CheckGamePlaying());
        // The card game is last in the list, so its unfinished round does not stand in the way of
        // another OpenHall.
        if (eType != MGT_CardGame) PlayOut();
    }
}

TEST_F(Hall, MusicMakesWayForThePrizeAndComesBack) {
    AudioManager& audio = *AudioManager::Instance();
    // Gives the hall a known track to return to when it closes.
    audio.PlayBGM("BGM_bossrumble_Sucsess", 2);
    const std::string before = audio.GetCurBGMName();
    OpenHall(5);
    EXPECT_EQ(audio.GetCurBGMName(), "BGM_minigame");
    Choose(MGT_Roulette);
    driver.Tap("Start");
    driver.Wait(2);
    driver.Tap("Stop");
    driver.WaitFor("UI_MiniGameReward");
    // The music is lowered gradually, so the volume is read after a short wait; on confirming the
    // prize it is back at full at once.
    driver.Wait(0.6f);
    EXPECT_FLOAT_EQ(audio.GetBGMVolumeRate(), 0.2f);
    // The prize is granted by confirming it, not by the popup's appearance.
    EXPECT_TRUE(paid.empty());
    ConfirmPrize();
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(audio.GetBGMVolumeRate(), 1);
    PressBack();
    driver.WaitUntilGone("UI_MiniGame");
    EXPECT_EQ(audio.GetCurBGMName(), before);
}

TEST_F(Hall, AnnouncedGameCannotBePlayed) {
    // Edited before the hall opens, because the tiles are filled at that moment.
    for (const rtDataMiniGame* game : CorvaneDataManager::Rows<rtDataMiniGame>())
        EditRow<rtDataMiniGame>(game->Index).m_MiniGameCommingSoon = true;
    OpenHall(0);
    EXPECT_TRUE(driver.Shows("Coming soon"));
    EXPECT_FALSE(driver.CanTap("Play"));
}

TEST_F(Hall, GameNamesKeepTheirLanguageUntilTheListIsFilledAgain) {
    const auto name = [&] {
        return driver.WaitFor("Tiles/Rows").Children()[0]->FindDescendant("Name")->Get<engine::Label>()->PlainText();
    };
    const auto change = [&](rtDataEnum::TABLE language) {
        CorvaneDataManager::LoadLanguageData(language, true);
        PopUpManager* popups = PopUpManager::Instance();
        // The change runs as a routine over several frames, so the texts are compared after it is
        // done.
        const engine::RunningRoutine routine = popups->StartRoutine(popups->LanguageChange());
        driver.WaitUntil([&] { return routine.IsDone(); }, "the popups to change language");
    };
    OpenHall(0);
    ASSERT_EQ(name(), "Wheel of Fortune");
    change(rtDataEnum::TABLE::LanguageRussia);
    // The tile's name was written when the list was filled and stays English, while the button's
    // own text changes at once. Opening the hall again fills the list in Russian.
    EXPECT_EQ(name(), "Wheel of Fortune");
    EXPECT_TRUE(driver.Shows("Играть"));
    LeaveHall();
    OpenHall(0);
    EXPECT_EQ(name(), "Колесо удачи");
    // The language belongs to the data manager and outlasts the hall, so it is set back for
    // whatever runs next.
    change(rtDataEnum::TABLE::LanguageEnglish);
}

TEST_F(Hall, DartsStickKnockOutTargetsAndCanBeStartedAgain) {
    OpenHall(0);
    Choose(MGT_Dart);
    const auto pins = [&] { return hall->GetNode().GetAllBelow<UIMiniGameDartPin>().size(); };
    // Stuck pins also hold sprites below the same node, so they are taken off the count of
    // targets.
    const auto targets = [&] { return driver.WaitFor("Targets").GetAllBelow<engine::Sprite>().size() - pins(); };
    driver.Tap("Start");
    driver.TapAt(driver.PositionOf(driver.WaitFor("DartTarget")));
    driver.TapAt({-290, 370});
    driver.Wait(0.4f);
    // Of the first two throws, together one pin sticks and one of the ten targets is gone. Two
    // more throws make three pins, and a tap after Stop adds none.
    EXPECT_EQ(pins(), 1u);
    EXPECT_EQ(targets(), 9u);

    driver.TapAt({-280, 40});
    driver.TapAt({140, -40});
    Inspect("DartsThrown");
    driver.Tap("Stop");
    driver.TapAt({0, 40});
    EXPECT_EQ(pins(), 3u);
    driver.Tap("Start");
    EXPECT_EQ(pins(), 0u);
    EXPECT_EQ(targets(), 10u);
    // Darts can be left with a round started, unlike the paid games, and has to offer Start again
    // on return.
    driver.Tap("Back");
    Choose(MGT_Dart);
    EXPECT_TRUE(driver.CanTap("Start"));
}

}  // namespace
