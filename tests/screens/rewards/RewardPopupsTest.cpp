
/*
 * Opens the popups for rewards, gifts, achievements, challenges and titles, and checks their
 * layout, their texts and that a reward is paid once. The fixture's helpers open a popup with its
 * callbacks; InspectAll walks through the set, closing each popup before the next. Tests that need
 * special data change tables, quests or server replies before the popup reads them, or ask for a
 * refresh afterwards. Gifts must be loaded with LoadGifts before OpenGifts can list them.
 */
#include "data/CorvaneDataManager.h"
#include "data/server/ContentServer.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/ShopManager.h"
#include "player/items/ItemInfo.h"
#include "player/ports/PlayerMenus.h"
#include "player/quests/QuestManager.h"
#include "screens/rewards/gifts/UIGift.h"
#include "screens/rewards/notices/UILevelupRewardInfo.h"
#include "screens/rewards/notices/UIRestBonusReward.h"
#include "screens/rewards/notices/UIStageRewardItemList.h"
#include "screens/rewards/quests/UIChallenge.h"
#include "screens/rewards/titles/UITitleName.h"
#include "screens/rewards/titles/UITitleNameItem.h"
#include "support/TestPlayer.h"
#include "support/TestScreen.h"
#include "support/TestScreens.h"
#include "support/TestTables.h"
#include "ui/lists/UIItem.h"
#include "ui/ports/FeatureScreens.h"
#include "ui/rewards/UIBaseReward.h"

namespace {

using CorvaneDataManager::Row;

class RewardPopups : public ScreenTest {
protected:
    void OpenAchievements() {
        FeatureScreens::Get().OpenAchievement(&player,
                                              {ContentsManager::Instance(), &ContentsManager::OnChallengeReward});
    }
    void OpenGifts() {
        auto& popup = Open<UIGift>(UI_GIFT);
        // Notes the coupon and then marks the gift as taken on the player, so its row makes way
        // for the next gift.
        popup.SetEvent([this](const std::string& strNumber) {
            taken.push_back(strNumber);
            player.SetRewardGiftItem(strNumber);
        });
        popup.SetInfo(&player);
    }
    void LoadGifts() {
        // Loading is a routine that advances with the world, so the gifts are not there until the
        // steps below have run.
        player.StartRoutine(player.LoadGiftData());
        driver.Step(5);
    }
    void InspectAndLeave(const std::string& name) {
        Inspect(name);
        PressBack();
        // Gives the closing popup time to go, so that it is not in the next picture.
        driver.Wait(0.4f);
    }
    void InspectAll(const std::string& suffix) {
        PlayerMenus::Get().OpenLevelupRewardInfo(player.GetAccountInfo(), 999);
        InspectAndLeave("LevelUp" + suffix);
        Open<UIRestBonusReward>(UI_REST_BONUS_REWARD).SetInfo(&player, 12345, player.GetGold() + 4821.7, {});
        InspectAndLeave("Rest" + suffix);
        FeatureScreens::Get().OpenAdsDetailInfo(ShopManager::Instance()->RefreshADSRewardItem(), {});
        InspectAndLeave("Video" + suffix);
        OpenAchievements();
        // Four pictures, each followed by a drag 850 units up the list; the picture after the loop
        // shows where the last drag ended.
        for (int page = 0; page < 4; ++page) {
            Inspect(engine::Format("Achievements{0}{1}", page, suffix));
            driver.Drag({-100, -450}, {-100, 400}, 2);
        }
        InspectAndLeave("AchievementsEnd" + suffix);
        FeatureScreens::Get().OpenChallenge(&player, {});
        InspectAndLeave("Challenges" + suffix);
        Open<UIChallengeCountReward>(UI_CHALLENGE_COUNT_REWARD).SetInfo(ItemList(5, player.GetItemGoods(GT_GEM)));
        InspectAndLeave("ChallengeBox" + suffix);
        OpenGifts();
        InspectAndLeave("Gifts" + suffix);
        Open<UITitleName>(UI_TITLENAME).SetInfo(&player);
        // Opens the detail popup on top of the list. The first InspectAndLeave below closes the
        // detail, the second the list, so their order matters.
        driver.Tap("TitleRow");
        InspectAndLeave("Title" + suffix);
        InspectAndLeave("Titles" + suffix);
    }

    // Coupons in the order they were claimed.
    std::vector<std::string> taken;
};

TEST_F(RewardPopups, FitInEveryLanguageForANewPlayer) {
    // Loaded once, ahead of the loop, because InspectAll opens the gift popup without loading
    // anything.
    LoadGifts();
    InEveryLanguage([&] { InspectAll(""); });
}

TEST_F(RewardPopups, FitInEveryLanguageLateInTheGame) {
    StartLateGame();
    InEveryLanguage([&] { InspectAll("Late"); });
}

// As a piece that a compose gives is shown: the prize the player now holds, with its level, and "+1".
TEST_F(RewardPopups, APrizeShowsItsLevelAndCountWholeAndApart) {
    constexpr int kPiece = 16103;
    player.AddItem(Row<rtDataItem>(kPiece), 1);
    const auto piece = player.GetItem(kPiece);
    for (const int level : {1, 150, INT_MAX}) {
        // The level is written straight into the piece the player holds, so the same object serves
        // all three rounds. INT_MAX gives the longest text, Lv.2147483647, which must appear with
        // every digit.
        piece->m_ItemBaseInfo->m_nLevel = level;
        InEveryLanguage([&] {
            Open<UIBaseReward>(UI_BASE_REWARD)
                .SetInfo(piece, 1, CorvaneDataManager::ToLocalize("$strKey_UI_Congratulation"),
                         CorvaneDataManager::ToLocalize("$strKey_UI_EquipCompose_Complete",
                                                        CorvaneDataManager::ToLocalize(piece->GetItemName())));
            // Read without any wait, so SetInfo itself has to have filled the labels.
            EXPECT_EQ(driver.Find("Prize/ItemLevel")->Get<engine::Label>()->PlainText(),
                      engine::Format("Lv.{0}", level));
            EXPECT_EQ(driver.Find("Prize/ItemCount")->Get<engine::Label>()->PlainText(), "+1");
            InspectAndLeave(engine::Format("PrizeLevel{0}", level));
        });
    }
}

TEST_F(RewardPopups, LevelUpClosesByItselfEvenWhenPaused) {
    // With the clock's scale at zero, a countdown in game time would stand still; the popup has to
    // count real time.
    driver.GetWorld().GetClock().SetTimeScale(0);
    PlayerMenus::Get().OpenLevelupRewardInfo(Row<rtDataAccountInfo>(2), 999);
    // The popup must still be open after 4.8 seconds, as its boss items are counted then, and has
    // to be gone within about one more.
    driver.Wait(4.8f);
    EXPECT_EQ(driver.WaitFor("BossItems").GetAllBelow<UIItem>().size(), 6u);
    driver.WaitUntilGone("UI_LevelupRewardInfo", 1);
}

TEST_F(RewardPopups, LevelUpNamesTheOfferThatItOpens) {
    // Takes the first offer that needs level 2 or more and opens a single popup for it. If no row
    // qualified, nothing would open and the check for the shop text would fail.
    for (const rtDataShop* offer : CorvaneDataManager::Rows<rtDataShop>()) {
        if (offer->m_NeedAcountLevel < 2) continue;
        PlayerMenus::Get().OpenLevelupRewardInfo(Row<rtDataAccountInfo>(2), offer->m_NeedAcountLevel);
        break;
    }
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.Shows("New in the shop"));
    driver.Tap("UI_LevelupRewardInfo/OK", 5);
    driver.WaitUntilGone("UI_LevelupRewardInfo", 1);
}

TEST_F(RewardPopups, RestBonusPaysOnceHoweverItIsClosed) {
    // The empty way stands for the back key alone. In each round the further presses of Back try
    // to collect again, which would make 1901 instead of 950.5.
    for (const std::string_view way : {"OK", "Close", ""}) {
        double dPaid = 0;
        Open<UIRestBonusReward>(UI_REST_BONUS_REWARD).SetInfo(&player, 1200, 950.5, [&](int, double dGold) {
            dPaid += dGold;
        });
        driver.Wait(0.5f);
        // The label drops the fraction, while the callback receives the full 950.5.
        EXPECT_TRUE(driver.Shows("1,200") && driver.Shows("+950 gold"));
        if (!way.empty()) driver.Tap(way);
        PressBack();
        PressBack();
        driver.Wait(0.5f);
        EXPECT_EQ(dPaid, 950.5) << way;
    }
}

TEST_F(RewardPopups, VideoOfferStaysOpenWhileItPlays) {
    int nPlayed = 0;
    // The callback just counts, so nothing here tells the popup to close; it has to stay open of
    // its own accord.
    FeatureScreens::Get().OpenAdsDetailInfo(ShopManager::Instance()->RefreshADSRewardItem(), [&] { ++nPlayed; });
    driver.Tap("Play");
    driver.Wait(0.5f);
    EXPECT_EQ(nPlayed, 1);
    EXPECT_TRUE(IsOpen(UI_ADS_REWARD_ITEM_INFO));
}

TEST_F(RewardPopups, StripShowsTenRewardsAtMost) {
    // A minimal strip built from text: the inactive Slot is the template for the rewards, and its
    // Count label shows the amounts.
    auto& strip = PartOf<UIStageRewardItemList>(SpawnScreen(R"(
- {name: Strip, UIStageRewardItemList: {m_ScrollViewItems: ., m_ItemTemplate: Slot}, children: [{name: Slot, active: false, UIItem: {m_labelItemCount: Count}, children: [{name: Count, Label: {}}]}]})"),
                                                "Strip");
    ItemRecordList rewards;
    // Twelve rewards of one item with the counts 1000 to 1011, so each can be told apart by its
    // text. The tenth is +1,009 and the eleventh, +1,010, must not appear.
    for (int i = 0; i < 12; ++i) rewards.emplace_back(std::make_shared<CItemBaseInfo>())->Init(1002, 0, 1000 + i);
    strip.SetInfo(rewards);
    // The rewards come in one after another: the second is not there yet at the start, and after
    // two seconds the tenth is.
    EXPECT_FALSE(driver.Shows("+1,001"));
    driver.Wait(2);
    EXPECT_TRUE(driver.Shows("+1,009"));
    EXPECT_FALSE(driver.Shows("+1,010"));
}

TEST_F(RewardPopups, AchievementIsClaimedOnce) {
    OpenAchievements();
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.CanTap("Claim"));
    const auto quest = player.GetAchievemneInfo().back();
    const auto* reward = quest->GetQuestRewardItem()->As<rtDataGoods>();
    // Worked out before the claim, from the goods held now plus the reward; a second payment would
    // overshoot it.
    const double dExpected = player.GetGoodsCount(reward->m_GoodsType) + quest->GetQuestRewardCount();
    // Adds the whole target at once and then has the quest check itself. The sort and the update
    // that follow bring the finished quest and its Claim button into the open popup.
    quest->AddConditionCount(quest->GetQuestTargetConditonCount(), 0);
    quest->CheckConditionCount();
    QuestManager::Instance()->SortAchievements();
    ContentsManager::Instance()->UpdateAchievementInfo();
    Inspect("AchievementDone");

    // The place is kept because the first tap may take the button away. The second tap falls on
    // the same spot and must not claim again.
    const engine::Vec2 claim = driver.PositionOf(driver.WaitFor("Claim"));
    driver.TapAt(claim);
    driver.TapAt(claim);
    driver.Tap("UI_BaseReward/OK");
    driver.WaitUntilGone("UI_BaseReward");
    EXPECT_EQ(player.GetGoodsCount(reward->m_GoodsType), dExpected);
    EXPECT_FALSE(driver.CanTap("Claim"));
}

TEST_F(RewardPopups, AchievementRowsAreNamedAfterTheTypeOfTheirFirstQuest) {
    OpenAchievements();
    driver.Wait(0.5f);
    std::vector<std::string> names;
    // The names are gathered in row order, and the comparison below wants exactly nine of them.
    // QT_MonsterKill appears twice because two chains begin with a quest of that type.
    for (const engine::Node* row : driver.Find("UI_Achievement/Rows")->Children()) names.push_back(row->Name());
    // A new player has already done the first collection goal, which sorts first; the other chains follow in their
    // order, as far as the window of nine rows reaches.
    EXPECT_THAT(names,
                testing::ElementsAre("QT_ItemCollection", "QT_StageGoal", "QT_UserLevel", "QT_MonsterKill",
                                     "QT_MonsterKill", "QT_Rebirth", "QT_StageClear", "QT_SkillUse", "QT_ItemEnchant"));
}

TEST_F(RewardPopups, ChallengeBoxesOpenOnlyWhenFull) {
    // A reference into the player's own data, so the later change from 4 to 5 reaches the popup
    // while it is open.
    auto& counts = player.GetGameData()->m_ChallengeInfo;
    // Both boxes are one short of full, so tapping them must not open the reward popup.
    counts.m_nChallengeSuccess5Count = 4;
    counts.m_nChallengeSuccess10Count = 9;
    FeatureScreens::Get().OpenChallenge(&player, {});
    driver.Tap("Box5");
    driver.Tap("Box10");
    EXPECT_TRUE(driver.Shows("4/5") && driver.Shows("no challenges"));
    EXPECT_FALSE(IsOpen(UI_CHALLENGE_COUNT_REWARD));
    counts.m_nChallengeSuccess5Count = 5;
    driver.Tap("Box5");
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Shows("Rewards in the chest: 1"));
}

TEST_F(RewardPopups, GiftOfAnUnknownItemGetsNoRow) {
    ContentServer::Get().SetAddress("embedded://publisher");
    // The address and its reply have to be in place before LoadGifts asks for them.
    driver.GetWorld().GetHttp().Route("embedded://publisher/", [](std::string_view) {
        return engine::HttpReply{200, R"([{"coupon": "a", "google": 1, "item_index": 1002, "item_count": 1},
                                          {"coupon": "b", "google": 1, "item_index": 424242, "item_count": 1},
                                          {"coupon": "c", "google": 1, "item_index": 1003, "item_count": 1}])"};
    });
    LoadGifts();
    OpenGifts();
    // Each claim removes its row, so the second tap finds the next gift. Coupon b names an item
    // the table lacks and gets no row, which is why c follows a.
    driver.Tap("Claim");
    driver.Tap("Claim");
    EXPECT_THAT(taken, testing::ElementsAre("a", "c"));
    EXPECT_FALSE(driver.CanTap("Claim"));
    EXPECT_TRUE(driver.Shows("No gifts"));
}

TEST_F(RewardPopups, GiftTextsAreShownAsTheGiftFileWritesThemInEveryLanguage) {
    ContentServer::Get().SetAddress("embedded://publisher");
    driver.GetWorld().GetHttp().Route("embedded://publisher/", [](std::string_view) {
        // The first gift's texts look like keys of the language table, yet they must appear letter
        // by letter; the second gift has ordinary text.
        return engine::HttpReply{200, R"([{"coupon": "a", "titlename": "$strKey_UI_Gift_Name",
                                           "description": "$strKey_UI_Reward",
                                           "google": 1, "item_index": 1002, "item_count": 100},
                                          {"coupon": "b", "titlename": "Spring Fair", "description": "From us all",
                                           "google": 1, "item_index": 1003, "item_count": 1}])"};
    });
    LoadGifts();
    OpenGifts();
    InEveryLanguage([&] {
        // The popup stays open through all languages, so one step lets it take up the change
        // before its texts are read.
        driver.Step();
        for (const char* text : {"$strKey_UI_Gift_Name", "$strKey_UI_Reward", "Spring Fair", "From us all"})
            EXPECT_TRUE(driver.Shows(text))
                << text << " in language " << static_cast<int>(CorvaneDataManager::GetLanguage());
    });
}

TEST_F(RewardPopups, TitlesAreSortedIntoTabsAndAHiddenOneIsMasked) {
    auto& hidden = EditRow<rtDataTitleName>(30003);
    hidden.m_ShowConditionType = SCT_Dont;
    hidden.m_strName = "Рыцарь";
    // The manager is set up again after the edit, so that it works with the changed row.
    TitleNameManager::Instance()->Init(&player);
    driver.Wait(3);
    Open<UITitleName>(UI_TITLENAME).SetInfo(&player);
    EXPECT_TRUE(driver.Shows("[0/"));
    // Grants the title directly to the manager, and the update after it refreshes the open popup,
    // whose count goes from 0 to 1.
    ContentsManager::Instance()->OnGetTitleNameItem(nullptr, Row<rtDataTitleName>(30002));
    ContentsManager::Instance()->UpdateItemInfo();
    EXPECT_TRUE(driver.Shows("[1/"));
    Inspect("TitleStates");

    // Looks the row up anew at each call, because changing the tab changes which title comes
    // first.
    const auto first = [&] { return driver.WaitFor("TitleRow").Get<UITitleNameItem>(); };
    driver.Tap("Tab1");
    EXPECT_EQ(first()->GetTitleNameAbilityString(), "HP Bonus +10%, Attack Bonus +10%");
    driver.Tap("Tab2");
    EXPECT_EQ(first()->GetTitleNameData()->Index, 30001);
    driver.Tap("Tab3");
    driver.Tap("TitleRow");
    // The hidden title can still be opened, but its detail shows question marks in place of the
    // amount.
    EXPECT_EQ(driver.WaitFor("UI_TitleNameDetailInfo/Amount").Get<engine::Label>()->Text(), "??????");
}

}  // namespace
