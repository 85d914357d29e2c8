/*
 * Drives the game's spending and reward calls through contents and checks what they leave in four
 * places: the player's goods, the texts gathered in menus, the reports gathered in online, and the
 * state that comes back after a reload. The fixture supplies the helpers that grant goods, edit
 * table rows and compare snapshots. Order matters within a case: goods and row edits must be in
 * place before the call, menus.Take() empties what it returns, and ReloadPlayer() drops whatever
 * had not been saved by then.
 */
#include "PlayerFixture.h"
#include "data/time/TimeService.h"
#include "player/economy/ShopManager.h"
#include "player/ports/SaveEntry.h"
#include "player/stats/PlayerUnitInfo.h"

namespace {

class Transactions : public PlayerTest {
protected:
    // A count of 0 buys the row as listed; a positive count buys that many pieces at a price per
    // piece.
    void Buy(int row, int count = 0) { contents.OnShopItemBuy(Row<rtDataShop>(row), count); }

    // Built together with the fixture object, so before the test body runs. A test that wants to
    // see restored choices on a hero has to call MakeHero() again after the reload.
    std::shared_ptr<PlayerUnitInfo> hero = MakeHero();
};

// Pairs calls that must be turned down with the menu texts they should leave, joined by a bar. An
// empty text means the refusal is silent.
TEST_F(Transactions, RefusedActionsChangeNothing) {
    const auto helmet = Grant(kHelmet, 20);
    Grant(kPowder, 9);
    helmet->m_ItemBaseInfo->m_nLevel = 3;
    // The level above was written straight into the record, so the item is handed its own record
    // again after that edit.
    player.GetEquipItem(kHelmet)->SetEquipInfo(player.GetEquipItem(kHelmet)->GetEquipItemInfo());
    // Four gems are one short of the 5 that several calls below ask for.
    player.AddGem(4);
    const auto chest = WinChest();
    // Puts the video row behind account level 2, so that its refusal carries the level text and
    // not the one about goods.
    EditRow<rtDataShop>(kShopVideo).m_NeedAcountLevel = 2;
    const auto* artifact = Row<rtDataArtifact>(kArtifact);

    const std::pair<std::function<void()>, const char*> refusals[] = {
        {[&] { contents.OnUnitEnchantStart(hero.get(), MAT_HP, 1); }, "short of GT_GOLD"},
        {[&] { contents.OnFixedUnitEnchantStart(hero.get(), MAT_HP, 1); }, "short of GT_TOKEN"},
        {[&] { contents.OnRefreshArtifactBuyItem(5); }, "short of GT_GEM"},
        {[&] { contents.OnStartTimeMachine(11, 5); }, "short of GT_GEM"},
        {[&] { contents.OnRebrithUpgrade(1); }, "short of GT_GEM"},
        {[&] { contents.OnBossRumblePointBuy(kShopPoints); }, "short of GT_GEM"},
        {[&] { contents.OnBossRumbleCoolTimeRewardOpenImmediately(chest, 5); }, "short of GT_GEM"},
        {[&] {
             contents.OnStartEquipCompose({helmet, helmet, helmet});
         },
         "short of GT_GEM"},
        {[&] { Buy(kShopPotion); }, "$strKey_UI_Shop_Buy_Error_Description"},
        {[&] { Buy(kShopVideo); }, "$strKey_UI_Shop_LevelLimite_Description"},
        {[&] { contents.OnBuyArtifactItem(hero.get(), artifact, 1); }, ""},
        {[&] { contents.OnBuyArtifactItem(hero.get(), artifact, 4); }, ""},
        {[&] {
             contents.OnStartEquipCompose({helmet, helmet});
         },
         ""},
        {[&] { contents.OnItemEnchantStart(hero.get(), helmet); }, ""},
        {[&] { contents.OnShopItemFastBuy(Row<rtDataShop>(kShopPotion)); }, ""},
        {[&] { contents.OnShopItemFastBuy(nullptr); }, ""},
        {[&] { contents.AdsFinish(nullptr, 1); }, ""},
        {[&] { contents.OnLearnSkillRune(kSkill, 424242); }, ""},
        {[&] { contents.OnChangeRune(hero.get(), kSkill, 424242); }, ""},
        {[&] { contents.OnSkillEquip(hero.get(), kSkill, 3); }, ""},
        {[&] { contents.OnSkillUnEquip(hero.get(), -1); }, ""}};
    // Taken after the setup, so the goods granted above belong to the state that must be kept.
    const std::string before = Snapshot();
    for (const auto& refusal : refusals) {
        // The distance from the start of the array is the case's index, which identifies a failing
        // case in the output.
        SCOPED_TRACE(&refusal - refusals);
        refusal.first();
        EXPECT_EQ(engine::Join(menus.Take(), "|"), refusal.second);
        // Stops at the first difference: later cases compare with the same snapshot and would be
        // blamed for a change they did not make.
        ASSERT_EQ(Snapshot(), before);
    }
    EXPECT_THAT(online.Take(), IsEmpty());
    // Keys behave differently from the goods above: a demand for 99 passes although this test
    // granted none.
    EXPECT_TRUE(contents.OnCheckGoods(GT_NOMAL_KEY, 99, true));
}

// The token enchant has to come first. Its save catches level 2 with the 50 gold still unspent;
// the gold enchant then raises the level again without a save, so the reload falls back to level 2
// and 50 gold.
TEST_F(Transactions, TokenEnchantIsSavedAtOnceAndGoldEnchantIsNot) {
    player.AddGold(50);
    player.AddToken(7);
    EXPECT_TRUE(contents.OnFixedUnitEnchantStart(hero.get(), MAT_Attack, 7));
    EXPECT_TRUE(contents.OnUnitEnchantStart(hero.get(), MAT_Attack, 50));
    EXPECT_EQ(hero->GetAttackValue(), 120);
    EXPECT_EQ(player.GetGold() + player.GetToken(), 0);
    ReloadPlayer();
    EXPECT_EQ(player.GetUnitEnchantValue(MAT_Attack).m_nLevel, 2);
    EXPECT_EQ(player.GetGold(), 50);
}

TEST_F(Transactions, EquipmentIsWornEnchantedAndRerolled) {
    // With a base of 100, a rate of 0.25 gives 125 when the helmet is put on and 150 after one
    // enchant. The HP rate of -1 must leave the maximum at 100.
    EditRow<rtDataEquip>(kOtherHelmet).m_AttackApplyRate = 0.25f;
    EditRow<rtDataEquip>(kOtherHelmet).m_HPApplyRate = -1;
    const auto helmet = Grant(kOtherHelmet, 7);
    player.AddGem(100);
    contents.OnItemEquipUnEquip(hero.get(), helmet, true);
    EXPECT_EQ(hero->GetAttackValue(), 125);
    contents.OnItemEnchantStart(hero.get(), helmet);
    EXPECT_EQ(hero->GetAttackValue(), 150);
    EXPECT_EQ(hero->GetMaxHp(), 100);
    contents.OnItemOptionChangeDone(hero.get(), helmet);
    EXPECT_THAT(online.Take(), ElementsAre("GUT_EquipUpgrade 10", "GUT_EquipUpgrade 7"));

    // The two charges of 10 and 7 gems take 100 down to 83, and the reload shows that both were
    // saved. It also replaces the item objects, so the helmet pointer held here goes stale and the
    // current item is fetched through GetItem() further down.
    ReloadPlayer();
    contents.OnItemEnchantStart(hero.get(), helmet);
    EXPECT_EQ(player.GetGem(), 83) << "an item from before the restore is refused";
    EXPECT_EQ(player.GetItemCount(kOtherHelmet), 2);
    // Putting on the other helmet took this one off, and that was saved too.
    EXPECT_FALSE(player.GetItem(kHelmet)->GetEquiped());
    contents.OnItemEquipUnEquip(hero.get(), player.GetItem(kOtherHelmet), false);
    EXPECT_EQ(hero->GetAttackValue(), 100);
    EXPECT_THAT(player.GetGameData()->m_PlayerInfo.m_listEquiped, IsEmpty());
}

TEST_F(Transactions, ComposeTakesItsPriceOnlyForAResult) {
    const auto helmet = Grant(kHelmet, 5);
    Grant(kPowder, 9);
    player.AddGem(60);
    // Four helmets make a sword for 4 powder and 25 gems: powder goes from 9 to 5, gems from 60 to
    // 35.
    EXPECT_EQ(contents.OnStartEquipCompose({helmet, helmet, helmet, helmet})->GetItemIndex(), kSword);
    EXPECT_THAT((std::array{helmet->GetItemCount(), player.GetItemCount(kPowder), player.GetGem()}),
                ElementsAre(2, 5, 35));

    EXPECT_FALSE(contents.OnStartEquipCompose({helmet, helmet, helmet})) << "only two are left";
    // Brings the helmets back to three, so a lack of pieces can no longer be the reason for the
    // refusal. Pointing the recipe at group 99 then leaves the call without a result, and the
    // snapshot proves that helmets, powder and gems were not taken.
    helmet->AddCount(1);
    EditRow<rtDataEquipCompose>(1).m_nRandomGroupID = 99;
    const std::string before = Snapshot();
    EXPECT_FALSE(contents.OnStartEquipCompose({helmet, helmet, helmet}));
    EXPECT_EQ(Snapshot(), before);
}

// Learning and selecting are separate steps. The second attempt to learn the same rune costs
// nothing, so 100 gems drop by 15 once, and the skill keeps using kRune until OnChangeRune() is
// called.
TEST_F(Transactions, RunesAreLearnedOnceAndSelectedApart) {
    player.AddGem(100);
    contents.OnLearnSkillRune(kSkill, kOtherRune);
    contents.OnLearnSkillRune(kSkill, kOtherRune);
    EXPECT_EQ(player.GetGem(), 85);
    EXPECT_EQ(hero->GetActiveSkills()[0]->GetSkillIndex(), kRune);
    contents.OnChangeRune(hero.get(), kSkill, kOtherRune);
    contents.OnLearnSkillRune(kOtherSkill, kRune);
    contents.OnSkillEquip(hero.get(), kOtherSkill, 2);
    EXPECT_EQ(hero->GetActiveSkills().size(), 2u);
    SaveAndReload();
    // The hero is made anew because the old one was built before the reload. Slot 2 must still
    // hold kRune, which shows that the rune chosen for one skill does not spill over to another.
    EXPECT_EQ(MakeHero()->GetActiveSkills()[0]->GetSkillIndex(), kOtherRune);
    EXPECT_EQ(player.GetSlotSkillInfo(2)->m_nSelectRuneIndex, kRune);
}

// Levels 1 and 2 cost 30 tokens together, and asking for level 1 again is refused without a
// charge. The second look at the menus covers both that refusal and the purchase of level 2, so
// the single "artifact" text comes from those two calls.
TEST_F(Transactions, ArtifactLevelsAreBoughtInTurn) {
    player.AddToken(100);
    const auto* artifact = Row<rtDataArtifact>(player.GetArtifactBuyItemList()[1]->m_nDataIndex);
    EXPECT_TRUE(contents.OnBuyArtifactItem(hero.get(), artifact, 1));
    EXPECT_THAT(menus.Take(), IsEmpty());
    EXPECT_FALSE(contents.OnBuyArtifactItem(hero.get(), artifact, 1));
    EXPECT_TRUE(contents.OnBuyArtifactItem(hero.get(), artifact, 2));
    EXPECT_THAT(menus.Take(), ElementsAre("artifact"));
    EXPECT_EQ(player.GetToken(), 70);
    EXPECT_EQ(hero->GetAbilityGoldGainUpValue(), 0.75f);
}

// The listed price is 2 medals for 100 gems, while single gems cost 2.5 medals apiece. Three of
// them need 7.5, so 7 medals are too few and 8 are enough.
TEST_F(Transactions, ShopChargesTheListedPriceOrSoMuchEach) {
    player.AddMedal(9);
    Buy(kShopGems, 0);
    EXPECT_EQ(std::pair(player.GetMedal(), player.GetGem()), std::pair(7.0, 100.0));
    Buy(kShopGems, 3);
    EXPECT_EQ(player.GetMedal(), 7) << "7.5 are needed";
    player.AddMedal(1);
    Buy(kShopGems, 3);
    EXPECT_EQ(std::pair(player.GetMedal(), player.GetGem()), std::pair(1.0, 103.0));
    EXPECT_THAT(online.Take(), ElementsAre("GUT_Shop 2", "GUT_Shop 2"));

    // Three purchases at 5 gems take 103 down to 88 and bring 10 potions apiece. The last one goes
    // through the quick-buy row and is not counted under kShopPotion, whose total stays at 2.
    Buy(kShopPotion);
    Buy(kShopPotion);
    contents.OnShopItemFastBuy(ShopManager::Instance()->GetShopDataForFastBuy(GAT_POTION));
    ReloadPlayer();
    EXPECT_EQ(std::pair(player.GetItemCount(kPotion), player.GetGem()), std::pair(30.0, 88.0));
    EXPECT_EQ(player.GetGameData()->m_listShopBuyItemInfo.size(), 3u);
    EXPECT_EQ(ShopManager::Instance()->GetShopBuyItemTotalCount(kShopPotion), 2);
}

// What decides is whether the purchase gets past the level gate, not whether it succeeds: the
// potion fails for lack of gems and still refreshes both screens.
TEST_F(Transactions, OnlyAPurchaseTriedRefreshesTheQuestScreens) {
    EditRow<rtDataShop>(kShopVideo).m_NeedAcountLevel = 2;
    const std::pair<int, std::vector<std::string>> purchases[] = {
        {kShopVideo, {}},                               // turned away at the level gate
        {kShopPotion, {"challenges", "achievements"}},  // short of gems
    };
    for (const auto& [row, refreshed] : purchases) {
        SCOPED_TRACE(row);
        // The list keeps growing until it is cleared, so without this the second case would also
        // see what came before it.
        menus.refreshed.clear();
        Buy(row);
        EXPECT_EQ(menus.refreshed, refreshed);
    }
}

TEST_F(Transactions, QuickBuyRefreshesAfterItsPaymentItsGrantAndItsEnd) {
    player.AddGem(5);
    // Cleared after the gems are added, so that the list holds the purchase's own refreshes.
    menus.refreshed.clear();
    EXPECT_TRUE(contents.OnShopItemFastBuy(ShopManager::Instance()->GetShopDataForFastBuy(GAT_POTION)));
    EXPECT_THAT(menus.refreshed, ElementsAre("items", "items", "items", "challenges", "achievements"));
    EXPECT_EQ(std::pair(player.GetGem(), player.GetItemCount(kPotion)), std::pair(0.0, 10.0));
}

TEST_F(Transactions, GrantOfARecordWithoutARowStillRefreshes) {
    auto stray = std::make_shared<CItemBaseInfo>();
    stray->m_nDataIndex = 424242;
    stray->m_dCount = 1;
    const std::string before = Snapshot();
    menus.refreshed.clear();
    EXPECT_FALSE(contents.AddItem(stray));
    // The empty pointer is written with its type so that it reaches the same AddItem() overload as
    // the stray record.
    EXPECT_FALSE(contents.AddItem(std::shared_ptr<CItemBaseInfo>()));
    EXPECT_THAT(menus.refreshed, ElementsAre("items")) << "only the record that is there is granted";
    EXPECT_EQ(Snapshot(), before);
}

// Shown texts and refreshes are kept in separate lists, so this proves one window and two
// refreshes but not their order.
TEST_F(Transactions, GiftIsShownThenRefreshedAgain) {
    menus.refreshed.clear();
    contents.OnRewardGiftItem(Row<rtDataItem>(kGem), 3);
    EXPECT_THAT(menus.Take(), ElementsAre("reward 1003 x 3"));
    EXPECT_THAT(menus.refreshed, ElementsAre("items", "items"));
}

// The box and the package use up the 70 gems between them. A box holds two draws, and each is
// shown as its own card, whereas the package is handed over without a window.
TEST_F(Transactions, BoxesPackagesAndBonusesAreUnpacked) {
    player.AddGem(70);
    Buy(kShopBox);
    EXPECT_THAT(menus.Take(), ElementsAre("card 4002 x 1", "card 4002 x 1"));
    EXPECT_EQ(player.GetItemCount(kSword), 2);

    // Adds 3 tokens as a bonus on top of the package's own contents, which accounts for the 3 in
    // the check below.
    EditRow<rtDataShop>(kShopPackage).m_BonusItemCount = 3;
    LinkRows(EditRow<rtDataShop>(kShopPackage).linkBonusItem, {kToken});
    Buy(kShopPackage);
    EXPECT_THAT(menus.Take(), IsEmpty());
    EXPECT_THAT((std::array{player.GetGem(), player.GetMedal(), player.GetToken()}), ElementsAre(0, 6, 3));
    // A box given for attendance is unpacked as well: two more swords join the two already owned,
    // making 4.
    EXPECT_EQ(contents.OnAttendanceReward(Row<rtDataItem>(kBox), 1)->GetItemCount(), 4);
}

TEST_F(Transactions, VideoPaysOnceAndStartsItsWait) {
    Buy(kShopVideo);
    // Stands for the reward window still being open, during which the second purchase must pay
    // nothing. The player therefore ends with 8 gems, not 16.
    menus.rewardOpen = true;
    Buy(kShopVideo);
    ReloadPlayer();
    EXPECT_THAT(menus.Take(), ElementsAre("reward 1003 x 8"));
    EXPECT_EQ(player.GetGem(), 8);
    EXPECT_EQ(player.GetADSNexADSRewardTime(), engine::DateTime(2026, 3, 2, 12, 1, 30));

    EditRow<rtDataShop>(kShopPotion).m_ShopCategoryType = SCT_Gem;
    // The stored index now names another row, yet the reward row found earlier must stay in use.
    player.SetADSRewardIndex(kShopGems);
    Rebuild();
    EXPECT_EQ(ShopManager::Instance()->GetADSRewardItem(), Row<rtDataShop>(kShopVideo)) << "found once a run";
    EXPECT_EQ(ShopManager::Instance()->GetShopDataForFastBuy(GAT_POTION), Row<rtDataShop>(kShopPotion));
}

// Three rows open at level 5. The gem row belongs to another market and the potion row is not
// listed by the shop, which leaves the points row. Level 6 finds nothing, and the sign for a new
// row must survive that empty search.
TEST_F(Transactions, NewShopRowIsOneOfThisMarketThatTheShopLists) {
    for (const int row : {kShopGems, kShopPotion, kShopPoints}) EditRow<rtDataShop>(row).m_NeedAcountLevel = 5;
    EditRow<rtDataShop>(kShopGems).m_ShopMarketID = SMI_Ios;
    ShopManager& shop = *ShopManager::Instance();
    EXPECT_EQ(shop.UpdateShopItemNeedAcountLevel(5), Row<rtDataShop>(kShopPoints));
    EXPECT_FALSE(shop.UpdateShopItemNeedAcountLevel(6));
    EXPECT_TRUE(shop.IsNewOpenShopItem());
}

TEST_F(Transactions, EachLevelWaitsForTheRewardWindowOfTheLast) {
    using enum PlayerMenus::WindowState;
    // Enough experience for three levels at once, which makes them queue.
    contents.AddItem(Row<rtDataItem>(kExp), 350);
    for (const char* level : {"level 2", "level 3", "level 4"}) {
        driver.Step(3);
        // With the window open, further steps must not bring the next level; closing it at the end
        // of the round lets the following one through.
        menus.levelWindow = Open;
        driver.Step(3);
        EXPECT_THAT(menus.Take(), ElementsAre(level));
        menus.levelWindow = Closed;
    }
    driver.Step(3);
    EXPECT_THAT(menus.Take(), IsEmpty());
}

// The points cost 40 gems and the three trips 15 each, so 100 ends at 15. The second points
// purchase is refused with 60 gems in hand, so the reason is not the price.
TEST_F(Transactions, PointsAndTimeMachine) {
    player.AddGem(100);
    EXPECT_TRUE(contents.OnBossRumblePointBuy(kShopPoints));
    EXPECT_FALSE(contents.OnBossRumblePointBuy(kShopPoints));
    EXPECT_EQ(player.GetItemCount(kPoint), 14);
    // Going to day 21 counts as the future, but going there again from day 21 is already reported
    // as a trip back.
    for (const int day : {21, 21, 11}) contents.OnStartTimeMachine(day, 15);
    EXPECT_THAT(online.Take(), ElementsAre("GUT_TimeslipFuture 15", "GUT_TimeslipBack 15", "GUT_TimeslipBack 15"));
    ReloadPlayer();
    EXPECT_EQ(std::pair(player.GetSurvivalModeLiveDay(), player.GetGem()), std::pair(11, 15.0));
}

/// Writes down the stage that is chosen when each save is made.
struct StageAtEachSave : SaveEntry {
    bool SavePlayerGameInfo(GameData& saveData) override {
        // Noted before the base class writes the save, so the list shows the stage as it stood
        // when saving began.
        stages.push_back(PlayerGameInfo::Instance()->GetCurStageIndex());
        return SaveEntry::SavePlayerGameInfo(saveData);
    }
    std::vector<int> stages;
};

// The trip may save more than once. The last save counts, because it is the one a reload would
// find, and it must already carry stage 7.
TEST_F(Transactions, TimeMachineSavesOnceTheDayHasItsStage) {
    AddRow<rtDataSurvivalStage>(7).m_GameStageType = GST_Survival;
    rtDataSurvivalStageMode& days = AddRow<rtDataSurvivalStageMode>(1);
    days.m_StartLevel = 1;
    LinkRows(days.linkInstanceSurvivalStage, {7});
    player.AddGem(15);
    // The world takes ownership of the recorder; the reference is good for as long as the world
    // keeps it.
    auto& saves = driver.GetWorld().Provide<SaveEntry>(std::make_unique<StageAtEachSave>());
    EXPECT_TRUE(contents.OnStartTimeMachine(11, 15));
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // saved.
    ASSERT_THAT(saves.stages, testing::Not(IsEmpty()));
    EXPECT_EQ(saves.stages.back(), 7);
}

// There are four slots, so the fifth win adds no chest. Opening costs 4 gems and happens once,
// although the 6 left would pay for another try. Slots count from 1: the chest at array position 2
// held slot 3, and the next win gets that slot.
TEST_F(Transactions, ChestOpensOnceShowsEachDrawAndFreesItsSlot) {
    player.AddGem(10);
    const std::array chests{WinChest(), WinChest(), WinChest(), WinChest(), WinChest()};
    EXPECT_EQ(player.GetBossRumbleOpenCoolTimeRewardItem().size(), 4u);
    contents.OnBossRumbleCoolTimeRewardOpenImmediately(chests[2], 4);
    contents.OnBossRumbleCoolTimeRewardOpenImmediately(chests[2], 4);
    EXPECT_THAT(menus.Take(), ElementsAre("loot 4002 x 1", "loot 4002 x 1"));
    EXPECT_EQ(std::pair(player.GetItemCount(kSword), player.GetGem()), std::pair(2.0, 6.0));
    EXPECT_EQ(WinChest()->m_nSlot, 3);
}

TEST_F(Transactions, ChestIsStampedOnlyWithAFreshNetworkTime) {
    const auto chest = WinChest();
    int refreshes = 0;
    // The answer arrives later, so the screen must be blocked as soon as the call returns, and the
    // result can be checked only after the block is lifted.
    const auto unlockThrough = [&](const char* address) {
        driver.GetWorld().Get<TimeService>().SetAddress(address);
        contents.OnBossRumbleCoolTimeRewardItemUnlock(chest,
                                                      [&](std::shared_ptr<COpenCoolTimeItemInfo>) { ++refreshes; });
        EXPECT_TRUE(menus.blocked);
        driver.WaitUntil([&] { return !menus.blocked; }, "the screen block to close");
    };
    driver.GetWorld().GetHttp().Route("embedded://down/", [](std::string_view) { return engine::HttpReply{503}; });
    unlockThrough("embedded://down/");
    EXPECT_THAT(menus.Take(), ElementsAre("$strKey_UI_Message_Network_Error"));
    EXPECT_FALSE(chest->m_bOpenStart);

    // Moving the clock by three hours makes the stamp recognisable: hour 15 can only come from a
    // time fetched after the shift. The single refresh shows that the failed attempt did not run
    // the callback.
    driver.ShiftWallClock(engine::Duration::FromHours(3));
    unlockThrough("");
    EXPECT_EQ(refreshes, 1);
    ReloadPlayer();
    EXPECT_EQ(player.GetBossRumbleOpenCoolTimeRewardItem()[0]->m_OpenStartTime.Hour(), 15);
}

}  // namespace
