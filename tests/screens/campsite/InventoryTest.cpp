/*
 * Tests the inventory page with its bag, hero window and stat rows, and the popups for a piece's
 * details, all stats and composing. Pieces and goods are mostly given to the player before the
 * page opens; the tests then tap through the page and compare its texts with the player's and the
 * hero's values. The compose popup is reached from the campsite page instead. Several tests edit
 * table rows or write extreme levels and amounts, to see that the page still shows a figure that
 * fits.
 */
#include <map>

#include "data/records/rtDataEquipEnchant.h"
#include "engine/collision/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/models/ModelControl.h"
#include "screens/campsite/hero/UIDetailAbilityInfo.h"
#include "screens/campsite/hero/UIHeroEquipMainAbility.h"
#include "screens/campsite/hero/ViewerUnit.h"
#include "support/TestCampsite.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"

using CorvaneDataManager::ToLocalize;

namespace {

// Table indices of the pieces used throughout. Node names such as Bag/16103 and 11101/Badge repeat
// them as text, so both have to change together.
constexpr int kSword = 16103, kHelmet = 11101, kPowder = 1009;

class InventoryTest : public CampsiteTest {
protected:
    /// Owns the piece with exactly that many copies.
    std::shared_ptr<EquipItemInfo> Own(int index, double copies) {
        // AddItem makes the piece owned; the count is then overwritten, so the result is exact
        // even if the player held copies before.
        player.AddItem(CorvaneDataManager::Row<rtDataItem>(index), 1);
        player.GetItem(index)->m_ItemBaseInfo->m_dCount = copies;
        return player.GetEquipItem(index);
    }

    // Pieces and goods are best set before this call; what changes later shows once the page takes
    // it up, for example when a tab is opened again.
    void OpenInventory() {
        EnterCampsite();
        driver.Tap("InventoryMenu");
    }

    // The piece's tab must be the one shown. The first tap selects the tile, which brings up the
    // actions; the wait lets the popup finish opening.
    void OpenDetails(int index) {
        driver.Tap(engine::Format("Bag/{0}", index));
        driver.Tap("Actions/Details");
        driver.Wait(0.6f);
    }

    // Waits after the press only, so a caller whose popup has just opened must let it settle
    // first.
    void Back() {
        driver.PressBack();
        driver.Wait(0.6f);
    }

    // Opens and closes the popup anew in each language. The 22 rows are expected of a new player
    // and a late one alike.
    void InspectAllStats(std::string_view name) {
        InEveryHubLanguage([&] {
            driver.Tap("AllStats");
            Inspect(name);
            EXPECT_EQ(driver.Find("UI_DetailAbilityInfo/Rows")->Children().size(), 22u);
            Back();
        });
    }
};

TEST_F(InventoryTest, ThePageIsHeadedByItsNameInEachLanguage) {
    OpenInventory();
    std::map<rtDataEnum::TABLE, std::string> headings;
    InEveryHubLanguage([&] {
        // The loop sets the language, so the heading is stored under the one in force and checked
        // afterwards. A language that was never visited would yield an empty heading and fail.
        headings[CorvaneDataManager::GetLanguage()] = TextOf("InventoryPage/Title");
        Inspect("Inventory");
    });
    EXPECT_EQ(headings[rtDataEnum::TABLE::LanguageEnglish], "Inventory");
    EXPECT_EQ(headings[rtDataEnum::TABLE::LanguageRussia], "Сумка");
}

TEST_F(InventoryTest, APieceIsComparedWornAndEnchantedAndStaysSo) {
    const auto sword = Own(kSword, 2);
    SetGoods(GT_GEM, 10);
    OpenInventory();
    // The attack without the sword, kept as the base for the comparisons after wearing and
    // enchanting.
    const double bare = hero->GetAttackValue();
    driver.Tap("Bag/16103");
    EXPECT_THAT(TextOf("MAT_Attack/Compare"), testing::StartsWith("▲+"));
    Inspect("InventorySelected");
    const ViewerUnit& viewer = *driver.Find("Stand")->GetBelow<ViewerUnit>();
    // Selecting a piece compares it but does not put it on.
    EXPECT_NE(viewer.GetEquipItem(EDT_WEAPON), sword);
    driver.Tap("Actions/Wear");
    // The viewer reads the hero's own slots, so it sees the change without being told.
    EXPECT_EQ(viewer.GetEquipItem(EDT_WEAPON), sword);
    EXPECT_EQ(viewer.GetEquipItem(EDT_WINGS), nullptr);
    const double armed = hero->GetAttackValue();
    EXPECT_GT(armed, bare);
    // Once worn, the sword has nothing to be compared with, so the arrow is gone.
    EXPECT_FALSE(driver.Find("MAT_Attack/Compare"));
    EXPECT_EQ(driver.Find("Stand/Model")->GetBelow<ModelControl>()->GetParts(EDT_WEAPON)->m_strPartsPrefabsName,
              sword->GetEquipTemplateName());

    OpenDetails(kSword);
    InEveryLanguage([&] { Inspect("ItemDetail"); });
    EXPECT_FALSE(driver.CanTap("UI_InventoryDetailInfo/Wear"));
    EXPECT_EQ(TextOf("UI_InventoryDetailInfo/Enchant/Amount"), "6");
    // The place is taken once and tapped twice in a row. One enchant costs 6 gems, so 10 - 6 = 4
    // left and level 2 show that the quick second tap neither paid nor enchanted again.
    const engine::Vec2 button = driver.PositionOf(*driver.Find("UI_InventoryDetailInfo/Enchant"));
    driver.TapAt(button);
    driver.TapAt(button);
    driver.Wait(1);
    ExpectMessage("Enchanted to level 2!");
    EXPECT_EQ(player.GetGem(), 4);
    EXPECT_GT(hero->GetAttackValue(), armed);
    EXPECT_FALSE(driver.CanTap("UI_InventoryDetailInfo/Enchant"));

    // Wearing and the new level must both survive a reload.
    ReloadPlayer();
    EXPECT_TRUE(player.GetItem(kSword)->GetEquiped());
    EXPECT_EQ(player.GetItem(kSword)->GetItemLevel(), 2);
}

TEST_F(InventoryTest, RefusedActionsChargeNothingAndLeaveThePopupUsable) {
    Own(kSword, 2);
    SetGoods(GT_GEM, 5);
    OpenInventory();
    OpenDetails(kSword);
    // The lore shows while the button is held and goes on release, hence a press and not a tap.
    driver.Press(driver.PositionOf(*driver.Find("UI_InventoryDetailInfo/Help")));
    EXPECT_TRUE(driver.Find("Lore"));
    driver.Release();
    EXPECT_FALSE(driver.Find("Lore"));
    const auto isGrey = [this](const char* action) {
        return driver.Find(action)->Get<engine::Button>()->Target()->emphasis.unavailable;
    };
    // 5 gems pay for new options, not for the enchant.
    EXPECT_TRUE(isGrey("UI_InventoryDetailInfo/Enchant"));
    EXPECT_FALSE(isGrey("Reroll"));
    // Both buttons open a question, the grey one too. Leaving it by Back must cost nothing, so 5
    // gems remain after each round.
    for (const char* action : {"UI_InventoryDetailInfo/Enchant", "Reroll"}) {
        driver.Tap(action);
        EXPECT_TRUE(IsOpen(UI_MESSAGEBOX_YSENO));
        Back();
        EXPECT_EQ(player.GetGem(), 5);
    }
    // This time the question is answered with yes: the 5 gems are spent, and the button turns grey
    // with none left.
    driver.Tap("Reroll");
    driver.Tap(ToLocalize("$strKey_UI_YES"));
    ExpectMessage("The options have changed.");
    EXPECT_EQ(player.GetGem(), 0);
    EXPECT_TRUE(isGrey("Reroll"));
    // Wearing still works in the same popup after the refusals and the new options.
    driver.Tap("UI_InventoryDetailInfo/Wear");
    EXPECT_TRUE(player.GetItem(kSword)->GetEquiped());
}

TEST_F(InventoryTest, APieceThatIsNotOwnedCanOnlyBeLookedAt) {
    OpenInventory();
    // The details of a piece with no copies do open, at level 1, but none of the three actions can
    // be tapped.
    OpenDetails(16102);
    Inspect("ItemDetailNotOwned");
    EXPECT_EQ(TextOf("Piece/ItemLevel"), "Lv.1");
    for (const std::string action : {"Enchant", "Reroll", "Wear"})
        EXPECT_FALSE(driver.CanTap("UI_InventoryDetailInfo/" + action));
}

// The sword's own rates are 0.5 attack, 0 defence, 2 skill attack and 1 HP; its levels 1 and 2 multiply them by 0.3
// and 0.6, 0.25 and 0.5, -0.1 and 0.2. So attack shows 15% now and 30% after the enchant, skill attack 50% and 100%,
// HP 0% (never below) and 20%, and defence no row.
TEST_F(InventoryTest, DetailsListTheStatsThePieceRaisesInTheirOrder) {
    Own(kSword, 1);
    // The tables are edited before the page opens, so the popup reads the new rates from the
    // start.
    auto& sword = EditRow<rtDataEquip>(kSword);
    std::tie(sword.m_AttackApplyRate, sword.m_DefenceApplyRate, sword.m_SkillAttackApplyRate, sword.m_HPApplyRate) =
        std::tuple(0.5f, 0.0f, 2.0f, 1.0f);
    // The rates are attack, defence, skill attack and HP. The 9 for defence is large on purpose:
    // times the sword's own rate of 0 it is still 0, so the row must stay away.
    const std::pair<int, std::array<float, 4>> levels[] = {{1, {0.3f, 9, 0.25f, -0.1f}}, {2, {0.6f, 9, 0.5f, 0.2f}}};
    for (const auto& [level, rates] : levels) {
        // The row is found by the piece's grade and level and not by the piece, so the edit holds
        // for other pieces of that grade too.
        auto& row = EditRow<rtDataEquipEnchant>(ItemManager::GetEquipEnchantData(sword.m_Grade, level)->Index);
        std::tie(row.m_AttackRate, row.m_DefenceRate, row.m_SkillAttackRate, row.m_HPRate) =
            std::tuple(rates[0], rates[1], rates[2], rates[3]);
    }
    OpenInventory();
    OpenDetails(kSword);
    const std::array<std::string, 3> rows[] = {
        {"Attack", "15%", "30%"}, {"Skill Attack", "50%", "100%"}, {"HP", "0%", "20%"}};
    for (int i = 0; const auto& [name, now, next] : rows) {
        // The rows are numbered from 0 without gaps, so HP follows as Stat2 although defence was
        // left out.
        const std::string stat = engine::Format("UI_InventoryDetailInfo/Stat{0}/", i++);
        EXPECT_EQ(TextOf(stat + "Name"), name);
        EXPECT_EQ(TextOf(stat + "Now"), now) << name;
        EXPECT_EQ(TextOf(stat + "Next"), next) << name;
    }
    EXPECT_FALSE(driver.Find("UI_InventoryDetailInfo/Stat3"));
}

TEST_F(InventoryTest, ALevelWithoutARowShowsAFullBar) {
    // No enchant row exists for level 999, so there is no number of copies to reach; the text says
    // MAX and the bar is full instead of showing a share.
    Own(kSword, 3)->m_ItemBaseInfo->m_nLevel = 999;
    OpenInventory();
    EXPECT_EQ(TextOf("16103/Copies/Text"), "3/MAX");
    EXPECT_EQ(driver.Find("16103/Copies")->Get<engine::ProgressBar>()->GetValue(), 1);
}

TEST_F(InventoryTest, NewPiecesMarkTheirTabUntilItIsSeen) {
    OpenInventory();
    // Added while the page is open and another tab is shown, so the marks have to appear without
    // opening the page again.
    ContentsManager::Instance()->AddItem(CorvaneDataManager::Row<rtDataItem>(kHelmet), 1);
    EXPECT_TRUE(driver.Find("Bag/HelmetTab/Badge"));
    EXPECT_TRUE(driver.Find("InventoryMenu/Badge"));
    driver.Tap("Bag/HelmetTab");
    EXPECT_TRUE(driver.Find("11101/Badge"));
    // Opening the tab counts as seeing the piece, which clears the menu's badge at once. The
    // piece's own badge stays until the tab is left and opened again.
    EXPECT_FALSE(driver.Find("InventoryMenu/Badge"));
    driver.Tap("Bag/OtherTab");
    EXPECT_TRUE(driver.Find("Bag/Empty"));
    driver.Tap("Bag/HelmetTab");
    EXPECT_FALSE(driver.Find("11101/Badge"));
}

// The fifteen helmets in rows of four, 212 high, after the owned ones and, when those leave a row part full, a gap of
// 15. One owned: the absent start at -227 and their fourteen end in a row at -227 - 3 x 212 = -863, so the area is
// 212 + 863 high around -431.5. Four owned fill their row: the eleven absent start at -212 and end at -636. Across,
// the pieces' parent stands at (172 - 688) / 2 = -258, so the 720 wide area is centred 258 to its right.
TEST_F(InventoryTest, TheDragAreaSpansTheWholeGrid) {
    // The cases build on each other: the second adds three helmets to the one from the first,
    // which makes four.
    const std::pair<std::vector<int>, engine::Vec3> cases[] = {{{11101}, {258, -431.5f, 0}},
                                                               {{11102, 11103, 11201}, {258, -318, 0}}};
    OpenInventory();
    for (const auto& [more, center] : cases) {
        for (const int index : more) Own(index, 1);
        // Going to another tab and back lays the grid out again with the pieces just added.
        driver.Tap("Bag/OtherTab");
        driver.Tap("Bag/HelmetTab");
        const auto* area = driver.Find("Pieces/Rows")->Get<engine::BoxCollider>();
        ASSERT_NE(area, nullptr);
        // The top edge stays 106 above the origin in both cases, so the height follows from the
        // centre: 212 + 2 x 431.5 = 1075 and 212 + 2 x 318 = 848.
        EXPECT_EQ(area->GetSize(), engine::Vec3(720, 212 - 2 * center.y, 1)) << center.y;
        EXPECT_EQ(area->Center(), center);
    }
}

TEST_F(InventoryTest, TokensBuyAStatOnTheFarSideOfTheWindow) {
    // Exactly the price of the first level, so the purchase leaves 0 tokens and the button cannot
    // be tapped again.
    SetGoods(GT_TOKEN, GlobalFuntion::GetUnitUpGradeTokenCost(MAT_HP, 1));
    OpenInventory();
    InspectAllStats("AllStatsNew");
    driver.Tap("SlideRight");
    InEveryHubLanguage([&] { Inspect("HeroUpgrades"); });
    driver.Tap("InventoryPage/MAT_HP/Enchant");
    driver.Step();
    EXPECT_EQ(player.GetFixedUnitEnchantLevel(MAT_HP), 1);
    EXPECT_EQ(player.GetToken(), 0);
    EXPECT_FALSE(driver.CanTap("InventoryPage/MAT_HP/Enchant"));
    driver.Tap("SlideLeft");
    driver.Wait(0.6f);
    // After sliding back, the upgrades are gone from the screen, not merely moved behind the bag.
    EXPECT_FALSE(driver.Find("InventoryPage/MAT_HP/Enchant"));
}

TEST_F(InventoryTest, TheHeroTurnsGrowsAndListsAllStats) {
    StartLateGame();
    OpenInventory();
    const engine::Node& model = *driver.Find("Stand/Hero_Knight");
    // A drag of 100 units across must turn the model by more than 10 degrees; the exact angle is
    // left open.
    driver.Drag({-200, 300}, {-100, 300});
    EXPECT_GT(engine::AngleBetween(model.LocalRotation(), engine::kNoRotation), 10);
    driver.Tap("Expand");
    Inspect("HeroExpanded");
    // The enlarged hero takes the place of the bag until it is shrunk again.
    EXPECT_FALSE(driver.Find("Bag"));
    driver.Tap("Shrink");
    EXPECT_TRUE(driver.Find("Bag"));
    InspectAllStats("AllStatsLate");
    driver.Tap("HeroWindow/Titles");
    EXPECT_TRUE(IsOpen(UI_TITLENAME));
}

TEST_F(InventoryTest, AllStatsOfLevelsPastAnyPlayStopAtTheLargestFigureThatFits) {
    // A file may hold such levels: the stats they give lie past the last suffix, "az", or past any number.
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
        *player.GetGameData()->m_PlayerInfo.AddLevel(type) = 2'000'000'000;
    // The levels were written straight into the saved data, so the enchants are set up again from
    // them before the page reads any stats.
    player.InitUnitEnchant();
    OpenInventory();
    driver.Tap("AllStats");
    driver.Wait(0.6f);
    for (MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence}) {
        const std::string row = engine::Format("UI_DetailAbilityInfo/Rows/{0}", engine::ToText(type));
        SCOPED_TRACE(row);
        EXPECT_EQ(TextOf(row + "/Total"), "999.99az");
        EXPECT_THAT(TextOf(row + "/Sources"), testing::StartsWith("999.99az"));
    }
    // A stat past the range of a double becomes infinite, and that must not reach any text on the
    // screen.
    EXPECT_FALSE(driver.Shows("Infinity")) << driver.DescribeScreen();
}

TEST_F(InventoryTest, AllStatsGroupATotalPastTheLastSuffixByIt) {
    struct Hero : PlayerUnitInfo {
        // Sets the total through a derived type, so one huge attack value can be shown without
        // levels or pieces that would lead to it.
        explicit Hero(double dAttack) { m_TotalUnitAbilityInfo.m_dAttackValue = dAttack; }
    };
    OpenInventory();
    driver.Tap("AllStats");
    driver.Wait(0.6f);
    // 2^310 has 94 digits: the four above the last group of the last suffix, "az", then two cut decimals.
    driver.Find("UI_DetailAbilityInfo")->Get<UIDetailAbilityInfo>()->SetInfo(Hero(std::ldexp(1.0, 310)));
    EXPECT_EQ(TextOf("UI_DetailAbilityInfo/Rows/MAT_Attack/Total"), "2085.92az");
    Inspect("AllStatsPastTheLastSuffix");
}

TEST_F(InventoryTest, StatRowsHoldShortAmountsPastTheLastSuffix) {
    OpenInventory();
    driver.Wait(0.6f);
    const std::vector<UIHeroEquipMainAbility*> rows = hub->GetNode().GetAllBelow<UIHeroEquipMainAbility>();
    // The loop below would pass over missing rows in silence, so their number is checked first.
    ASSERT_EQ(rows.size(), 4u);
    // 2^310 has 94 digits, grouped by the last suffix, "az".
    for (UIHeroEquipMainAbility* row : rows) row->SetInfo(150, 20, std::ldexp(1.0, 310), 0, std::ldexp(1.0, 310));
    EXPECT_TRUE(driver.Shows("2085.92az"));
    Inspect("StatRowsPastTheLastSuffix");
}

TEST_F(InventoryTest, WithoutAModelTheRestOfThePageStillWorks) {
    // No model goes by this name, so the stand stays empty while the bag and its actions must
    // still work.
    EditRow<rtDataPlayer>(player.GetPlayerIndex()).m_strTemplate = "Nobody";
    Own(kSword, 1);
    OpenInventory();
    driver.Tap("Bag/16103");
    driver.Tap("Actions/Wear");
    EXPECT_TRUE(player.GetItem(kSword)->GetEquiped());
    // The missing model is expected to leave entries in the log, so they are removed before the
    // test ends.
    driver.GetLog().Clear();
}

TEST_F(InventoryTest, ComposeTakesThreeCopiesPowderAndGems) {
    Own(kSword, 2);
    Own(kHelmet, 2);
    SetGoods(GT_GEM, 10);
    // One short of the 5 powder that a composition takes, while the 10 gems are just enough.
    player.GetItem(kPowder)->m_ItemBaseInfo->m_dCount = 4;
    EnterCampsite();
    driver.Tap("Camp/Compose");
    const auto tap = [this](const std::string& target) { driver.Tap("UI_EquipCompose/" + target); };
    const auto isGrey = [this] {
        // Counts are written directly into the player here, so a step lets the button take them up
        // before its look is read.
        driver.Step();
        return driver.Find("UI_EquipCompose/Start")->Get<engine::Button>()->Target()->emphasis.unavailable;
    };
    // Two copies fill two slots; the third tap finds none left and is refused.
    for (int i = 0; i < 3; ++i) tap("16103");
    ExpectMessage("You have no more copies of this piece.");
    EXPECT_TRUE(isGrey());
    tap("Start");
    ExpectMessage("Place three pieces first.");
    // The first helmet fills the last slot, and the second finds no room.
    for (int i = 0; i < 2; ++i) tap("11101");
    ExpectMessage("All slots are full.");
    InEveryLanguage([&] { Inspect("Compose"); });
    // Tapping a slot takes its piece out, so one of the two swords stays placed. The next helmet
    // then makes it one sword and two helmets.
    tap("Slot0");
    EXPECT_EQ(TextOf("16103/Placed/Mark"), "1");
    tap("11101");
    EXPECT_TRUE(isGrey());
    tap("Start");
    ExpectMessage("You need more magic powder.");

    player.GetItem(kPowder)->m_ItemBaseInfo->m_dCount = 5;
    // Powder is now enough and gems are one short, so each of the two costs is seen to block the
    // start on its own.
    SetGoods(GT_GEM, 9);
    EXPECT_TRUE(isGrey());
    SetGoods(GT_GEM, 10);
    EXPECT_FALSE(isGrey());
    tap("Start");
    // Back right after the start must not call it off: the button stays out of reach and the
    // reward still comes.
    Back();
    EXPECT_FALSE(driver.CanTap("UI_EquipCompose/Start"));
    driver.Tap("UI_BaseReward/OK", 5);
    EXPECT_EQ(player.GetGem(), 0);
    EXPECT_EQ(player.GetItemCount(kPowder), 0);
    // One of two swords was used, so one is left. Both helmets were used, so their tile is gone
    // from the list.
    EXPECT_EQ(player.GetItemCount(kSword), 1);
    EXPECT_FALSE(driver.Find("UI_EquipCompose/11101"));
    EXPECT_FALSE(driver.Find("Slot0/ItemIcon"));
    tap("Grade2");
    EXPECT_EQ(TextOf("UI_EquipCompose/Start/Amount"), "25");
}

TEST_F(InventoryTest, ALatePlayersDetailsAndComposeFitEveryLanguage) {
    StartLateGame();
    // Many copies make the counts on the tiles long, which is what the inspections below are to
    // see.
    Own(kSword, 999);
    Own(kHelmet, 999);
    OpenInventory();
    driver.Tap("Bag/16103");
    InEveryHubLanguage([&] {
        // The piece is tapped again only when its actions are not at hand, as the selection may
        // not last into the next language.
        if (!driver.CanTap("Actions/Details")) driver.Tap("Bag/16103");
        driver.Tap("Actions/Details");
        driver.WaitFor("UI_InventoryDetailInfo");
        Inspect("ItemDetailLate");
        Back();
    });
    // Compose is opened from the campsite page, so the inventory is left first.
    driver.Tap("CampsiteMenu");
    InEveryHubLanguage([&] {
        driver.Tap("Camp/Compose");
        for (int i = 0; i < 3; ++i) driver.Tap("UI_EquipCompose/11101");
        Inspect("ComposeLate");
        Back();
    });
}

TEST_F(InventoryTest, TheHighestLevelThereIsShowsWholeOnEveryTile) {
    // A file may hold a piece at the highest level there is, beside pieces at levels that play reaches.
    Own(kSword, 3)->m_ItemBaseInfo->m_nLevel = INT_MAX;
    // A level of three digits beside the longest one, inspected later on its own tab.
    Own(kHelmet, 3)->m_ItemBaseInfo->m_nLevel = 150;
    OpenInventory();
    driver.Tap("Bag/16103");
    InEveryHubLanguage([&] {
        EXPECT_EQ(TextOf("16103/ItemLevel"), "Lv.2147483647");
        Inspect("BagHighestLevel");
        if (!driver.CanTap("Actions/Details")) driver.Tap("Bag/16103");
        driver.Tap("Actions/Details");
        driver.WaitFor("UI_InventoryDetailInfo");
        EXPECT_EQ(TextOf("Piece/ItemLevel"), "Lv.2147483647");
        Inspect("ItemDetailHighestLevel");
        Back();
    });
    driver.Tap("Bag/HelmetTab");
    Inspect("BagLevel150");
    driver.Tap("CampsiteMenu");
    InEveryHubLanguage([&] {
        driver.Tap("Camp/Compose");
        // Three copies are owned, just enough to fill the slots, so the long level can be read in
        // the last of them.
        for (int i = 0; i < 3; ++i) driver.Tap("UI_EquipCompose/16103");
        EXPECT_EQ(TextOf("UI_EquipCompose/Slot2/ItemLevel"), "Lv.2147483647");
        Inspect("ComposeHighestLevel");
        Back();
    });
}

}  // namespace
