/*
 * Tests the campsite hub: its pages, the places of its controls, and the popups, rewards and
 * online services reached from it. Most tests tap buttons by name, while some call the hub's
 * handlers directly to reach them without a button. What a service needs, such as network time or
 * a sign-in, is given step by step, so that the refusal before it can be checked as well. The
 * camera's page number tells where the player is: 0 is the campsite itself and 3 the lobby.
 */
#include "data/CheatManager.h"
#include "data/time/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/WidgetRoot.h"
#include "online/cloud/CloudDataManager.h"
#include "online/leagues/LeagueManager.h"
#include "online/social/SocialManager.h"
#include "player/items/ItemInfo.h"
#include "presentation/cameras/CampsiteCameraMove.h"
#include "support/TestCampsite.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"

using CorvaneDataManager::ToLocalize;

namespace {

class HubTest : public CampsiteTest {
protected:
    // The page comes from the camera's own state, so the tests check where the view went and not
    // which button was pressed.
    int Page() { return driver.GetWorld().FindInScene<CampsiteCameraMove>()->GetPage(); }

    // Time passes on both sides of the press, so that a popup still opening gets the key and one
    // still closing is gone before the next check.
    void Back() {
        driver.Wait(0.6f);
        driver.PressBack();
        driver.Wait(0.6f);
    }

    // Ends on the campsite page, so that the next language starts where the first did. The
    // record's name is joined to the page's, giving names such as NewGuardian or LateSkill.
    void InspectPages(const std::string& record) {
        InEveryHubLanguage([&] {
            for (const std::string page : {"Guardian", "Inventory", "Skill", "Artifact", "Campsite"}) {
                driver.Tap(page + "Menu");
                Inspect(record + page);
            }
        });
    }
};

TEST_F(HubTest, PagesOfANewGameAreCleanInEveryLanguage) {
    EnterCampsite();
    // A new game has no time machine button; the late game below must have one that can be tapped.
    EXPECT_FALSE(driver.Find("MenuBottom/TimeMachine"));
    InspectPages("New");
}

TEST_F(HubTest, PagesOfALateGameAreCleanInEveryLanguage) {
    StartLateGame();
    EnterCampsite();
    EXPECT_EQ(TextOf("Battle/Day"), "Day 1234");
    EXPECT_TRUE(driver.CanTap("MenuBottom/TimeMachine"));
    InspectPages("Late");
}

TEST_F(HubTest, CaptionsAtTheSidesKeepAMarginOfEightFromTheEdgesInEveryLanguage) {
    constexpr float kMargin = 8;
    EnterCampsite();
    // The camera sees the 720 units of the design across.
    const engine::Rect view = engine::Stack::ViewOf(*driver.Find("HubCamera")->Get<engine::Camera>());
    // Turns world distances into design units: the width of the camera's view equals the width of
    // the design.
    const float unitsPerWorld = engine::WidgetRoot::kDesignWidth / view.width;
    InEveryHubLanguage([&] {
        for (const char* side : {"MenuLeft", "MenuRight"}) {
            for (const engine::Label* label : driver.Find(side)->GetAllBelow<engine::Label>()) {
                if (label->Text().empty()) continue;
                const engine::Node& node = label->GetNode();
                const engine::Rect text = label->TextRect();
                // Both ends of the text are measured, in world space, so a caption that grows to
                // either side is caught. With a design 720 wide, each end may lie at most 720 / 2
                // - 8 = 352 units from the middle.
                for (const float x : {text.x, text.x + text.width}) {
                    const float fromMiddle = std::abs(node.ToWorld({x, 0, 0}).x - engine::Middle(view).x);
                    EXPECT_LE(fromMiddle * unitsPerWorld, engine::WidgetRoot::kDesignWidth / 2 - kMargin)
                        << node.Path() << " " << label->PlainText();
                }
            }
        }
    });
}

TEST_F(HubTest, ControlsLieWhereTheTutorialsPoint) {
    EnterCampsite();
    // Positions are in design units from the middle of the screen, paired with the page that the
    // tap must lead to. The last pair returns to page 0, where the battle button is checked next.
    const std::pair<engine::Vec2, int> steps[] = {
        {{-158, -606}, -1}, {{158, -606}, 1}, {{290, -606}, 2}, {{-29, -606}, 0}};
    for (const auto& [position, page] : steps) {
        // Taps the bare position and not a named node, so a button that has moved fails the test
        // even if it still works.
        driver.TapAt(position);
        driver.Wait(0.3f);
        EXPECT_EQ(Page(), page);
        // The scenery exists on the campsite page alone, so it must go and come back with it.
        EXPECT_EQ(driver.Find("CampsiteScenery") != nullptr, page == 0);
    }
    // Allows less than one unit of difference, enough for rounding but not for a changed layout.
    EXPECT_LT(glm::distance(driver.PositionOf(*driver.Find("MenuBottom/Battle")), {0, -389}), 1);
    driver.Tap("InventoryMenu");
    EXPECT_LT(glm::distance(driver.PositionOf(*driver.Find("SlideRight")), {330, 294}), 1);
}

TEST_F(HubTest, BackLeadsToTheCampsiteAndThenAsksToQuit) {
    EnterCampsite();
    driver.Tap("SkillMenu");
    // From another page Back just returns to the campsite; the question about quitting needs a
    // second press there.
    Back();
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSENO));
    Back();
    EXPECT_TRUE(IsOpen(UI_MESSAGEBOX_YSENO));
}

TEST_F(HubTest, TheLobbyWaitsForTheTimeAndASignIn) {
    SocialManager::Instance()->SocialInitialization({});
    EnterCampsite();
    driver.Tap("MenuBottom/Rumble");
    // Without the network time the tap leads to no more than a notice, which is closed before the
    // time is fetched.
    driver.Tap("UI_MessageBoxOK/OK");
    FetchNetworkTime();
    driver.Tap("MenuBottom/Rumble");
    driver.Tap(ToLocalize("$strKey_UI_Option_GooglePlayLogIn"));
    driver.Wait(2);
    // Signing in does not carry on to the lobby by itself; the player has to ask again.
    EXPECT_EQ(Page(), 0);

    TimeManager::Instance()->UpdateTimeZone();
    hub->OpenBossRumble();
    // The block must be up at once, while the camera is still on its way to page 3.
    EXPECT_TRUE(IsOpen(UI_SCREEN_BLOCK));
    driver.WaitUntil([this] { return Page() == 3; }, "the lobby", 3);
    driver.Tap("RumblePage/Leave");
    EXPECT_EQ(Page(), 0);
}

TEST_F(HubTest, EitherPlatformButtonAsksForASignInAndThenOpensTheService) {
    SocialManager::Instance()->SocialInitialization({});
    EnterCampsite();
    // Before the sign-in the question takes the place of the service's popup.
    hub->OpenGameCenter();
    EXPECT_TRUE(IsOpen(UI_MESSAGEBOX_YSENO));
    EXPECT_FALSE(IsOpen(UI_GOOGLE_PLAY));
    driver.Tap(ToLocalize("$strKey_UI_Option_GooglePlayLogIn"));
    driver.Wait(2);
    // Both handlers open the same popup, so one loop over member pointers covers them. Back closes
    // it, or the second round would find it open already.
    for (const auto open : {&UICampsiteMode::OpenGameCenter, &UICampsiteMode::OpenGooglePlay}) {
        (hub->*open)();
        EXPECT_TRUE(IsOpen(UI_GOOGLE_PLAY));
        Back();
        EXPECT_FALSE(IsOpen(UI_GOOGLE_PLAY));
    }
}

TEST_F(HubTest, AGiftIsGrantedOnce) {
    SetGoods(GT_GEM, 0);
    // Without a decoded gift the counts below would prove nothing, so a failure ends the test
    // here.
    ASSERT_TRUE(
        player.m_GiftManager.JsonDecode(R"([{"coupon": "HELLO", "google": 1, "item_index": 1002, "item_count": 50}])"));
    EnterCampsite();
    // OTHER matches no gift, the first HELLO grants 50 gems and the second is refused as used: 0 +
    // 50 = 50.
    for (const char* number : {"OTHER", "HELLO", "HELLO"}) hub->OnRewardGift(number);
    EXPECT_EQ(player.GetGem(), 50);
    EXPECT_TRUE(player.IsUsedCouponNumber("HELLO"));
}

TEST_F(HubTest, EachButtonOpensItsPopup) {
    StartLateGame();
    EnterCampsite();
    const std::pair<const char*, UI_ID> buttons[] = {
        {"Attendance", UI_ATTENDANCE},    {"Achievements", UI_ACHIEVEMENT},
        {"Challenges", UI_CHALLENGE},     {"Gifts", UI_GIFT},
        {"Options", UI_OPTION},           {"Store", UI_SHOP},
        {"MiniGames", UI_MINIGAME},       {"Compose", UI_EQUIP_COMPOSE},
        {"MoreGames", UI_MORE_GAME},      {"TimeMachine", UI_TIME_MACHINE},
        {"Ranking", UI_MESSAGEBOX_YSENO}, {"Service", UI_MESSAGEBOX_YSENO}};
    for (const auto& [button, popup] : buttons) {
        driver.Tap(std::string("Camp/") + button);
        EXPECT_TRUE(IsOpen(popup)) << button;
        Back();
        // The popup must be gone before the next round, since it could cover the next button.
        EXPECT_FALSE(IsOpen(popup)) << button;
    }
}

TEST_F(HubTest, TipsBeginWithTheSecondAndTurnEveryTenSeconds) {
    EnterCampsite();
    // The tips' keys end in 2, 3 and nothing, so the tip without a number comes round last.
    for (const std::string number : {"2", "3", ""}) {
        EXPECT_EQ(TextOf("Camp/Tip"), ToLocalize("$strKey_UI_Message_Game_WarningMessage" + number));
        // Slightly more than ten seconds, so each check falls just after a turn: at 0, 10.1 and
        // 20.2 seconds.
        driver.Wait(10.1f);
    }
}

TEST_F(HubTest, MiniGamesTakeTheirStakeButDartsDoNot) {
    SetGoods(GT_MEDAL, 100);
    EnterCampsite();
    // One added row serves all four kinds of game; its type is changed before each start.
    rtDataMiniGame& game = AddRow<rtDataMiniGame>(900001);
    game.m_MiniGameCost = 10;
    // A prize that newer tables no longer hold is drawn afresh.
    player.SetMiniGameRouletteIndex(987654);
    // The medals left after each start at cost 10 and a count of 3, a stake of 30: 100 - 30 = 70,
    // darts leave 70, then 40, then 10.
    const std::pair<MiniGameType, double> plays[] = {
        {MGT_Roulette, 70}, {MGT_Dart, 70}, {MGT_Slot, 40}, {MGT_CardGame, 10}};
    for (const auto& [type, left] : plays) {
        game.m_MiniGameType = type;
        hub->OnMiniGameStart(&game, 3);
        EXPECT_EQ(player.GetMedal(), left);
    }
    // The index without a row was replaced by one that exists.
    EXPECT_TRUE(CorvaneDataManager::Row<rtDataRoulette>(player.GetMiniGameRouletteIndex()));
    EXPECT_EQ(TextOf("MiniGames/Medals"), "10");

    // The stake is 30 again but 10 medals are left, so the start is refused with a message.
    hub->OnMiniGameStart(&game, 3);
    ExpectMessage(ToLocalize("$strKey_UI_Shop_Buy_Error_Description", ToLocalize("$strKey_medal_1")));
    game.m_MiniGameType = MGT_Roulette;
    // With no prizes to draw from, a roulette that the player could just afford must not take its
    // 10 medals.
    TestStore().ClearTable(rtDataRoulette::kTable);
    hub->OnMiniGameStart(&game, 1);
    EXPECT_EQ(player.GetMedal(), 10);
}

TEST_F(HubTest, LeavingFromTheMoreGamesPageIsRewardedOnce) {
    EnterCampsite();
    const auto& reward = *CorvaneDataManager::Row<rtDataSecretReward>(60004);
    const auto held = [&] { return player.GetItemCount(reward.linkRewardItem.GetDataIndex()); };
    const double before = held();
    // Leaving from the campsite page itself earns nothing.
    driver.Suspend({});
    EXPECT_EQ(held(), before);
    // The first leave from the page pays and opens the reward popup. The second adds nothing, so
    // the same total is expected both times, and no popup.
    for (const bool first : {true, false}) {
        driver.Tap("Camp/MoreGames");
        driver.Suspend({});
        EXPECT_EQ(held(), before + reward.m_RewardItemCount);
        EXPECT_EQ(IsOpen(UI_BASE_REWARD), first);
        if (first) Back();
    }
}

TEST_F(HubTest, EventRewardPaysOncePerPeriod) {
    // The tuning ties the code to the event reward and has to be set before the code is entered.
    SetTuning("EventCode", CT_EventReward);
    CheatManager::Instance()->CheatKey("EventCode");
    SetGoods(GT_GEM, 0);
    FetchNetworkTime();
    EnterCampsite();
    driver.Tap("EventReward");
    driver.WaitFor("UI_BaseReward");
    Back();
    // The gems were set to 0 after the code was entered, so the 200 come from the button alone.
    EXPECT_EQ(player.GetGem(), 200);
    EXPECT_FALSE(driver.CanTap("EventReward"));
    EXPECT_FALSE(IsOpen(UI_SCREEN_BLOCK));
}

TEST_F(HubTest, LeagueIsJoinedByARebirthAndLaterShowsItsRanking) {
    StartLateGame();
    player.InitLeague();
    FetchNetworkTime();
    CloudDataManager::Instance()->OnReadyCloudData();
    SocialManager::Instance()->SocialInitialization({});
    EnterCampsite();
    driver.Tap("Camp/League", 10);
    driver.Tap(ToLocalize("$strKey_UI_Option_GooglePlayLogIn"));
    driver.Tap("Camp/League", 30);
    driver.Wait(1);
    // The first tap led to the sign-in and the second to the offer to join, as the player is in no
    // league yet.
    EXPECT_TRUE(driver.Shows(ToLocalize("$strKey_UI_League_Join_Description")));
    Back();

    const std::string id = LeagueManager::Instance()->GetLeagueData()->strLeagueID;
    // Joins directly, without the popup, so that the same button now opens the ranking.
    player.JoinLeague(id);
    driver.Tap("Camp/League");
    driver.Wait(2);
    EXPECT_TRUE(IsOpen(UI_LEAGUE));
    EXPECT_FALSE(IsOpen(UI_SCREEN_BLOCK));
    Back();

    // Forgets the membership, so the button asks again. Saying yes joins the same league and
    // starts the run over: day 1 and stage 1001 in place of the late game's progress.
    player.GetJoinTheLeague().clear();
    driver.Tap("Camp/League");
    driver.Tap(ToLocalize("$strKey_UI_YES"));
    EXPECT_TRUE(player.IsJoinLeague(id));
    EXPECT_EQ(player.GetSurvivalModeLiveDay(), 1);
    EXPECT_EQ(player.GetCurStageIndex(), 1001);
}

}  // namespace
