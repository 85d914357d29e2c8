/*
 * Drives the windows behind the HUD's menu buttons: hero enchants, potions and holy bullets,
 * guardians and rebirth. Most tests give the player exact goods, open a window through its menu
 * button, read a price or a promise from the shown text, act, and compare the player's record with
 * what was read. Amounts are often chosen one short of a price, or just enough for one purchase,
 * so that a double tap shows whether a second one slips through. Levels and tuning are written
 * before the HUD is shown, except where a later change is what the test is about.
 */
#include <climits>

#include "engine/widgets/Button.h"
#include "player/formulas/Formulas.h"
#include "player/ports/OnlineServices.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/BattleScreens.h"
#include "screens/battle/guardians/UIGuardianSpawnList.h"
#include "screens/battle/guardians/UIGuardianWindow.h"
#include "screens/battle/hero/UIEnchant.h"
#include "screens/battle/hero/UIHeroInfoWindow.h"
#include "screens/battle/items/UIPotionItem.h"
#include "support/GameLayout.h"

namespace {

using Windows = BattleScreens;

TEST_F(Windows, OneIsUpAtATimeAndItsButtonClosesIt) {
    ShowHud();
    TapMenu("Hero");
    EXPECT_TRUE(driver.CanTap("HeroWindow/Close"));
    driver.Tap("ItemMenu");
    // No wait lies between the tap and this check, so the old window must give way immediately and
    // not at the end of an animation.
    EXPECT_TRUE(driver.CanTap("ItemWindow/Close") && !driver.CanTap("HeroWindow/Close")) << "at once";
    // Tapping the menu of the window that is open closes it.
    TapMenu("Item");
    EXPECT_FALSE(driver.CanTap("ItemWindow/Close"));
    TapMenu("Rebirth");
    driver.Tap("RebirthWindow/Close");
    Wait(0.5f);
    EXPECT_EQ(hud->m_UIMenuButton->GetOpenMenuType(), MIT_None);
    EXPECT_TRUE(driver.CanTap("AdventureModeUI/Potion"));
    EXPECT_FALSE(driver.CanTap("GuardianMenu"));
}

TEST_F(Windows, ControlsLieWhereTheTutorialsPoint) {
    Have(GT_GOLD, 1e6);
    Have(GAT_POTION, 5);
    Have(GAT_HOLYBULLET, 5);
    ShowHud();
    // Taps go to fixed places instead of named nodes, so moving a control makes a later check
    // fail. Whoever moves one has to move the tutorial's pointer too.
    const auto tap = [this](float x, float y) {
        driver.TapAt({x, y});
        Wait(0.5f);
    };
    tap(291, -229);
    tap(291, -360);
    EXPECT_EQ(player.GetPotionItem()->GetItemCount(), 4);
    EXPECT_TRUE(player.m_bUseHollyBullet);
    const int level = player.GetUnitEnchantLevel(MAT_Defence);
    // Opens the hero window, and the next tap hits the defence row's button. The two pairs after
    // it do the same for the item window with its second potion rate and for the rebirth window.
    tap(-269, -602);
    tap(219, -363);
    EXPECT_EQ(player.GetUnitEnchantLevel(MAT_Defence), level + 1);
    tap(88, -608);
    tap(-24, -225);
    EXPECT_EQ(player.GetCurAutoPotionRateIndex(), 1);
    tap(269, -608);
    EXPECT_EQ(hud->m_UIMenuButton->GetOpenMenuType(), MIT_Rebirth);
}

TEST_F(Windows, AnEnchantCostsWhatItShowsAndBringsWhatItPromised) {
    ShowHud();
    TapMenu("Hero");
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence}) {
        // The name of the enum value is also the name of the row's node, so renaming one breaks
        // the lookup of the other.
        const std::string row(engine::EnumName(type));
        // The price is read as a plain number, which holds only while it is shown without a
        // suffix: "1.23K" would be read as 1.23.
        const double cost = std::stod(Text(row + "/Enchant/Amount"));
        const int level = player.GetUnitEnchantLevel(type);
        const std::string promised = Text(row + "/Next");
        // One gold short must be refused. With the exact price the first tap of the double tap
        // takes everything, and the second finds no gold.
        Have(GT_GOLD, cost - 1);
        driver.TapAt(Place(row + "/Enchant"));
        EXPECT_EQ(player.GetUnitEnchantLevel(type), level);

        Have(GT_GOLD, cost);
        driver.WaitFor("HeroMenu/Badge", 0.1f);
        DoubleTap(row + "/Enchant");
        EXPECT_EQ(player.GetGold(), 0);
        EXPECT_EQ(Text(row + "/Level"), engine::Format("Lv.{0} (+0)", level + 1));
        // What the row promised as its next value before the enchant must be its present value
        // afterwards.
        EXPECT_EQ(Text(row + "/Now"), promised);
        EXPECT_FALSE(driver.Find("HeroMenu/Badge") || hud->IsUnitEnchantAlram());
    }
}

TEST_F(Windows, TheHeroRowsShowWhatTheLastEnchantInTheWindowLeft) {
    ShowHud();
    TapMenu("Hero");
    const int level = player.GetUnitEnchantLevel(MAT_Attack);
    const std::string before = Text("MAT_Attack/Now");
    // An enchant that the window is not told of, as the record may change under it.
    Have(GT_GOLD, 1e6);
    // The enchant is made past the window, which therefore goes on showing the old level until an
    // enchant within it refreshes the rows.
    ASSERT_TRUE(ContentsManager::Instance()->OnUnitEnchantStart(
        Hero().GetPlayerUnitInfo().get(), MAT_Attack, GlobalFuntion::GetUnitUpGradeGoldCost(MAT_Attack, level)));
    TapMenu("Hero");
    TapMenu("Hero");
    EXPECT_EQ(Text("MAT_Attack/Level"), engine::Format("Lv.{0} (+0)", level)) << "opening refreshes nothing";
    EXPECT_EQ(Text("MAT_Attack/Now"), before);

    // Buying health also brings the attack row up to date, because every row is filled again and
    // not just the one that was tapped.
    driver.TapAt(Place("MAT_HP/Enchant"));
    EXPECT_EQ(Text("MAT_Attack/Level"), engine::Format("Lv.{0} (+0)", level + 1)) << "every row, after an enchant";
    EXPECT_NE(Text("MAT_Attack/Now"), before);
}

TEST_F(Windows, EnchantFiguresAreShortAmountsEvenPastTheLastSuffix) {
    ShowHud();
    TapMenu("Hero");
    UIEnchant& row = *driver.WaitFor("MAT_Attack", 0).Get<UIEnchant>();
    // 2^310 has 94 digits and 2^320 has 97: both are grouped by the last suffix, "az", the 30th.
    const std::pair<double, const char*> cases[] = {
        {999.5, "999.5"}, {1234, "1.23K"}, {std::ldexp(1.0, 310), "2085.92az"}, {std::ldexp(1.0, 320), "2135987.03az"}};
    for (const auto& [amount, text] : cases) {
        // All three figures get the same amount, so each is checked against the same text. 999.5
        // stays below the first suffix, while 1234 becomes 1.23K with the rest cut off after two
        // decimals.
        row.SetInfo(3, 1, amount, amount, amount);
        for (const char* figure : {"MAT_Attack/Now", "MAT_Attack/Next", "MAT_Attack/Enchant/Amount"})
            EXPECT_EQ(Text(figure), text) << figure;
        EXPECT_EQ(row.GetCost(), amount);
    }
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
        driver.WaitFor(engine::EnumName(type), 0)
            .Get<UIEnchant>()
            ->SetInfo(150, 20, std::ldexp(1.0, 310), std::ldexp(1.0, 310), std::ldexp(1.0, 310));
    // Every row now holds its widest figures at once, and a moment is left for them to be laid out
    // before the check.
    Wait(0.1f);
    EXPECT_THAT(CheckGameLayout(), IsEmpty());
}

TEST_F(Windows, EnchantFiguresOfLevelsPastAnyPlayStopAtTheLargestThatFits) {
    // A file may hold such levels: the stats and prices they give lie past any number.
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
        *player.GetGameData()->m_PlayerInfo.AddLevel(type) = 2'000'000'000;
    // The levels were written straight into the record, so the enchants must be worked out from
    // them again before the HUD reads any figure.
    player.InitUnitEnchant();
    ShowHud();
    TapMenu("Hero");
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence}) {
        const std::string row(engine::EnumName(type));
        SCOPED_TRACE(row);
        // Unlike the large but finite amounts in the test above, which keep their digits before
        // the suffix, these are all shown as the same largest figure.
        for (const char* figure : {"/Now", "/Next", "/Enchant/Amount"}) EXPECT_EQ(Text(row + figure), "999.99az");
        EXPECT_EQ(Text(row + "/Level"), "Lv.2000000000 (+0)");
    }
}

TEST_F(Windows, LevelsPastAnyPlayShowWholeInTheHeroWindowAndTheLevelPlate) {
    // A file may hold them: each figure must be read whole, its bought levels too.
    player.GetGameData()->m_PlayerInfo.m_nPlayerLevel = INT_MAX;
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence}) {
        *player.GetGameData()->m_PlayerInfo.AddLevel(type) = 2'000'000'000;
        *player.GetGameData()->m_PlayerInfo.FixedAddLevel(type) = 2'000'000'000;
    }
    player.InitUnitEnchant();
    ShowHud();
    TapMenu("Hero");
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
        EXPECT_EQ(Text(std::string(engine::EnumName(type)) + "/Level"), "Lv.2000000000 (+2000000000)");
    EXPECT_EQ(Text("Level/Number"), "Lv.2147483647");
    EXPECT_THAT(CheckGameLayout(), IsEmpty());
    // The plate has taken the bar's place; a level that play reaches gives it back.
    const auto barShown = [this] {
        // Being found is not enough: the bar may exist and still be hidden by itself or by a
        // parent, so its activity in the whole hierarchy is asked for.
        const engine::Node* bar = driver.Find("Level/Experience");
        return bar && bar->IsActiveInHierarchy();
    };
    EXPECT_FALSE(barShown());
    // The short level must undo what the long one did: the experience bar returns and the plate
    // goes back to a width of 80.
    root.UpdateLevelInfo(150, 0.5f, false);
    Wait(0.1f);
    EXPECT_EQ(Text("Level/Number"), "Lv.150");
    EXPECT_TRUE(barShown());
    EXPECT_EQ(driver.Find("Level/Plate")->Get<engine::Sprite>()->Width(), 80);
    EXPECT_THAT(CheckGameLayout(), IsEmpty());
}

TEST_F(Windows, HoldingEnchantsUntilTheGoldRunsShort) {
    ShowHud();
    TapMenu("Hero");
    const int level = player.GetUnitEnchantLevel(MAT_Attack);
    Have(GT_GOLD, 1);
    // The gold covers exactly four enchants, each at the price of its own level, plus the 1 from
    // above. Holding for two seconds would allow more, so the run must end for lack of gold with
    // that 1 left.
    for (int i = 0; i < 4; ++i) player.AddGold(GlobalFuntion::GetUnitUpGradeGoldCost(MAT_Attack, level + i));
    driver.Hold("MAT_Attack/Enchant", 2);
    EXPECT_EQ(player.GetUnitEnchantLevel(MAT_Attack), level + 4);
    EXPECT_EQ(player.GetGold(), 1);
}

TEST_F(Windows, NothingIsOfferedInTheBossRumble) {
    // Gold and gems are plentiful, so a missing badge or a refused purchase can only come from the
    // mode.
    Have(GT_GOLD, 1e9);
    Have(GT_GEM, 1000);
    ShowHud(GMT_BOSS_DUNGEON);
    EXPECT_FALSE(driver.Find("HeroMenu/Badge"));
    TapMenu("Item");
    driver.TapAt(Place("Potions/Buy"));
    driver.TapAt(Place("HolyBullets/Buy"));
    EXPECT_EQ(player.GetGem(), 1000);
}

TEST_F(Windows, ItemsCostWhatTheyShowAndOnlyPaymentsAreLogged) {
    struct Analytics : OnlineServices {
        void GemUseLog(GEM_USE_TYPE type, int, int) override { uses.push_back(type); }
        std::vector<GEM_USE_TYPE> uses;
    };
    // The world owns the log from here on, and the test keeps a reference to read it at the end.
    const Analytics& analytics = engine::TheWorld().Provide<OnlineServices>(std::make_unique<Analytics>());
    ShowHud();
    TapMenu("Item");
    for (const auto& [row, type] :
         {std::pair<std::string, GAMEITEM_TYPE>{"Potions", GAT_POTION}, {"HolyBullets", GAT_HOLYBULLET}}) {
        const double cost = std::stod(Text(row + "/Buy/Amount"));
        // Skips the four characters of "Buy " to reach the count, so this relies on the English
        // text.
        const int count = std::stoi(Text(row + "/Buy/Text").substr(4));
        Have(type, 0);
        // Enough for one purchase and one gem short of two. With a price of 10, 19 gems leave 9
        // after the first, and the second tap is refused.
        Have(GT_GEM, 2 * cost - 1);
        DoubleTap(row + "/Buy");
        // Asks the HUD directly, past the button, and must be refused for want of gems too. The
        // log holds one use per item in the end, so refusals leave no trace in it.
        hud->OnItemBuy(type, 1);
        EXPECT_EQ(player.GetGem(), cost - 1);
        EXPECT_EQ(player.GetItemGameItem(type)->GetItemCount(), count);
        EXPECT_EQ(Text(row + "/Slot/Count"), std::to_string(count));
    }
    EXPECT_THAT(analytics.uses, ElementsAre(GUT_BuyPotion, GUT_BuyHollyBullet));
}

TEST_F(Windows, PotionsAreDrunkAtTheChosenHealth) {
    ShowHud();
    TapMenu("Item");
    // Choice 0 never drinks, choice 2 drinks at 50 of 100 and choice 3 at 70. The limit itself
    // counts, so 50 drinks and 51 does not; at zero health no potion is used.
    const struct {
        int choice;
        double health;
        bool drunk;
    } cases[] = {{0, 1, false}, {2, 51, false}, {2, 50, true}, {2, 0, false}, {3, 70, true}};
    for (auto [choice, health, drunk] : cases) {
        // The stock is set back to 9 for every case, so one potion drunk always reads as 8 and no
        // case depends on the one before.
        Have(GAT_POTION, 9);
        driver.Tap(engine::Format("Rate{0}", choice));
        hud->OnUnitHpGage(&Hero(), health, 100);
        EXPECT_EQ(player.GetPotionItem()->GetItemCount(), drunk ? 8 : 9) << choice << " at " << health;
    }
    Step();
    EXPECT_TRUE(driver.Find("Rate3/Selected") && !driver.Find("Rate2/Selected"));
    EXPECT_EQ(Text("AdventureModeUI/Potion/Auto/Text"), "70%");
}

TEST_F(Windows, AnEmptyItemSaysSoAndOpensTheWindow) {
    Have(GAT_POTION, 0);
    Have(GAT_HOLYBULLET, 1);
    ShowHud();
    driver.Tap("AdventureModeUI/Potion");
    driver.WaitFor("You are out of potions.", 1);
    EXPECT_EQ(hud->m_UIMenuButton->GetOpenMenuType(), MIT_Item);
    TapMenu("Item");

    driver.Tap("AdventureModeUI/HolyBullet");
    // The bullets run out while they are in use: the message comes without a tap, and their use is
    // switched off. Neither this nor the tap on the empty button is noted, so "holy 1" stays the
    // only event.
    Have(GAT_HOLYBULLET, 0);
    driver.WaitFor("You are out of holy bullets.", 2);
    EXPECT_FALSE(player.m_bUseHollyBullet);
    driver.Tap("AdventureModeUI/HolyBullet");
    EXPECT_EQ(hud->m_UIMenuButton->GetOpenMenuType(), MIT_Item);
    EXPECT_THAT(events, ElementsAre("holy 1"));
}

TEST_F(Windows, FollowAChangeOfLanguage) {
    ShowHud();
    CorvaneDataManager::LoadLanguageData(rtDataEnum::TABLE::LanguageRussia, true);
    // The change of language is a routine that needs some frames. The windows are never opened
    // here, so their texts must be renewed while they are closed.
    root.StartRoutine(root.LanguageChange());
    Step(3);
    EXPECT_EQ(Text("MAT_Attack/Name"), "Атака");
    EXPECT_EQ(Text("Potions/Name"), "Зелье");
    EXPECT_THAT(Text("HolyBullets/Buy/Text"), testing::StartsWith("Купить"));
    EXPECT_THAT(Text("Summary/Description"), testing::StartsWith("Идёт"));
}

TEST_F(Windows, TheHiddenGoldExchangeWorksOutItsOffer) {
    SetTuning("IngameGoldExchangeBaseValue", 500);
    SetTuning("IngameGoldExchangeMaxCount", 1);
    Have(GT_GOLD, 0);
    player.InitAccrueGold();
    ShowHud();
    EXPECT_FALSE(driver.Find("GoldExchange"));
    // The driver does not find the inactive node, so it is looked up through the HUD's own tree
    // and switched on by hand.
    hud->GetNode().FindDescendant("GoldExchange")->SetActive(true);
    TapMenu("Item");
    EXPECT_EQ(Text("GoldExchange/Buy/Text"), "400");
    // With a limit of one, this single exchange uses up the offer, and the sold-out mark takes the
    // place of the button.
    player.AddGoldExchangeCount();
    Step();
    EXPECT_EQ(Text("GoldExchange/Name"), "Gold Exchange (1/1)");
    EXPECT_TRUE(driver.Find("GoldExchange/SoldOut") && !driver.Find("GoldExchange/Buy"));
}

TEST_F(Windows, AFilledGuardianListCallsGuardiansUpToTheLimit) {
    SetTuning("IngameGuardianSpawnMaxCount", 3);
    ShowHud();
    const auto& buttons = driver.Find("GuardianSkills")->Children();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[2]->LocalPosition().y, 240);
    EXPECT_FALSE(buttons[2]->IsActive());

    // The list is filled by hand here, with the HUD's handler for a chosen guardian.
    hud->GetGuardianWindow()->m_GuardianSpawnList->SetInfo(&player, {hud, &UIAdventureMode::OnSelectGuardian}, {});
    hud->OpenGuardian();
    driver.Tap("101/Call");
    EXPECT_TRUE(driver.Find("101/Dismiss") && !driver.CanTap("101/Dismiss")) << "a called guardian stays out";
    driver.TapAt(Place("101/Dismiss"));
    // The third button starts at a height of 240. As the only active one after the dismissal it
    // must close up to 0, so places are given by what is active and not by index.
    buttons[2]->SetActive(true);
    hud->OnDespawnGuardian(101);
    EXPECT_EQ(buttons[2]->LocalPosition().y, 0);

    // A limit of zero makes any further call one too many, whatever is out at the moment.
    SetTuning("IngameGuardianSpawnMaxCount", 0);
    driver.Tap("101/Call");
    driver.WaitFor("You cannot summon any more guardians.", 1);
    EXPECT_THAT(events, ElementsAre("spawn 101", "despawn 101"));
}

class Rebirth : public BattleScreens {
protected:
    Rebirth() {
        SetTuning("SurvivalModeRebirthDay", 30);
        player.GetGameData()->m_nTokenRewardDayCount = 30;
        player.SetSurvivalModeLiveDay(45);
        ShowHud();
    }
};

TEST_F(Rebirth, OpensOnItsDayAndStartsOnce) {
    // One day before the threshold the window still opens, but it counts 28 cleared days, offers 0
    // and does not react to its button.
    hud->SetSurvivalLiveDay(29);
    EXPECT_FALSE(driver.Find("RebirthMenu/Badge"));
    TapMenu("Rebirth");
    EXPECT_EQ(Text("Cleared/Value"), "28");
    EXPECT_EQ(Text("Total/Amount"), "0");
    driver.TapAt(Place("Summary/Rebirth"));
    EXPECT_FALSE(IsAnyPopupOpen());
    // Closes the window, so that the day changes while it is shut. Opening it afterwards is what
    // takes the badge away.
    TapMenu("Rebirth");

    hud->SetSurvivalLiveDay(30);
    EXPECT_TRUE(driver.Find("RebirthMenu/Badge"));
    TapMenu("Rebirth");
    EXPECT_FALSE(driver.Find("RebirthMenu/Badge"));
    driver.Tap("Summary/Rebirth");
    DoubleTap("UI_Rebirth/Start");
    // The 0 says that no video was watched; one watched to its end gives 1, as the next test
    // shows. The double tap must start only one rebirth.
    EXPECT_THAT(events, ElementsAre("rebirth 0"));
    EXPECT_EQ(hud->m_UIMenuButton->GetOpenMenuType(), MIT_None);
}

TEST_F(Rebirth, AVideoCountsOnlyWhenWatchedToItsEnd) {
    TapMenu("Rebirth");
    driver.Tap("Summary/Rebirth");
    DoubleTap("UI_Rebirth/Watch");
    // While the video runs the start button must do nothing; otherwise this rebirth would begin
    // without the reward of the video.
    driver.Tap("UI_Rebirth/Start");
    videos.skipped();
    EXPECT_THAT(events, IsEmpty());
    driver.Tap("UI_Rebirth/Watch");
    videos.Finish();
    EXPECT_EQ(videos.shown, 2);
    EXPECT_THAT(events, ElementsAre("rebirth 1"));
}

TEST_F(Rebirth, UpgradesAreBoughtInOrderAndRaiseTheReward) {
    Have(GT_GEM, 269);
    TapMenu("Rebirth");
    const double base = std::stod(Text("Base/Value"));
    const auto isGrey = [&](int row) {
        return RowAt("Upgrades", row).Get<engine::Button>()->Target()->emphasis.unavailable;
    };
    // The first costs 100 of the 269 gems; the second waits for the first.
    EXPECT_FALSE(isGrey(0));
    EXPECT_TRUE(isGrey(1));
    driver.Tap(RowAt("Upgrades", 1));
    driver.WaitFor("Buy the upgrade for day 40 first.", 1);
    Wait(0.5f);
    driver.PressBack();

    driver.Tap(RowAt("Upgrades", 0));
    DoubleTap("Yes");
    EXPECT_EQ(player.GetGem(), 169);
    EXPECT_TRUE(RowAt("Upgrades", 0).FindChild("Owned")->IsActive());
    EXPECT_EQ(Text("Bonus/Value"), "+10%");
    // The bonus of 10% is applied to the base and the fraction dropped, so a base of 25 would give
    // 27 and not 27.5.
    EXPECT_EQ(std::stod(Text("Total/Amount")), std::trunc(base * 1.1));
    driver.Tap(RowAt("Upgrades", 0));
    EXPECT_FALSE(IsAnyPopupOpen());
    // An upgrade that is owned is no refusal; the second is now only short of gems.
    EXPECT_FALSE(isGrey(0));
    EXPECT_TRUE(isGrey(1));

    driver.Tap(RowAt("Upgrades", 1));
    // The 169 gems left do not pay for the second upgrade, so agreeing leads to the shop.
    // Declining that must leave both the gems and the list of owned upgrades as they were.
    driver.Tap("Yes");
    DeclineShop();
    EXPECT_EQ(player.GetGem(), 169);
    EXPECT_THAT(player.GetRebirthUpgrade(), ElementsAre(1));
}

}  // namespace
