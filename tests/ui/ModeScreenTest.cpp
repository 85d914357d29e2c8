/*
 * Spawns a UIManager root and a UIMode from templates, joins them, then taps, waits and presses
 * Back as a player would while checking what the screen shows. Callbacks append a word to one
 * shared list, heard, so a check on that list covers both how often something was reported and in
 * which order. Animated results are read after the driver has advanced the clock, which makes the
 * Wait and Step calls part of the checks. Rewards travel from the player's unconfirmed list
 * through the reward box to the player's goods.
 */
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "presentation/effects/EffectManager.h"
#include "support/TestScreen.h"
#include "support/TestScreens.h"
#include "ui/hud/UIGetItem.h"
#include "ui/menus/UIMenuCampsite.h"
#include "ui/menus/UIMenuInGameWindow.h"
#include "ui/rewards/UICardItem.h"
#include "ui/rewards/UIRewardBox.h"
#include "ui/root/UIManager.h"
#include "ui/root/UIMode.h"

namespace {

using testing::ElementsAre;
// Row indexes in the item table: the first is paid out as a count of gems, the second as a piece
// of equipment.
constexpr int kGem = 1002, kHelmet = 11301;

// Adds nothing of its own, so what is observed here is the behaviour of UIMode itself.
class PlainMode : public UIMode {};

class PlainWindow : public UIMenuInGameWindow {
    MENU_INGAME_TYPE GetMenuType() const override { return MIT_Hero; }
};

// Holds the joined screen. The members below have default initialisers, so root, mode and the
// empty list exist before the constructor body runs and can be wired together there.
class ModeScreen : public ScreenTest {
protected:
    ModeScreen() {
        root.OnScreenFadeStartDoneEvent = [this] { heard.push_back("covered"); };
        root.OnScreenFadeEndDoneEvent = [this] { heard.push_back("uncovered"); };
        root.OnStageNotifyEndEvent = [this] { heard.push_back("banner gone"); };
        root.SetUIMode(&mode);
        mode.InitPlayerGameInfo(&player);
        root.CreateMenuGoods([this] { heard.push_back("shop"); });
        root.UpdateGoods(&player);
        driver.Step();
    }

    // Replaces the player's unconfirmed rewards with one record per pair, in the order given.
    // Pairs with the same index stay separate records, and an index without a table row is
    // accepted too.
    void Await(std::initializer_list<std::pair<int, double>> rewards) {
        ItemRecordList records;
        for (const auto& [index, count] : rewards) {
            records.push_back(std::make_shared<CItemBaseInfo>());
            records.back()->m_nDataIndex = index;
            records.back()->m_dCount = count;
        }
        player.GetUnconfirmedRewardInfo() = records;
    }

    // Gives the local x of the bar's buttons in child order. Children whose name does not end in
    // "Menu" are skipped, so decoration inside the bar does not shift the result.
    std::vector<float> CentresOf(std::string_view bar) {
        std::vector<float> centres;
        for (const engine::Node* button : driver.Find(bar)->Children())
            if (button->Name().ends_with("Menu")) centres.push_back(button->LocalPosition().x);
        return centres;
    }

    UIManager& root = *SpawnTemplate("UI/Fixtures/PlainRoot").Get<UIManager>();
    PlainMode& mode = SpawnTemplate("UI/Fixtures/PlainMode").Add<PlainMode>();
    std::vector<std::string> heard;
};

TEST_F(ModeScreen, ShowsGoodsAndBarsInEveryLanguage) {
    player.AddGold(1234567);
    // The counter is told again after the gold changes: 1234567 then reads 1.23M, and the progress
    // of 0.25 below reads 25.0%.
    root.UpdateGoods(&player);
    root.UpdateLevelInfo(12, 0.25f, false);
    PartOf<UIMenuInGame>(mode.GetNode(), "InGameMenuBar").OnClickMenu(MIT_Guardian);
    PartOf<UIMenuCampsite>(mode.GetNode(), "CampsiteMenuBar").OnClickMenu(MCT_Campsite);
    InEveryLanguage([&] { Inspect("ModeScreen"); });

    EXPECT_TRUE(driver.Shows("1.23M") && driver.Shows("Lv.12") && driver.Shows("25.0%"));
    // The gaps of 200, 200 and 160 fit a bar 720 wide whose second button takes 240 and the others
    // 160. In the campsite bar the middle button takes 184 and the other four 134, again 720 in
    // all.
    EXPECT_THAT(CentresOf("InGameMenuBar"), ElementsAre(-280, -80, 120, 280));
    EXPECT_THAT(CentresOf("CampsiteMenuBar"), ElementsAre(-293, -159, 0, 159, 293));
    driver.Tap("Menu_Goods/Shop");
    EXPECT_THAT(heard, ElementsAre("shop"));
}

TEST_F(ModeScreen, OnlyTheSelectedButtonOfABarShowsItsNameOverALargerRaisedIcon) {
    struct Look {
        bool bName;
        int nIconWidth;
        float fIconY;
    };
    // Name shown, icon width and icon height: a selected button has its icon 70 wide and raised by
    // 17, the others 56 wide and not raised.
    const Look selected{true, 70, 17}, other{false, 56, 0};
    const auto looks = [&](std::string_view bar) {
        std::vector<std::tuple<bool, int, float>> seen;
        for (const engine::Node* button : driver.Find(bar)->Children()) {
            if (!button->Name().ends_with("Menu")) continue;
            const engine::Node& icon = *button->FindChild("Icon");
            seen.emplace_back(button->FindChild("Name")->IsActive(), icon.Get<engine::Sprite>()->Width(),
                              icon.LocalPosition().y);
        }
        return seen;
    };
    // Look has no equality operator, so both sides are turned into tuples, which compare and print
    // by themselves.
    const auto expect = [](std::initializer_list<Look> bar) {
        std::vector<std::tuple<bool, int, float>> wanted;
        for (const Look& look : bar) wanted.emplace_back(look.bName, look.nIconWidth, look.fIconY);
        return wanted;
    };

    auto& inGame = PartOf<UIMenuInGame>(mode.GetNode(), "InGameMenuBar");
    auto& campsite = PartOf<UIMenuCampsite>(mode.GetNode(), "CampsiteMenuBar");
    EXPECT_EQ(looks("InGameMenuBar"), expect({other, other, other, other}));
    inGame.OnClickMenu(MIT_Item);
    campsite.OnClickMenu(MCT_Guardian);
    // The new look is read 0.2 seconds after the click, so a longer transition would fail here.
    driver.Wait(0.2f);
    EXPECT_EQ(looks("InGameMenuBar"), expect({other, other, selected, other}));
    EXPECT_EQ(looks("CampsiteMenuBar"), expect({selected, other, other, other, other}));
    // Closing all menus must leave no button selected, as before the first click.
    inGame.OnAllCloseMenu();
    driver.Wait(0.2f);
    EXPECT_EQ(looks("InGameMenuBar"), expect({other, other, other, other}));
}

TEST_F(ModeScreen, AStageChangeBlocksTouchesAndReportsEachStep) {
    root.BlockScreen();
    root.ShowNextStageName("Day 2", "Whispering Wood", engine::kBlack, [&] { heard.push_back("banner up"); });
    // A banner is already up, so this request is turned down: its callback still runs, ahead of
    // the first banner's own, but its text does not replace "Day 2".
    root.ShowNextStageName("Day 3", "", engine::kBlack, [&] { heard.push_back("refused"); });
    Inspect("Banner");
    EXPECT_TRUE(driver.Shows("Day 2"));
    EXPECT_FALSE(driver.CanTap("HeroMenu"));

    // A fade of zero length still has to report that the screen is covered, and one step is enough
    // for it.
    root.ShowStageScreenFadeStart(0);
    driver.Step();
    root.HideNextStageName();
    root.ShowStageScreenFadeEnd(0.2f);
    // One second outlasts the 0.2 second fade and lets the banner leave, so both reports are in
    // before the block is lifted.
    driver.Wait(1);
    root.BlockScreenEnd();
    EXPECT_THAT(heard, ElementsAre("refused", "banner up", "covered", "uncovered", "banner gone"));
    EXPECT_TRUE(driver.CanTap("HeroMenu"));
}

TEST_F(ModeScreen, TheChestGrantsOneRewardForEachTapAndSurvivesAVanishedRow) {
    const double gems = player.GetGem();
    Await({{kGem, 5}, {987654, 1}, {kHelmet, 1}, {kGem, 7}});
    mode.OpenUnconfirmedReward();
    // Three taps use up the gems, the row that no longer exists and the helmet. The gain is 5 and
    // not 12, which shows that the missing row costs a tap of its own instead of passing it on to
    // the last gems.
    for (int i = 0; i < 3; ++i) driver.Tap("Chest");
    EXPECT_EQ(player.GetGem(), gems + 5);
    EXPECT_TRUE(player.GetEquipItem(kHelmet));
    Inspect("Chest");

    // Left alone, the box closes by itself, and the fourth reward, which was never tapped for,
    // stays on the player's list.
    driver.Wait(5);
    EXPECT_FALSE(IsOpen(UI_REWARD_BOX));
    EXPECT_EQ(player.GetUnconfirmedRewardInfo().size(), 1u);

    InEveryLanguage([&] {
        // This overwrites the 7 gems left from above, so they are never paid.
        Await({{kGem, 1}, {kGem, 2}, {kGem, 3}});
        mode.OpenUnconfirmedReward();
        // Holding for a second takes all three rewards without separate taps.
        driver.Hold("Chest", 1);
        Inspect("EmptyChest");
    });
    // The 7 here is the number of languages, each paying 1 + 2 + 3 = 6 gems: 5 + 42 = 47 in all.
    EXPECT_EQ(player.GetGem(), gems + 5 + 7 * 6);
}

TEST_F(ModeScreen, TheChestOpensInItsWindowAndItsTrayHoldsWhatItWillShow) {
    // These look their node up on each call, so they stay valid when the box is opened a second
    // time.
    const auto chest = [&] { return driver.Find("Chest")->Get<engine::Sprite>()->GetSpriteName(); };
    const auto tray = [&] { return driver.Find("Tray")->Get<engine::Sprite>()->Width(); };
    const auto left = [&] { return driver.Find("LeftCount")->Get<engine::Label>()->Text(); };
    const std::string hint = CorvaneDataManager::ToLocalize("$strKey_UI_RewardBox_Description");
    Await({{kGem, 1}, {kGem, 2}, {kGem, 3}});
    mode.OpenUnconfirmedReward();
    driver.Wait(1);
    EXPECT_TRUE(driver.Find("UI_RewardBox/Window"));
    EXPECT_EQ(chest(), "Item_Box_03");
    // The tray takes 124 for each reward and 24 for its edges: 396 for three, 148 for the single
    // one at the end.
    EXPECT_EQ(tray(), 3 * 124 + 24);
    EXPECT_TRUE(driver.Shows(hint));

    // The lid opens with each tap and shuts again while chests are left; the chest jumps and comes back to its size.
    const auto size = [&] { return driver.Find("Chest")->LocalScale().x; };
    driver.Tap("Chest");
    EXPECT_EQ(chest(), "Item_Box_03_1");
    EXPECT_EQ(left(), "2");
    // A tenth of a second falls in the middle of the jump. By half a second the scale must be
    // exactly 1 again, not merely close to it.
    driver.Wait(0.1f);
    EXPECT_NE(size(), 1);
    driver.Wait(0.4f);
    EXPECT_EQ(chest(), "Item_Box_03");
    EXPECT_EQ(size(), 1);

    // The hold takes the two that remain. With nothing left, the lid stays open and the hint to
    // tap goes away.
    driver.Hold("Chest", 1);
    driver.Wait(0.5f);
    EXPECT_TRUE(player.GetUnconfirmedRewardInfo().empty());
    EXPECT_EQ(chest(), "Item_Box_03_1");
    EXPECT_EQ(left(), "0");
    EXPECT_FALSE(driver.Shows(hint));
    Inspect("OpenedChest");

    // One reward alone is not lost in a tray made for five.
    driver.Wait(5);
    Await({{kGem, 4}});
    mode.OpenUnconfirmedReward();
    driver.Wait(1);
    EXPECT_EQ(tray(), 124 + 24);
}

TEST_F(ModeScreen, TheBackKeyClosesTheChestThroughItsListenerOnceAndThenAsksToQuit) {
    Await({{kGem, 5}});
    auto& box = Open<UIRewardBox>(UI_REWARD_BOX);
    // The box is wired by hand: the mode grants the rewards as usual, while the closing listener
    // writes down how many were left.
    box.Init({&mode, &UIMode::OnRewardBoxOpen},
             [&](const ItemRecordList& left) { heard.push_back(std::to_string(left.size())); });
    box.SetInfo(player.GetUnconfirmedRewardInfo());
    driver.PressBack();
    // The second press reaches a box that is already closing and must not call the listener again.
    driver.PressBack();
    driver.Wait(6);
    EXPECT_THAT(heard, ElementsAre("1"));

    // Nothing was taken the first time, so the one reward is still on the list. The reference from
    // the first opening is used again, which relies on both openings giving the same box.
    Open<UIRewardBox>(UI_REWARD_BOX);
    box.Init({&mode, &UIMode::OnRewardBoxOpen},
             [&](const ItemRecordList& left) { heard.push_back(std::to_string(left.size())); });
    box.SetInfo(player.GetUnconfirmedRewardInfo());
    driver.Wait(1);
    driver.Tap("Chest");
    // The position is taken beforehand so that the second tap lands on the same spot even though
    // the box has begun to close.
    const engine::Vec2 ok = driver.PositionOf(*driver.Find("OK"));
    driver.TapAt(ok);
    driver.TapAt(ok);
    driver.Wait(1);
    EXPECT_THAT(heard, ElementsAre("1", "0"));
    EXPECT_FALSE(IsOpen(UI_REWARD_BOX));

    // With no popup left to close, the key brings up the quit question.
    driver.PressBack();
    EXPECT_TRUE(IsOpen(UI_MESSAGEBOX_YSENO));
}

TEST_F(ModeScreen, TheTickerTheBlockAndTheSignInQuestionFitEveryLanguage) {
    PopUpManager::Instance()->SetUsableAlram(true);
    InEveryLanguage([&] {
        const std::string warning = CorvaneDataManager::ToLocalize("$strKey_UI_Message_Skill_CanNotUse");
        mode.SetSkillWarningMessage(warning);
        Inspect("Ticker");
        EXPECT_TRUE(driver.Shows(warning));

        for (const UI_ID id : {UI_SCREEN_BLOCK, UI_DEBUG_STRING, UI_MESSAGEBOX_YSE, UI_MESSAGEBOX_YSENO}) {
            if (id == UI_MESSAGEBOX_YSENO) {
                // This box is reached through the failed login check and not by its id, so that
                // the sign-in question itself is what gets inspected.
                EXPECT_FALSE(mode.CheckSocialLogin());
            } else {
                Open<UIPopUp>(id);
            }
            Inspect(engine::EnumName(id));
            driver.PressBack();
            driver.Wait(0.5f);
            EXPECT_FALSE(IsOpen(id)) << id;
        }
        driver.Wait(5);
    });
}

TEST_F(ModeScreen, AFlightOfIconsHandsItsRewardOverOnceAtTheCounter) {
    int arrivals = 0;
    auto& flyIns = PartOf<UIGetItemManager>(mode.GetNode(), "FlyIns");
    const stGetItemEffect request{.itemData = CorvaneDataManager::Row<rtDataItem>(kGem),
                                  .vStart = mode.GetNode().Position(),
                                  .vEnd = root.GetGoodsPosition(GT_GEM),
                                  .nImageSizeW = 48,
                                  .OnAddGetItemEvent = [&](auto) { ++arrivals; }};
    for (int round = 1; round <= 2; ++round) {
        flyIns.AddGetItem(request, 5, true);
        driver.Wait(4);
        // Five icons fly in each round, but the reward is handed over once per flight, not once
        // per icon.
        EXPECT_EQ(arrivals, round);
    }
    // Two flights of five leave five children and not ten, so the second flight reuses the icons
    // of the first. The size is asserted because the next line reads the fifth child.
    ASSERT_EQ(flyIns.GetNode().Children().size(), 5u);
    EXPECT_TRUE(engine::NearlyEqual(flyIns.GetNode().Children()[4]->Position(), request.vEnd));
}

TEST_F(ModeScreen, ACardOpensOnlyWhenAllowedAndOnlyOnce) {
    auto& card = PartOf<UICardItem>(mode.GetNode(), "Card");
    bool allowed = false;
    // The first callback decides whether a tap may open the card, the second hears that it turned,
    // the third that it has finished. The first reads allowed by reference, so changing the
    // variable later changes the answer.
    card.SetEvent([&](UICardItem*) { return allowed; }, [&](UICardItem*) { heard.push_back("turned"); },
                  [&](UICardItem*) { heard.push_back("done"); });
    card.SetCardInfo();
    card.SetData(CorvaneDataManager::Row<rtDataItem>(kHelmet));
    driver.Tap("Card");
    EXPECT_FALSE(card.IsOpen());

    allowed = true;
    driver.Tap("Card");
    // The second tap meets a card that is already opening, and "turned" must still be heard once.
    driver.Tap("Card");
    driver.Wait(2);
    Inspect("Card");
    EXPECT_THAT(heard, ElementsAre("turned", "done"));
    EXPECT_EQ(PartOf<engine::Sprite>(card.GetNode(), "Paper").GetSpriteName(), "Card_Front");

    // Its glow goes back once: a second close leaves the glow's next user alone.
    card.CloseCard();
    // The effect is requested between the two closes. A card that still held on to its glow would
    // switch this one off at the second close.
    const engine::Handle<engine::Node> next(
        EffectManager::AddEffectInPool("outgame_gamble_Rotation", engine::Vec3(), engine::kNoRotation));
    card.CloseCard();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->IsActive());
}

TEST_F(ModeScreen, AWindowClosedAtOnceInMidSlideStaysDown) {
    auto& window = engine::CreateNode("Window").Add<PlainWindow>();
    window.Init(&player, nullptr, nullptr, [&] { heard.push_back("closed"); });
    window.Open(false);
    // Two frames leave the window partway through its opening slide.
    driver.Step(2);
    window.Close(true);
    // A slide that was still running would lift the window again during this second. Closed at
    // once, it stays at -314, and the closing callback is not called.
    driver.Wait(1);
    EXPECT_EQ(window.GetNode().LocalPosition().y, -314);
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
