/*
 * Drives the skill, artifact and guardian pages of the campsite by tapping named nodes, then
 * compares what the page shows with what the player object holds. A test first arranges the data
 * (late game, goods, edited table rows, offers), then enters the campsite, and then opens its page
 * from the menu. The fixture's helpers read the skill slots, find a rune of skill 10203 and
 * replace the artifact offers, all on the one player that the pages use too. Data changed while a
 * page is open needs a step or a refill before the page is checked.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Inspection.h"
#include "player/items/SoulStoneItemInfo.h"
#include "player/stats/PlayerSkillInfo.h"
#include "screens/campsite/guardians/UIGuardianInfo.h"
#include "screens/campsite/skills/UIRuneList.h"
#include "support/GameLayout.h"
#include "support/TestCampsite.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"
#include "ui/text/UIFuntion.h"

using CorvaneDataManager::ToLocalize;

namespace {

class GrowthPagesTest : public CampsiteTest {
protected:
    // An emptied slot reads as 0, which the slot test counts on.
    int SkillIn(int slot) { return player.GetSlotSkillInfo(slot)->m_nSkillIndex; }
    /// A rune of the strip of skill 10203, by its place in it; its learn button with "Locked/Learn".
    engine::Node& Rune(int place, std::string_view part = {}) {
        // The tile is looked up at each call, so no reference outlives a change of the page. The
        // strip of skill 10203 must be open, or there is nothing to look in.
        engine::Node& tile = *driver.Find("10203/Tiles")->Children().at(place);
        return part.empty() ? tile : *tile.FindChild(part);
    }

    // Replaces the player's offers with pairs of item index and level. The old list is emptied
    // first, so the first pair becomes Offer0 on the page, the second Offer1 and so on.
    void Offer(std::initializer_list<std::pair<int, int>> artifacts) {
        player.GetArtifactBuyItemList().clear();
        for (const auto& [index, level] : artifacts)
            player.GetArtifactBuyItemList().emplace_back(std::make_shared<CItemBaseInfo>())->Init(index, level, 0);
    }
};

TEST_F(GrowthPagesTest, SkillsGoIntoTheFirstFreeSlotAndOutAgain) {
    StartLateGame();
    // Slots 0, 1 and 2 now hold 10200, 10201 and 10202, so a fourth skill has nowhere to go.
    for (int slot = 0; slot < 3; ++slot) player.EquipSkill(10200 + slot, slot);
    EnterCampsite();
    driver.Tap("SkillMenu");
    driver.Tap("10203/Skill");
    ExpectMessage("All three slots are taken.");
    driver.Tap("Socket1");
    // The first tap takes 10201 out of slot 1; this one finds the slot empty and gets the hint
    // instead.
    driver.Tap("Socket1");
    ExpectMessage("Tap a learned skill below");
    driver.Tap("10203/Skill");
    // 10203 has just gone into slot 1, the only free one. Tapping 10200, which is in use, takes it
    // out and leaves 0 in slot 0.
    driver.Tap("10200/Skill");
    // The slots are compared after a reload, so a change that was held in memory but not saved
    // would fail here.
    ReloadPlayer();
    EXPECT_THAT((std::array{SkillIn(0), SkillIn(1), SkillIn(2)}), testing::ElementsAre(0, 10203, 10202));
}

TEST_F(GrowthPagesTest, RunesAreLearnedInOrderAndPaidOnce) {
    for (const int rune : {11113, 11114}) EditRow<rtDataSkill>(rune).m_SkillLearnCost = 40;
    // The third rune's learn condition is an index meant to have no row; its tile must still
    // appear in the strip.
    EditRow<rtDataSkill>(11115).m_SkillLearnConditionIndex = 987654;
    SetGoods(GT_GEM, 200);
    EnterCampsite();
    driver.Tap("SkillMenu");
    driver.Tap("10203/Rune");
    // The strip lies over the buttons of the next rows, as it is meant to.
    const auto inspectRow = [this] { EXPECT_THAT(CheckGameLayout(driver.Find("10203")), testing::IsEmpty()); };
    InEveryHubLanguage(inspectRow);
    // Each rune of the strip is named after its skill's row, in the runes' order.
    std::vector<std::pair<std::string, int>> tiles;
    for (const engine::Node* tile : driver.Find("10203/Tiles")->Children())
        tiles.emplace_back(tile->Name(), tile->Get<UIRuneItem>()->GetRuneData()->Index);
    EXPECT_THAT(tiles, testing::ElementsAre(testing::Pair("10203", 11113), testing::Pair("10203", 11114),
                                            testing::Pair("10203", 11115)));
    // Nothing is learned yet, so both later runes must refuse and name the one that comes first.
    for (const int early : {1, 2}) {
        driver.Tap(Rune(early, "Locked/Learn"));
        ExpectMessage("Learn this rune first:");
    }
    for (const int next : {0, 1}) {
        driver.Tap(Rune(next, "Locked/Learn"));
        driver.Wait(0.6f);
        // Back closes what the learning opened, and the waits around it keep the next tap from
        // landing on a popup that is still moving.
        driver.PressBack();
        driver.Wait(0.6f);
    }
    // Calls the handler past the button for a rune that is already learned. The gems stay at 200 -
    // 2 x 40 = 120, so the second call charges nothing.
    Rune(1).Get<UIRuneItem>()->OnClickLearn();
    EXPECT_EQ(player.GetGem(), 120);

    // On a learned rune the tile itself takes the tap and selects the rune for the skill; the
    // pointer moves to it.
    driver.Tap(Rune(1));
    inspectRow();
    EXPECT_EQ(player.GetLearnSkillInfo(10203)->GetSelectRuneSkillIndex(), 11114);
    EXPECT_EQ(driver.Find("10203/Pointer")->LocalPosition().x, -90);
    // Opening the strip of another skill closes the first, so at most one of the two is open; Fold
    // then closes that one as well.
    driver.Tap("10202/Rune");
    EXPECT_FALSE(driver.Find("10203/Runes"));
    driver.Tap("Fold");
    EXPECT_FALSE(driver.Find("10202/Runes"));
}

TEST_F(GrowthPagesTest, ARuneThatWouldBeRefusedIsGreyAndItsTapSaysWhy) {
    for (const int rune : {11113, 11114}) EditRow<rtDataSkill>(rune).m_SkillLearnCost = 40;
    SetGoods(GT_GEM, 39);
    EnterCampsite();
    driver.Tap("SkillMenu");
    driver.Tap("10203/Rune");
    // Greyness is read from the look of the button's target and not from whether it can be tapped,
    // because a grey button still takes the tap that explains the refusal.
    const auto isGrey = [&](int place) {
        return Rune(place, "Locked/Learn").Get<engine::Button>()->Target()->emphasis.unavailable;
    };
    // The first rune is 1 gem short; the second waits for the first.
    EXPECT_TRUE(isGrey(0) && isGrey(1));
    EXPECT_THAT(CheckGameLayout(driver.Find("10203")), testing::IsEmpty());
    driver.Tap(Rune(0, "Locked/Learn"));
    driver.Wait(0.6f);
    EXPECT_EQ(TextOf("UI_MessageBox/Description"),
              ToLocalize("$strKey_UI_Alram_GoodsNotEnough", UIFuntion::GetGoodsString(GT_GEM)));
    driver.Tap("UI_MessageBox/No");
    driver.Wait(0.6f);
    driver.Tap(Rune(1, "Locked/Learn"));
    ExpectMessage("Learn this rune first:");

    // Exactly the price is enough: 40 gems clear the grey of the first rune, after one step in
    // which the page takes up the new amount. The second stays grey, as its order does not depend
    // on gems.
    SetGoods(GT_GEM, 40);
    driver.Step();
    EXPECT_FALSE(isGrey(0));
    EXPECT_TRUE(isGrey(1));
    EXPECT_EQ(player.GetGem(), 40);
}

TEST_F(GrowthPagesTest, ArtifactsCostThePriceShownAndOffersBeyondTheTablesHide) {
    // The first offer is sound, the second has an index without a row, and the third stands at a
    // level beyond the table's last, so Offer0 alone may show.
    Offer({{20001, 0}, {987654, 0}, {20002, 20}});
    SetGoods(GT_TOKEN, 25);
    SetGoods(GT_GEM, 10);
    EnterCampsite();
    driver.Tap("ArtifactMenu");
    EXPECT_FALSE(driver.Find("Offer1") || driver.Find("Offer2"));
    EXPECT_THAT(TextOf("Offer0/Bonus"), testing::EndsWith("+15%"));
    EXPECT_EQ(TextOf("Offer0/Amount"), "25");
    // However few artifacts are owned, the page says how to get more.
    EXPECT_EQ(TextOf("Owned/Note"), CorvaneDataManager::ToLocalize("$strKey_UI_Atrifact_Note"));
    driver.Tap("Offer0/Buy");
    EXPECT_EQ(player.GetToken(), 0);
    EXPECT_EQ(TextOf("Owned/Level"), "Lv. 1");
    // The purchase may leave a popup on top, which would cover the refresh button.
    if (PopUpManager::Instance()->GetTopPopUpUI()) driver.Tap("OK");

    driver.Tap("Offers/Refresh");
    EXPECT_EQ(player.GetGem(), 0);
    EXPECT_TRUE(driver.Find("Offer1") && driver.Find("Offer2"));
    // The refresh took the 10 gems and brought new offers, but the purchase spent all 25 tokens,
    // so Offer1 cannot be bought.
    EXPECT_FALSE(driver.CanTap("Offer1/Buy"));
}

TEST_F(GrowthPagesTest, AFurtherArtifactLevelIsCelebrated) {
    // Owning level 1 beforehand makes the purchase a step to level 2, which opens the level-up
    // popup.
    player.ArtifactLevelUp(CorvaneDataManager::Row<rtDataItem>(20001), 1);
    Offer({{20001, 1}});
    SetGoods(GT_TOKEN, 30);
    EnterCampsite();
    driver.Tap("ArtifactMenu");
    driver.Tap("Offer0/Buy");
    InEveryLanguage([&] { Inspect("ArtifactLevelUp"); });
    EXPECT_EQ(TextOf("UI_ArtifactLevelUp/Level"), "2");
    driver.Tap("UI_ArtifactLevelUp/OK");
    // Level 1 gives +15%, so level 2 shows twice that.
    EXPECT_THAT(TextOf("Owned/Bonus"), testing::EndsWith("+30%"));
}

TEST_F(GrowthPagesTest, ALatePlayersArtifactLevelFitsEveryLanguage) {
    StartLateGame();
    player.ArtifactLevelUp(CorvaneDataManager::Row<rtDataItem>(20001), 18);
    Offer({{20001, 18}});
    EnterCampsite();
    driver.Tap("ArtifactMenu");
    driver.Tap("Offer0/Buy");
    driver.WaitFor("UI_ArtifactLevelUp");
    InEveryLanguage([&] { Inspect("ArtifactLevelUpLate"); });
}

TEST_F(GrowthPagesTest, OnlyAGuardianWhoseStoneHasALevelCanBeChosen) {
    StartLateGame();
    EnterCampsite();
    driver.Tap("GuardianMenu");
    EXPECT_TRUE(driver.Shows("Locked"));
    // The stones get levels 0, 1, 2 in list order, so the first stays locked and the next two can
    // be chosen.
    for (int i = 0; const auto& stone : player.GetSoulStone()) stone->m_ItemBaseInfo->m_nLevel = i++;
    auto& page = *driver.Find("GuardiansPage")->Get<UIGuardianInfo>();
    std::vector<int> chosen;
    // The callback is replaced by one that records the choices; SetInfo then refills the tiles,
    // since the levels were written directly into the stones.
    page.Init([&](int stone) { chosen.push_back(stone); });
    page.SetInfo(&player);
    for (const engine::Node* tile : driver.Find("GuardiansPage/Guardians")->Children()) driver.Tap(*tile);
    EXPECT_THAT(chosen, testing::ElementsAre(player.GetSoulStone()[1]->GetItemIndex(),
                                             player.GetSoulStone()[2]->GetItemIndex()));
}

// The guardian table begins with 101, 102 and 103; the tiles follow it whatever order the stones come in.
TEST_F(GrowthPagesTest, EachGuardianTileTakesTheStoneOfItsOwnGuardian) {
    StartLateGame();
    EnterCampsite();
    driver.Tap("GuardianMenu");
    auto& list = *driver.Find("GuardiansPage/Guardians")->Get<UIGuardianList>();
    SoulStoneList stones = player.GetSoulStone();
    // With the stones reversed, a list that paired tiles and stones by place would give the wrong
    // ones.
    std::ranges::reverse(stones);
    list.SetItemData(stones, {});
    std::vector<int> indices;
    size_t withStones = 0;
    for (const engine::Node* tile : driver.Find("GuardiansPage/Guardians")->Children()) {
        const auto* row = tile->Get<UIGuardianListItem>();
        // Children without a list item and inactive tiles are passed over; a tile without info is
        // a guardian whose stone was not given.
        if (!row || !tile->IsActive()) continue;
        indices.push_back(row->GetIndex());
        if (row->GetInfo()) {
            EXPECT_EQ(row->GetInfo()->GetGuardianIndex(), row->GetIndex());
            ++withStones;
        }
        EXPECT_EQ(row->GetStoneCount(), "");
    }
    // Must stop the test on failure, as the next line copies three elements whether they exist or
    // not.
    ASSERT_GE(indices.size(), 3u);
    EXPECT_THAT(std::vector(indices.begin(), indices.begin() + 3), testing::ElementsAre(101, 102, 103));
    // Together with the index check in the loop, equal counts show that no stone was dropped.
    EXPECT_EQ(withStones, stones.size());

    // Stones given as the second argument fill no tile, and the info from the first call must be
    // gone from the tiles.
    list.SetItemData({}, stones);
    for (const engine::Node* tile : driver.Find("GuardiansPage/Guardians")->Children())
        if (const auto* row = tile->Get<UIGuardianListItem>()) {
            EXPECT_EQ(row->GetInfo(), nullptr) << row->GetIndex();
        }
}

}  // namespace
