/*
 * Opens the options and the popups around them, works their buttons as a player would, and checks
 * what is shown, stored and paid. The popups come from the shared PopUpManager, and prizes are
 * read back from the current player through Owned, so a reload of the player is visible to later
 * checks. Two themes recur: a popup must cope with a language change while it is open, and a prize
 * or an ending must come once even when the player taps again, returns or presses Back.
 */
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/text/LanguageCode.h"
#include "engine/widgets/Label.h"
#include "support/TestPlayer.h"
#include "support/TestScreens.h"
#include "ui/extras/UICredit.h"
#include "ui/extras/UIIntro.h"
#include "ui/options/OptionManager.h"
#include "ui/options/UIOptioinItem.h"
#include "ui/options/UIOption.h"
#include "ui/rewards/UIBaseReward.h"

namespace {

using Options = ScreenTest;

// Takes the index of a secret reward, not of an item: it follows the row's link to its item and
// returns how many the player has. The row must exist, as its pointer is used unchecked.
double Owned(int nSecretReward) {
    return PlayerGameInfo::Instance()->GetItemCount(
        CorvaneDataManager::Row<rtDataSecretReward>(nSecretReward)->linkRewardItem.GetData()->Index);
}

TEST_F(Options, EveryPopupFitsEveryLanguageAndClosesByButtonAndByKey) {
    // Each popup is paired with the button that closes it; the reward has an OK where the others
    // have a Close.
    const std::pair<UI_ID, const char*> popups[] = {{UI_OPTION, "Close"},
                                                    {UI_CREDIT, "Close"},
                                                    {UI_MORE_GAME, "Close"},
                                                    {UI_GOOGLE_PLAY, "Close"},
                                                    {UI_BASE_REWARD, "OK"}};
    for (const auto& [id, button] : popups) {
        auto& popup = Open<UIPopUp>(id);
        InEveryLanguage([&] {
            // A reward is told its texts by whoever grants it, in the language of the moment, as the credits do.
            if (auto* reward = dynamic_cast<UIBaseReward*>(&popup)) {
                const rtDataItem* item = CorvaneDataManager::Row<rtDataItem>(1002);
                reward->SetInfo(item, 30, CorvaneDataManager::ToLocalize("$strKey_UI_Congratulation"),
                                CorvaneDataManager::ToLocalize("$strKey_UI_Message_SecretReward_Description",
                                                               CorvaneDataManager::ToLocalize(item->m_strName), 30));
            }
            // The popup stays open while the language changes, so its rows and options are told to
            // fetch their texts again before the inspection.
            for (UIOptioinItem* row : popup.GetNode().GetAllBelow<UIOptioinItem>()) row->OnLanguageChange();
            if (auto* options = dynamic_cast<UIOption*>(&popup)) options->RefreshOption();
            Inspect(engine::EnumName(popup.GetPopUIID()));
        });
        driver.Tap(button);
        driver.Wait(0.5f);
        EXPECT_FALSE(IsOpen(id)) << id;

        // Opened a second time, as the button has just closed it, to try the other way out.
        Open<UIPopUp>(id);
        PopUpManager::Instance()->UpdateAndroidKey(AKR_Back);
        driver.Wait(0.5f);
        EXPECT_FALSE(IsOpen(id)) << id;
    }
}

TEST_F(Options, TheGameServiceAndTheOtherGameAnswerTheirButtons) {
    Open<UIPopUp>(UI_GOOGLE_PLAY);
    driver.Wait(1);
    driver.Tap("Achievements");
    driver.Wait(1);
    EXPECT_TRUE(IsOpen(UI_GAME_SERVICE)) << "the achievements ask for a sign-in first";
    // The key closes the sign-in window on top and leaves the page beneath it open.
    PressBack();
    driver.Wait(0.5f);
    EXPECT_TRUE(IsOpen(UI_GOOGLE_PLAY) && !IsOpen(UI_GAME_SERVICE));

    Open<UIPopUp>(UI_MORE_GAME);
    driver.Wait(1);
    driver.Tap("Download");
    driver.Wait(1);
    EXPECT_TRUE(IsOpen(UI_MORE_GAME)) << "a store page that is not set opens nothing";
}

TEST_F(Options, SwitchesAndTheLanguageAreStoredAndShownAtOnce) {
    Open<UIOption>(UI_OPTION);
    // The path names the row, then the side of its switch. The music is checked as well, to show
    // that one switch does not move the other.
    driver.Tap("OT_EffectSound/SwitchOff/Choice");
    EXPECT_FALSE(OptionManager::GetEffectSound());
    EXPECT_TRUE(OptionManager::GetBGMSound());

    driver.Tap("Choose");
    // Leaving the picker by the key, without a choice, must close it and still let it be opened
    // again.
    PressBack();
    driver.Wait(0.5f);
    EXPECT_FALSE(IsOpen(UI_OPTION_SELECT_LANGUAGE));
    driver.Tap("Choose");
    InEveryLanguage([&] { Inspect("LanguagePicker"); });
    driver.Tap("Русский");
    // Picking a language is followed by OK. The open options window then has to change its texts
    // by itself, without being reopened.
    driver.Tap("OK");
    driver.WaitFor("Музыка");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("Настройки") && driver.CanTap("Выбрать"));
    EXPECT_EQ(LanguageCode::GetToTable(), rtDataEnum::TABLE::LanguageRussia);
}

TEST_F(Options, TheSwitchesReadOnAndOffInEveryLanguage) {
    Open<UIOption>(UI_OPTION);
    // Builds a path such as "OT_EffectSound/SwitchOn/Text" and reads the label found there.
    const auto caption = [&](std::string_view row, std::string_view choice) {
        return driver.Find(engine::Format("{0}/{1}/Text", row, choice))->Get<engine::Label>()->Text();
    };
    InEveryLanguage([&] {
        for (const char* row : {"OT_BackgroundSound", "OT_EffectSound", "OT_LocalNotification"}) {
            // The captions are the same English words in all languages, so they are compared with
            // fixed texts and not with a localised one.
            EXPECT_EQ(caption(row, "SwitchOn"), "On") << row;
            EXPECT_EQ(caption(row, "SwitchOff"), "Off") << row;
        }
    });
}

TEST_F(Options, TheLanguagesStandInThreeColumnsAndTheLastOneAloneStartsItsRow) {
    Open<UIOption>(UI_OPTION);
    driver.Tap("Choose");
    driver.Wait(0.5f);
    // Three columns 210 apart and 37 left of the middle, three rows 100 apart; the seventh starts the third row.
    const std::pair<float, float> places[] = {{-247, 100}, {-37, 100}, {173, 100},  {-247, 0},
                                              {-37, 0},    {173, 0},   {-247, -100}};
    const std::vector<engine::Node*> choices = driver.Find("Choices")->Children();
    // Asserted, because the loop below uses the same index for both lists and would run past the
    // end of places. Index 4, for instance, is column 1 of row 1, at -37 and 0.
    ASSERT_EQ(choices.size(), std::size(places));
    for (size_t i = 0; i < choices.size(); ++i) {
        EXPECT_FLOAT_EQ(choices[i]->LocalPosition().x, places[i].first) << i;
        EXPECT_FLOAT_EQ(choices[i]->LocalPosition().y, places[i].second) << i;
    }
}

TEST_F(Options, AUsedCouponAndAnotherPlayersAreRefused) {
    // Marks this code as already used by the player, so typing it again must give the "used"
    // message, while the other code gets the "unavailable" one.
    player.SetUseCouponNumber("old_stranger");
    const std::pair<const char*, const char*> cases[] = {{"old_stranger", "$strKey_UI_Coupon_Used_Description"},
                                                         {"2", "$strKey_UI_Coupon_Error_Unavailable"}};
    Open<UIOption>(UI_OPTION);
    for (const auto& [typed, message] : cases) {
        driver.Tap("Enter Code");
        driver.Type(typed);
        driver.PressKey(engine::Key::Enter);
        driver.WaitFor(CorvaneDataManager::ToLocalize(message), 1);
        // Dismisses the refusal so that the entry button can be reached for the next code.
        driver.Tap("OK");
    }
}

TEST_F(Options, TheSocialPagePaysOnceOnComingBack) {
    const double before = Owned(60003);
    Open<UIOption>(UI_OPTION);
    driver.Tap("Visit");
    // Leaving the game and coming back is what triggers the payment, not the tap on the button.
    driver.Suspend({});
    const double paid = Owned(60003);
    EXPECT_GT(paid, before);
    // Closes the reward window. The second visit goes through the same steps and must leave the
    // amount unchanged.
    driver.Tap("OK");
    driver.Tap("Visit");
    driver.Suspend({});
    EXPECT_EQ(Owned(60003), paid);
}

TEST_F(Options, TheCreditsStopAtTwoBoxesAndAFalseEndAndSaveEachPrizeAtOnce) {
    player.SetTutorialComplete(FTP_Training);
    Open<UIOption>(UI_OPTION);
    driver.Tap("Credits");
    for (const auto& [box, index] : {std::pair{"FirstBox", 60000}, {"SecondBox", 60001}}) {
        const double before = Owned(index);
        // The box has to roll into view first, hence the 60 second allowance. This tap comes too
        // early to yield the prize.
        driver.Tap(box, 60);
        EXPECT_FALSE(player.IsGetedSecretReward(index)) << "while it still rolls";
        driver.Wait(20);
        driver.Tap(box);
        // Loads the player again before counting, so a prize that was held in memory but not saved
        // would be missing here.
        ReloadPlayer();
        EXPECT_GT(Owned(index), before);
        driver.Tap("OK");
    }
    // The third prize needs no tap: reaching the false end grants it.
    driver.WaitUntil([&] { return player.IsGetedSecretReward(60002); }, "the false end", 60);
}

TEST_F(Options, CreditsWithEveryPrizeFoundHideTheFirstBoxAndRollToTheRealEnd) {
    // Looked up on each call, because the credits are closed and opened again halfway through.
    const auto credits = [] { return PopUpManager::Instance()->GetPopUpUI<UICredit>(UI_CREDIT); };
    const auto shown = [&](const char* node) { return credits()->GetNode().FindDescendant(node)->IsActive(); };
    const auto rolledTo = [&] { return credits()->GetNode().FindDescendant("Roll")->LocalPosition().y; };
    player.SetTutorialComplete(FTP_Training);
    // Both box prizes count as found before the credits open, so this roll has no box to wait for.
    for (const int found : {60000, 60001}) player.SetSecretReward(found);
    Open<UIOption>(UI_OPTION);
    driver.Tap("Credits");
    driver.WaitUntil([&] { return player.IsGetedSecretReward(60002); }, "the false end", 90);
    // The roll moves up by 2900, which brings a line placed at -2900 to 0.
    EXPECT_FLOAT_EQ(rolledTo(), 2900) << "the false end, at -2900, stops at the centre";
    PressBack();

    // The second roll passes what the first one showed, and goes on to the last line at -3700.
    driver.Tap("Credits");
    // The false end was reached in the first roll, so now all three prizes are found. That hides
    // the first box and leaves the second box and both endings visible.
    EXPECT_FALSE(shown("FirstBox"));
    EXPECT_TRUE(shown("SecondBox") && shown("FalseEnd") && shown("TheEnd"));
    driver.Wait(60);
    // The last line is due between 60 and 75 seconds. The roll must then stand at exactly 3700 and
    // not overshoot.
    EXPECT_LT(rolledTo(), 3700);
    driver.Wait(15);
    EXPECT_FLOAT_EQ(rolledTo(), 3700);
    Inspect("CreditsAtTheEnd");
}

TEST_F(Options, TheIntroTurnsItsPagesAndEndsOnce) {
    int ends = 0;
    Open<UIIntro>(UI_INTRO).SetIntroEvent([&] { ++ends; });
    driver.Step();
    // Each page takes two taps: the first brings its line up in full, the second turns the page.
    // The count is checked before the second tap, so the ending cannot come while the last page is
    // still being read.
    for (const char* line : {"nobody counted", "red moon", "How many days"}) {
        driver.TapAt({0, 0});
        Inspect(line);
        EXPECT_TRUE(driver.Shows(line));
        EXPECT_EQ(ends, 0);
        driver.TapAt({0, 0});
    }
    driver.TapAt({0, 0});
    driver.TapAt({0, 0});
    PressBack();
    EXPECT_EQ(ends, 1) << "further taps and the back key must not start the game a second time";
}

TEST_F(Options, TheIntrosLinesAreSetAtTheirOwnSize) {
    Open<UIIntro>(UI_INTRO);
    driver.Step();
    const std::vector<engine::Node*> lines = driver.Find("Lines")->Children();
    // An empty list would let the loop below pass without checking a single line.
    ASSERT_FALSE(lines.empty());
    for (const engine::Node* line : lines) EXPECT_EQ(line->Get<engine::Label>()->FontSize(), 25);
}

TEST_F(Options, TheIntroWaitsASecondAndThenFadesItsFirstLineIn) {
    Open<UIIntro>(UI_INTRO);
    driver.Step();
    const engine::Label& first = *driver.Find("Lines")->Children().front()->Get<engine::Label>();
    driver.Wait(0.9f);
    EXPECT_EQ(first.Alpha(), 0);
    // After the second's wait it gains 0.3 a second.
    driver.Wait(1.1f);
    // 0.9 and 1.1 make two seconds, one of them after the wait, so the alpha is 1 x 0.3. The
    // tolerance of 0.05 allows about a sixth of a second either way.
    EXPECT_NEAR(first.Alpha(), 0.3f, 0.05f);
}

class Intro : public ScreenTest, public testing::WithParamInterface<rtDataEnum::TABLE> {};

TEST_P(Intro, EveryPageFitsItsLanguage) {
    // Loaded before the intro opens, so the pages are built in this language and not switched to
    // it afterwards.
    CorvaneDataManager::LoadLanguageData(GetParam(), true);
    Open<UIIntro>(UI_INTRO);
    driver.Step();
    for (int page = 0; page < 3; ++page) {
        driver.TapAt({0, 0});
        Inspect(engine::Format("Intro{0}", page));
        driver.TapAt({0, 0});
    }
}

// The language's enum name becomes part of the test name, so a failure tells which language did
// not fit. GoogleTest requires these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Intro, testing::ValuesIn(LanguageCode::m_arrayLanguage),
                         [](const auto& language) { return std::string(engine::EnumName(language.param)); });

TEST_F(Options, ARewardsListenerMayOpenTheNextReward) {
    const auto* gem = CorvaneDataManager::Row<rtDataItem>(1002);
    std::vector<double> paid;
    // Runs inside the first reward's own callback and opens the next reward from there, giving it
    // a new amount and a new listener before the first call has returned.
    const CorvaneEventListeneItemDataDoubleParam pay = [&](const rtDataItem*, double dCount) {
        paid.push_back(dCount);
        auto& next = Open<UIBaseReward>(UI_BASE_REWARD);
        next.SetInfo(gem, 2, "", "");
        next.SetEvent(
            CorvaneEventListeneItemDataDoubleParam([&](const rtDataItem*, double dNext) { paid.push_back(dNext); }));
    };
    auto& first = Open<UIBaseReward>(UI_BASE_REWARD);
    first.SetInfo(gem, 1, "", "");
    first.SetEvent(pay);
    driver.Tap("OK");
    driver.Tap("OK");
    // Closing after both rewards were confirmed must not pay a third time: the amounts stay 1 and
    // 2.
    first.Close();
    EXPECT_THAT(paid, testing::ElementsAre(1, 2));
}

}  // namespace
