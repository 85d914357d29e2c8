/*
 * Plays the rumble lobby through its widgets and checks the texts shown, the goods spent and what
 * is left after the player is reloaded. Typically a test arranges goods, chests, tuning or table
 * rows, opens the lobby by way of the campsite and then works with taps on node paths such as
 * "Points/Apply". Questions and shortage notices share one message box, so the helpers compare its
 * text before they answer. Chests depend on the clock, which the tests move by hand. The last
 * tests walk through the same screens to inspect their layout in each hub language.
 */
#include "SpendingTest.h"
#include "data/time/TimeManager.h"
#include "engine/platform/Http.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "online/ads/AdsManager.h"
#include "online/leagues/BossRumbleRankManager.h"
#include "online/social/SocialManager.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/GameItemInfo.h"
#include "player/items/ItemManager.h"
#include "ui/text/UIFuntion.h"

namespace {

using CorvaneDataManager::Row;
using CorvaneDataManager::ToLocalize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// They wait for 30 and 120 minutes.
constexpr int kBronze = 41001, kSilver = 41002;

// Adds the lobby's gestures and readings to SpendingTest. Helpers that take a path tap widgets,
// while Limits, Win and PassMinutes change tables, player or clock directly.
class RumbleLobby : public SpendingTest {
protected:
    // Time, ads and social services are made ready before the campsite is entered, so that chests
    // and videos find them running. Rows, tuning and chests that the lobby should start with have
    // to be set before this call.
    void OpenLobby() {
        FetchNetworkTime();
        AdsManager::Instance()->Init();
        SocialManager::Instance()->SocialInitialization({});
        SocialManager::Instance()->SocialLogin({});
        EnterCampsite();
        Enter();
    }
    void Enter() { TapAndWait("Camp/Rumble"); }
    void TapAndWait(std::string_view target) {
        driver.Tap(target);
        driver.Wait(1);
    }
    // The expected text names the goods that are short, here gems, and is built from the localized
    // strings, so it follows the loaded language. "Yes" leads on to the shop, "No" leaves it shut.
    void AnswerShortage(std::string_view button) {
        Answer(ToLocalize("$strKey_UI_Alram_GoodsNotEnough", UIFuntion::GetGoodsString(GT_GEM)), button);
    }
    void DeclineShop() { AnswerShortage("No"); }
    /// Expects a yes/no box with this text.
    void Answer(const std::string& text, std::string_view button) {
        EXPECT_EQ(TextOf("UI_MessageBox/Description"), text);
        TapAndWait(engine::Format("UI_MessageBox/{0}", button));
    }
    // Taps Yes twice, so a purchase that took effect once per tap would show in the balances. It
    // does not suit a purchase that ends in a shortage: that box has a Yes at the same path, which
    // the second tap could answer.
    void Confirm(std::string_view target) {
        driver.Tap(target);
        DoubleTap("UI_MessageBox/Yes");
    }
    void Spend(std::string_view row, int points) {
        for (int i = 0; i < points; ++i) Poke(engine::Format("{0}/Plus", row));
    }
    // Reads the applied levels, not the pending ones, as attack, skill attack, defence and HP. A
    // point in the MAT_Attack row raises the first two and one in MAT_Defence the last two, so a
    // single attack point turns 1, 1, 1, 1 into 2, 2, 1, 1.
    std::array<int, 4> Levels() const {
        return {player.GetBossRumbleUnitEnchantLevel(MAT_Attack), player.GetBossRumbleUnitEnchantLevel(MAT_SkillAttack),
                player.GetBossRumbleUnitEnchantLevel(MAT_Defence), player.GetBossRumbleUnitEnchantLevel(MAT_HP)};
    }
    std::string Attack() { return TextOf("MAT_Attack/Stat1/Value"); }
    static rtDataLimitUnitAbility& Limits() { return EditRow<rtDataLimitUnitAbility>(1); }

    // Returns the chest for further edits. The local pointer ends with the call, so the reference
    // is good only while the player's list holds the chest; after ReloadPlayer take it from the
    // list again. The box must be one for which CreateItem yields a COpenCoolTimeItemInfo. Chests
    // take the slots in the order they are won, beginning with Chest1.
    COpenCoolTimeItemInfo& Win(int box) {
        const auto chest = std::dynamic_pointer_cast<COpenCoolTimeItemInfo>(
            ItemManager::Instance()->CreateItem(Row<rtDataRandomBox>(box), 1));
        player.AddBossRumblemOpenCoolTimeRewardItem(chest);
        return *chest;
    }
    size_t Chests() const { return player.GetBossRumbleOpenCoolTimeRewardItem().size(); }
    // Returns once the countdown, "Left", is on screen. No other chest in view may be waiting,
    // because the popup then offers no "Choices/Unlock".
    void Unlock(std::string_view chest) {
        driver.Tap(chest);
        DoubleTap("Choices/Unlock");
        driver.WaitFor(engine::Format("{0}/Left", chest));
    }
    // The network time is fetched after the shift so that the game learns the new time, and the
    // second of waiting lets the lobby or an open popup redraw. Fractions count: 60.5 is an hour
    // and thirty seconds.
    void PassMinutes(double minutes) {
        driver.ShiftWallClock(engine::Duration::FromMinutes(minutes));
        FetchNetworkTime();
        driver.Wait(1);
    }
    double Keys() const { return player.GetGoodsCount(GT_NOMAL_KEY); }
    void InspectAll(std::string_view name) {
        InEveryHubLanguage([&] { Inspect(name); });
    }
    /// The first chest before and after the other one starts to unlock, and then that one.
    void InspectChestChecks(std::string_view other, const std::string& record) {
        // The popup is opened and closed once per language, so each inspection sees it filled in
        // that language. The names are joined: "chest-locked-" and "new" give "chest-locked-new".
        const auto inspect = [&](std::string_view chest, const std::string& name) {
            InEveryHubLanguage([&] {
                driver.Tap(chest);
                Inspect(name + record);
                PressBack();
            });
        };
        inspect("Chest1", "chest-locked-");
        // From here on the other chest holds the one wait allowed, so Chest1 is seen again in the
        // state where it cannot be unlocked.
        Unlock(other);
        inspect("Chest1", "chest-other-");
        inspect(other, "chest-waiting-");
        driver.Wait(1);
    }
};

TEST_F(RumbleLobby, PointsStayPendingUntilTheyAreApplied) {
    SetGoods(GT_BOSSRUMBLE_POINT, 5);
    OpenLobby();
    const std::string attack = Attack();
    // Nothing is pending yet, so there is nothing to take back, apply or reset, and none of the
    // three may raise a question.
    Poke("MAT_Attack/Minus");
    Poke("Points/Apply");
    Poke("Points/Reset");
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSENO));
    // Three points up and one down leave two pending: 5 - 2 = 3 remain, and level 1 has +2 beside
    // it. The attack figure already follows the pending points, yet a start is answered with an
    // error.
    Spend("MAT_Attack", 3);
    Poke("MAT_Attack/Minus");
    EXPECT_THAT((std::array{TextOf("Remain/Amount"), TextOf("Points/MAT_Attack/Level")}),
                ElementsAre("3/5", "Lv.1\n(+2)"));
    EXPECT_NE(Attack(), attack);
    driver.Tap("RumblePage/Start");
    Answer(ToLocalize("$strKey_UI_BossRumble_Apply_Error"), "Yes");

    TapAndWait("RumblePage/Leave");
    Enter();
    EXPECT_THAT((std::array{TextOf("Remain/Amount"), Attack()}), ElementsAre("5/5", attack));

    // The held button repeats its press until the points run out: 1 + 4 = 5. Applied levels stay
    // at 1 until the question is confirmed, then attack becomes 1 + 1 = 2 and defence 1 + 4 = 5,
    // each with its partner. Five points are used, although ten levels are gained.
    Spend("MAT_Attack", 1);
    driver.Hold("MAT_Defence/Plus", 4);
    EXPECT_EQ(TextOf("Remain/Amount"), "0/5");
    EXPECT_THAT(Levels(), ElementsAre(1, 1, 1, 1));
    Confirm("Points/Apply");
    ReloadPlayer();
    EXPECT_THAT(Levels(), ElementsAre(2, 2, 5, 5));
    EXPECT_EQ(player.GetBossRumbleUsePoint(), 5);
    EXPECT_EQ(rumbleStarts, 0);
}

TEST_F(RumbleLobby, ARowAtItsCapTakesNoPoint) {
    // Attack starts at level 1. Two presses bring it to 3, and of the next three only one counts,
    // which reaches 4. Five presses thus use 2 + 1 = 3 points.
    Limits().m_AttackLevel = 4;
    OpenLobby();
    for (const int presses : {2, 3}) {
        Spend("MAT_Attack", presses);
        Confirm("Points/Apply");
    }
    EXPECT_THAT(Levels(), ElementsAre(4, 4, 1, 1));
    EXPECT_EQ(player.GetBossRumbleUsePoint(), 3);
}

TEST_F(RumbleLobby, StatsOfLevelsPastAnyPlayStopAtTheLargestFigureThatFits) {
    // A file may hold such levels: the stats they give lie past the last suffix, "az", or past any number.
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
        *player.GetGameData()->m_BossRumbleInfo.AddLevel(type) = 2'000'000'000;
    player.AddItem(CorvaneDataManager::Row<rtDataItem>(16103), 1);
    player.GetItem(16103)->m_ItemBaseInfo->m_nLevel = INT_MAX;
    OpenLobby();
    for (const char* stat : {"MAT_Attack/Stat1", "MAT_Attack/Stat2", "MAT_Defence/Stat1", "MAT_Defence/Stat2"})
        EXPECT_EQ(TextOf(engine::Format("{0}/Value", stat)), "999.99az") << stat;
    InspectAll("lobby-far-levels");
    TapAndWait("RumblePage/Following");
    // The largest figure and the longest level fit beside their names, as everywhere else.
    EXPECT_EQ(TextOf("16103/ItemLevel"), "Lv.2147483647");
    InspectAll("gear-far-levels");
    const engine::Node* values = driver.Find("RumblePage/Values");
    // An ASSERT ends the test here, where an EXPECT would go on and use a null node. The count
    // makes sure that the loop below really checks four figures.
    ASSERT_TRUE(values);
    ASSERT_EQ(values->Children().size(), 4u);
    for (const engine::Node* line : values->Children())
        EXPECT_EQ(line->FindChild("Value")->Get<engine::Label>()->PlainText(), "999.99az");
    EXPECT_FALSE(driver.Shows("Infinity")) << driver.DescribeScreen();
}

TEST_F(RumbleLobby, AResetAndMorePointsCostWhatTheyShow) {
    // The maximum lies two above the 40 points at hand, so a single purchase reaches it.
    SetTuning("BossRumbleMaxPoint", 42);
    SetGoods(GT_GEM, 9);
    OpenLobby();
    Spend("MAT_Defence", 2);
    Confirm("Points/Apply");
    EXPECT_THAT((std::array{TextOf("Reset/Amount"), TextOf("BuyPoints/Amount")}), ElementsAre("10", "50"));
    // 9 gems are short of both 10 and 50. The shortage shows only after the question's Yes, which
    // is tapped once so that no second tap lands on the next box.
    for (const char* button : {"Points/Reset", "Points/BuyPoints"}) {
        driver.Tap(button);
        driver.Tap("UI_MessageBox/Yes");
        DeclineShop();
        EXPECT_FALSE(IsOpen(UI_SHOP));
    }
    driver.Tap("Points/Reset");
    driver.Tap("UI_MessageBox/Yes");
    AnswerShortage("Yes");
    EXPECT_TRUE(IsOpen(UI_SHOP));
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSENO));
    TapAndWait("UI_Shop/Close");
    EXPECT_EQ(TextOf("Remain/Amount"), "38/40");
    EXPECT_EQ(player.GetGem(), 9);

    // 200 - 10 - 50 = 140 gems. The reset gives the two applied points back, the purchase lifts 40
    // to 42, and at the maximum a further press asks nothing.
    SetGoods(GT_GEM, 200);
    Confirm("Points/Reset");
    Confirm("Points/BuyPoints");
    Poke("Points/BuyPoints");
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSENO));
    EXPECT_EQ(TextOf("Remain/Amount"), "42/42");
    ReloadPlayer();
    EXPECT_THAT(Levels(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(player.GetGem(), 140);
}

TEST_F(RumbleLobby, OnlyPiecesWithinTheLimitAreWornAndOnlyInTheRumble) {
    for (const int helmet : {11101, 11301, 11401}) ContentsManager::Instance()->AddItem(Row<rtDataEquip>(helmet), 1);
    OpenLobby();
    const std::string health = TextOf("MAT_Defence/Stat2/Value");
    TapAndWait("RumblePage/Following");
    EXPECT_EQ(TextOf("Setting"), ToLocalize("$strKey_UI_BossRumble_EquipSetting"));
    TapAndWait("Gear/HelmetTab");
    // 11401 is owned but not offered. The other two are tapped in turn, and the later choice takes
    // the place of the earlier, as one helmet is worn at a time.
    EXPECT_FALSE(driver.Find("Gear/11401"));
    driver.Tap("Gear/11101");
    driver.Tap("Gear/11301");
    EXPECT_TRUE(driver.Find("Gear/11301/Worn") && !driver.Find("Gear/11101/Worn"));

    Limits().m_EquipGradeApply = 0;
    // Tapping the tab again builds the list under the changed limit. The worn 11301 stays in it,
    // while 11101 drops out.
    driver.Tap("Gear/HelmetTab");
    EXPECT_TRUE(driver.Find("Gear/11301") && !driver.Find("Gear/11101"));
    TapAndWait("RumblePage/Previous");
    EXPECT_TRUE(driver.CanTap("MAT_Attack/Plus") && !driver.CanTap("Gear/HelmetTab"));
    EXPECT_NE(TextOf("MAT_Defence/Stat2/Value"), health);
    ReloadPlayer();
    EXPECT_EQ((*player.GetBossRumbleEquipItemInfo())[EDT_HELMET]->GetItemIndex(), 11301);
}

TEST_F(RumbleLobby, ArtifactsCountUpToTheirCap) {
    SetGoods(GT_TOKEN, 1e9);
    OpenLobby();
    // Buys, sets the cap and enters the lobby afresh, so that the figure takes both into account.
    // std::stod reads the leading number and ignores what follows, so two results compare rightly
    // only while their texts carry the same suffix.
    const auto attackAt = [&](int level, int cap) {
        EXPECT_TRUE(ContentsManager::Instance()->OnBuyArtifactItem(nullptr, Row<rtDataArtifact>(20001), level));
        driver.Wait(1);
        if (IsOpen(UI_ARTIFACT_LEVEL_UP)) TapAndWait("UI_ArtifactLevelUp/OK");
        Limits().m_ArtifactLevel = cap;
        TapAndWait("RumblePage/Leave");
        Enter();
        return std::stod(Attack());
    };
    // Declarators are initialized from left to right, so the purchases happen in the order
    // written. Beyond the cap of 2 the third one adds nothing; a cap of 0 means no limit, so the
    // fourth shows more attack again.
    const double first = attackAt(1, 2), second = attackAt(2, 2);
    EXPECT_GT(second, first);
    EXPECT_EQ(attackAt(3, 2), second);
    EXPECT_GT(attackAt(4, 0), second);
}

TEST_F(RumbleLobby, SuppliesAreSoldWhileTheGemsLast) {
    SetGoods(GT_GEM, 44);
    const double potions = player.GetPotionItem()->GetItemCount(), bullets = player.GetHolyBulletItem()->GetItemCount();
    OpenLobby();
    TapAndWait("RumblePage/Following");
    TapAndWait("Gear/OtherTab");
    // The first two buys take 30 of the 44 gems together. The second pack of potions finds 14
    // left, too few, so potions grow by 5 and not by 10.
    for (const char* row : {"Potions/Buy", "HolyBullets/Buy", "Potions/Buy"}) Poke(row);
    EXPECT_EQ(player.GetGem(), 14);
    EXPECT_EQ(player.GetPotionItem()->GetItemCount(), potions + 5);
    EXPECT_EQ(player.GetHolyBulletItem()->GetItemCount(), bullets + 100);
    EXPECT_EQ(TextOf("Potions/Count"), engine::ToText(potions + 5));
}

TEST_F(RumbleLobby, ARunNeedsAKeyAndStartsOnce) {
    OpenLobby();
    SetGoods(GT_NOMAL_KEY, 0);
    driver.Tap("RumblePage/Start");
    Answer(ToLocalize("$strKey_UI_BossRumble_Keylack"), "No");
    SetGoods(GT_NOMAL_KEY, 1);
    // The second tap must not start another run, and the two seconds give a late second start time
    // to be counted.
    DoubleTap("RumblePage/Start");
    driver.Wait(2);
    EXPECT_EQ(rumbleStarts, 1);
}

TEST_F(RumbleLobby, KeysCostGemsAfterAQuestionOrAVideoWithout) {
    SetGoods(GT_GEM, 450);
    OpenLobby();
    SetGoods(GT_NOMAL_KEY, 0);
    TapAndWait("RumblePage/Keys");
    driver.Tap("VideoKey/Buy");
    driver.WaitUntil([&] { return Keys() == 1; }, "the video's key");
    driver.Wait(1);
    // The gained key may be announced in a popup of its own. Back is pressed only when something
    // lies over the key popup, as it could otherwise close that one.
    if (PopUpManager::Instance()->GetTopPopUpUI()->GetPopUIID() != UI_BOSSRUMBLEBUYKEY) PressBack();
    EXPECT_THAT((std::array{TextOf("OneKey/Amount"), TextOf("FiveKeys/Amount")}), ElementsAre("80", "360"));
    const auto isGrey = [&](const char* offer) {
        return driver.Find(offer)->Get<engine::Button>()->Target()->emphasis.unavailable;
    };
    EXPECT_FALSE(isGrey("OneKey/Buy") || isGrey("FiveKeys/Buy"));
    driver.Tap("FiveKeys/Buy");
    Answer(ToLocalize("$strKey_UI_BossRumble_BuykeyQuestion", 5), "No");
    // 450 - 360 = 90 gems still pay the 80 for one key and leave 10. With the video's key the
    // stock becomes 1 + 5 + 1 = 7.
    for (const char* offer : {"FiveKeys/Buy", "OneKey/Buy"}) {
        Confirm(offer);
        if (PopUpManager::Instance()->GetTopPopUpUI()->GetPopUIID() != UI_BOSSRUMBLEBUYKEY) PressBack();
    }
    // 10 gems pay for neither.
    EXPECT_TRUE(isGrey("OneKey/Buy") && isGrey("FiveKeys/Buy"));
    // A grey button still takes the tap: it skips the question and goes straight to the shortage
    // box.
    driver.Tap("OneKey/Buy");
    DeclineShop();
    Poke("VideoKey/Buy");
    EXPECT_FALSE(AdsManager::Instance()->IsShowADS() || driver.Find("UI_BossRumbleBuyKey/Refill"));
    EXPECT_THAT(TextOf("Stock/Amount"), StartsWith("7/"));
    EXPECT_EQ(player.GetGem(), 10);
    TapAndWait("UI_BossRumbleBuyKey/Close");
    EXPECT_FALSE(IsOpen(UI_BOSSRUMBLEBUYKEY));
}

TEST_F(RumbleLobby, OneChestWaitsAtATimeAndAVideoShortensTheWait) {
    Win(kBronze);
    const COpenCoolTimeItemInfo& silver = Win(kSilver);
    OpenLobby();
    Poke("Chest3");
    EXPECT_EQ(TextOf("Chest2/Wait"), "02:00:00");
    Unlock("Chest1");
    TapAndWait("Chest2");
    EXPECT_TRUE(driver.Shows(ToLocalize("$strKey_UI_BossRumble_OpenAnotherDescription")));
    EXPECT_TRUE(driver.Find("Choices/OpenNow") && !driver.Find("Choices/Unlock") && !driver.Find("Choices/Watch"));
    TapAndWait("UI_BossRumbleCoolTimeRewardCheck/Close");

    TapAndWait("Chest1");
    // The popup is open while the wait runs out, so it has to turn to "OPEN" by itself.
    PassMinutes(30);
    EXPECT_EQ(TextOf("Time/Amount"), "OPEN");
    DoubleTap("Choices/Open");
    EXPECT_EQ(Chests(), 1u);
    TapAndWait("UI_BossRumbleCoolTimeReward/OK");

    // The popup has shown a ripe chest, and must not take the next for one.
    Unlock("Chest2");
    driver.Tap("Chest2");
    DoubleTap("Choices/Watch");
    driver.WaitUntil([&] { return silver.m_nADSViewCount > 0; }, "the video");
    driver.Wait(1);
    // The video takes 30 minutes off: 120 - 30 = 90, less the moments since the unlocking, hence
    // 01:29 and not 01:30.
    EXPECT_THAT(TextOf("Time/Amount"), StartsWith("01:29"));
    ReloadPlayer();
    // The chest left over is first in the list, although its slot is still Chest2. It is read from
    // the player again because the earlier reference belongs to the time before the reload.
    EXPECT_EQ(player.GetBossRumbleOpenCoolTimeRewardItem().at(0)->m_nADSViewCount, 1);
}

TEST_F(RumbleLobby, AChestOpensAtOnceForThePriceShownOrByATouchWhenRipe) {
    Win(kSilver);
    Win(kBronze);
    SetGoods(GT_GEM, 17);
    OpenLobby();
    Unlock("Chest1");
    // Silver was won first and is Chest1. After 60.5 of its 120 minutes a little under 59.5
    // remain, for which the lobby asks 18 gems.
    PassMinutes(60.5);
    EXPECT_EQ(TextOf("Chest1/Amount"), "18");
    driver.Tap("Chest1");
    // 17 gems are one short of opening it now.
    EXPECT_TRUE(driver.Find("Choices/OpenNow")->Get<engine::Button>()->Target()->emphasis.unavailable);
    driver.Tap("Choices/OpenNow");
    DeclineShop();
    EXPECT_EQ(Chests(), 2u);

    SetGoods(GT_GEM, 100);
    // One known helmet replaces the prizes, so the test can look for exactly that piece in the
    // player's items.
    player.GetBossRumbleOpenCoolTimeRewardItem().at(0)->m_listRewardItemInfo = {
        ItemManager::Instance()->CreateItem(Row<rtDataEquip>(11401), 1)};
    driver.Tap("Chest1");
    EXPECT_EQ(TextOf("OpenNow/Amount"), "18");
    EXPECT_FALSE(driver.Find("Choices/OpenNow")->Get<engine::Button>()->Target()->emphasis.unavailable);
    DoubleTap("Choices/OpenNow");
    EXPECT_EQ(player.GetGem(), 82);
    EXPECT_EQ(player.GetItem(11401)->GetItemCount(), 1);
    TapAndWait("UI_BossRumbleCoolTimeReward/OK");

    // The second chest keeps its slot after the first is gone. 31 minutes exceed bronze's 30, so a
    // touch opens it without the choices.
    Unlock("Chest2");
    PassMinutes(31);
    DoubleTap("Chest2");
    EXPECT_TRUE(IsOpen(UI_BOSSRUMBLECOOLTIMEREWARD));
    ReloadPlayer();
    EXPECT_EQ(Chests(), 0u);
}

TEST_F(RumbleLobby, ChestsThatCannotBeShownAreKeptAndHoldUpNoOther) {
    // The first chest names a box index of 999999 and the third a slot of 5, so both places look
    // free. The third also counts as already waiting, yet Chest2 can be unlocked, and all three
    // stay in the player's list.
    Win(kBronze).m_nDataIndex = 999999;
    Win(kBronze);
    COpenCoolTimeItemInfo& astray = Win(kBronze);
    astray.m_nSlot = 5;
    astray.m_bOpenStart = true;
    OpenLobby();
    EXPECT_TRUE(driver.Find("Chest1/Free") && driver.Find("Chest3/Free"));
    Unlock("Chest2");
    EXPECT_EQ(Chests(), 3u);
}

TEST_F(RumbleLobby, WithoutItsLimitsTheLobbyCanStillBeLeft) {
    SetTuning("BossRumbleLimiteIndex", 999);
    OpenLobby();
    // The order matters: "RumblePage/Leave" comes last, since the other controls are gone once the
    // lobby is left.
    for (const char* control : {"RumblePage/Start", "Points/Apply", "Points/Reset", "Points/BuyPoints",
                                "RumblePage/Following", "Gear/HelmetTab", "Gear/OtherTab", "RumblePage/Leave"}) {
        Poke(control);
        driver.Wait(0.5f);
        EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSENO)) << control;
    }
    EXPECT_TRUE(driver.CanTap("Camp/Rumble"));
    EXPECT_EQ(rumbleStarts, 0);
}

TEST_F(RumbleLobby, TheRankingCatchesUpWithTheRecordAndShowsFullScores) {
    player.SetBossRumbleScore(4200);
    OpenLobby();
    // The id is set after OpenLobby, which logs in, and before Init, so the ranking starts with
    // this player.
    player.SetUniqueID("ann");
    BossRumbleRankManager::Instance()->Init();
    for (int visit = 0; visit < 3; ++visit) {
        driver.Tap("RumbleRanking");
        driver.WaitUntil([&] { return driver.CanTap("UI_BossRumbleRank/Close"); }, "the ranking");
        driver.Wait(1);
        // The first visit does not show 4200 yet; from the second on the score is there, in full
        // digits. The comparison therefore expects false for visit 0 and true for 1 and 2.
        EXPECT_EQ(TextOf("Mine/Score").starts_with("4200"), visit > 0) << TextOf("Mine/Score");
        TapAndWait("UI_BossRumbleRank/Close");
    }
    player.SetUniqueID("guest");
    TapAndWait("RumbleRanking");
    EXPECT_FALSE(IsOpen(UI_BOSSRUMBLERANK));
}

TEST_F(RumbleLobby, WithoutABoardTheRankingSaysSoAndBlocksNothing) {
    // The new game has fetched a board already.
    BossRumbleRankManager::Instance()->GetNode().Destroy();
    // The step lets the destruction take effect before the replies change. Every address with this
    // prefix then answers with HTML, which is no board, and the manager begins again with Init.
    driver.Step();
    driver.GetWorld().GetHttp().Route("embedded://content/corvane_",
                                      [](std::string_view) { return engine::HttpReply{.body = "<html>"}; });
    OpenLobby();
    player.SetUniqueID("ann");
    BossRumbleRankManager::Instance()->Init();
    TapAndWait("RumbleRanking");
    EXPECT_TRUE(driver.Shows(ToLocalize("$strKey_UI_Message_Network_Error"))) << driver.DescribeScreen();
    PressBack();
    driver.Wait(1);
    EXPECT_TRUE(driver.CanTap("RumblePage/Start"));
}

TEST_F(RumbleLobby, TheLimitsSayWhetherTitlesCountInTheSameWordInEveryLanguage) {
    OpenLobby();
    for (const auto& [bTitles, strEnglish, strRussian] :
         {std::tuple{true, "Titles: Yes", "Титулы: Yes"}, {false, "Titles: No", "Титулы: No"}}) {
        // The row is changed before the language loads, so that OnLanguageChange redraws the
        // limits with both. Each round ends in English, which leaves that language loaded for
        // whatever comes next.
        Limits().m_TitleApply = bTitles;
        CorvaneDataManager::LoadLanguageData(rtDataEnum::TABLE::LanguageRussia, true);
        hub->OnLanguageChange();
        EXPECT_THAT(TextOf("RumblePage/Limits"), HasSubstr(strRussian));
        CorvaneDataManager::LoadLanguageData(rtDataEnum::TABLE::LanguageEnglish, true);
        hub->OnLanguageChange();
        EXPECT_THAT(TextOf("RumblePage/Limits"), HasSubstr(strEnglish));
    }
}

TEST_F(RumbleLobby, ANewPlayersLobbyFitsEveryLanguage) {
    OpenLobby();
    SetGoods(GT_NOMAL_KEY, 1);
    InspectAll("lobby-new");
    // The rules stay open only while the button is held, so the press lasts through the
    // inspections and is released afterwards.
    driver.Press(driver.PositionOf(driver.WaitFor("RumblePage/Help")));
    EXPECT_TRUE(driver.Find("RumblePage/Rules"));
    InspectAll("lobby-rules");
    driver.Release();
    EXPECT_FALSE(driver.Find("RumblePage/Rules"));
    TapAndWait("RumblePage/Following");
    TapAndWait("Gear/WingsTab");
    InspectAll("lobby-bare");
    driver.Tap("Gear/OtherTab");
    InspectAll("lobby-supplies");
    driver.Tap("RumblePage/Keys");
    InspectAll("keys");
}

TEST_F(RumbleLobby, ANewPlayersChestsFitEveryLanguage) {
    Win(kSilver);
    Win(kBronze);
    OpenLobby();
    InspectChestChecks("Chest2", "new");
    // The unlocked Chest2 is bronze, so 31 minutes are enough and the tap leads straight to the
    // prizes, leaving silver as the one chest.
    PassMinutes(31);
    driver.Tap("Chest2");
    InspectAll("chest-prizes-new");
    EXPECT_EQ(Chests(), 1u);
}

TEST_F(RumbleLobby, ALatePlayersLobbyAndChestsFitEveryLanguage) {
    StartLateGame();
    OpenLobby();
    InspectChestChecks("Chest4", "late");
    driver.Tap("RumblePage/Keys");
    InspectAll("keys-late");
    TapAndWait("UI_BossRumbleBuyKey/Close");
    // Twelve points are left pending, so that the inspected rows show their added levels too.
    Spend("MAT_Attack", 12);
    InspectAll("lobby-late");
    TapAndWait("RumblePage/Following");
    // One minute more than twelve hours, so that Chest4, unlocked above, is ripe when it is
    // tapped.
    PassMinutes(721);
    InspectAll("lobby-gear");
    driver.Tap("Chest4");
    InspectAll("chest-prizes");
}

}  // namespace
