/*
 * Checks how a new game on the small tables gains, spends, refills and offers its items. Each test
 * drives the player or one of the item managers directly and then compares what the player holds.
 * The fixture has built the tables and started the game before a test body runs, so the title
 * test, whose rows are read at load, has to call Rebuild after adding them. The key test shifts
 * the wall clock and then fetches the network time, in that order, and the sub-ability test queues
 * its draws before the record that uses them is made.
 */
#include "PlayerFixture.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/GameItemInfo.h"
#include "player/items/GoodsItemInfo.h"
#include "player/items/TitleNameManager.h"

namespace {

class Items : public PlayerTest {
protected:
    // Gives the offer as offsets from kArtifact, so 0 to 5 stand for the six artifacts of the
    // small tables, in the order they are offered.
    std::vector<int> Offer() {
        std::vector<int> offer;
        for (const auto& record : player.GetArtifactBuyItemList()) offer.push_back(record->m_nDataIndex - kArtifact);
        return offer;
    }
    // Renames the records already on offer instead of adding any, so the list must hold at least
    // three.
    void OfferTheFirstThree() {
        for (int i = 0; i < 3; ++i) player.GetArtifactBuyItemList()[i]->m_nDataIndex = kArtifact + i;
    }
};

TEST_F(Items, GoodsChangeByWholeAmountsAndNeverFallBelowZero) {
    // Each step starts from the gold the last one left. Gold moves by the amount cut toward zero,
    // so -2.9 takes 2 from 12, while the accrued sum keeps the fraction of 12.7 and ignores
    // losses. NAN changes neither.
    const std::tuple<double, double, double> steps[] = {
        {12.7, 12, 12.7}, {-2.9, 10, 12.7}, {NAN, 10, 12.7}, {-500, 0, 12.7}};
    for (const auto& [amount, gold, accrued] : steps) {
        player.AddGold(amount);
        EXPECT_EQ(player.GetGold(), gold);
        EXPECT_EQ(player.GetAccrueGold(), accrued);
    }
}

TEST_F(Items, KeysRefillOneAtATimeOnTheNetworkClock) {
    const auto updates = [&](int count) {
        for (int i = 0; i < count; ++i) player.UpdateChargeItem();
        return player.GetItemCount(kKey);
    };
    // No key comes before the network time is known, even though none is held.
    EXPECT_EQ(updates(1), 0);
    FetchNetworkTime();
    EXPECT_EQ(updates(1), 1);
    // Nine more calls add only two keys, because the row caps the charge at 3.
    EXPECT_EQ(updates(9), 3);

    // Two of three keys are spent and nine of the ten minutes pass, so one key is left and one
    // minute remains. The reload in between must keep the running wait, or the last minute would
    // not bring the second key.
    player.SubNormalKey(-1);
    player.SubNormalKey(-1);
    driver.ShiftWallClock(engine::Duration::FromMinutes(9));
    FetchNetworkTime();
    EXPECT_EQ(updates(9), 1);
    EXPECT_EQ(player.m_listChargeItemInfo[0]->GetChargeRemainTime().TotalMinutes(), 1);
    SaveAndReload();
    driver.ShiftWallClock(engine::Duration::FromMinutes(1));
    FetchNetworkTime();
    EXPECT_EQ(updates(9), 2);
}

TEST_F(Items, BossRumbleLimitsWhatMayBeUsed) {
    const auto bullets = player.GetHolyBulletItem();
    player.SetBossRumbleUsableItemCount(GAT_HOLYBULLET, 2);
    // The start count of 20.9 is held as 20. Using 3 against a limit of 2 reads as 0, not -1, but
    // all 3 leave the real stock, which shows as 17 once the limit is lifted.
    bullets->SubCount(-3);
    EXPECT_EQ(bullets->GetItemCount(), 0);
    player.SetBossRumbleDone(GAT_HOLYBULLET);
    EXPECT_EQ(bullets->GetItemCount(), 17);
}

TEST_F(Items, GrantedRecordsReachTheOwnedItem) {
    player.AddItem(Record(kArtifact, 1));
    player.AddItem(Record(kArtifact, 1));
    // Two copies add up the first two ability values of the row, 0.5 + 0.25.
    EXPECT_EQ(player.m_listArtifact->at(0)->GetAbilityInfo().m_fGoldGainUp, 0.75f);

    player.AddItem(Record(kTitle, 1));
    player.AddItem(Record(kTitle, 1));
    EXPECT_EQ(player.GetItemCount(kTitle), 1);

    // A record of three helmets marks nothing; the single helmet and sword after it each add their
    // type, in order of arrival.
    player.AddItem(Record(kHelmet, 3));
    EXPECT_THAT(player.m_listExclamationEquipItemType, IsEmpty());
    player.AddItem(Record(kHelmet, 1));
    player.AddItem(Record(kSword, 1));
    EXPECT_THAT(player.m_listExclamationEquipItemType, ElementsAre(EDT_HELMET, EDT_WEAPON));
}

TEST_F(Items, RecordWithoutRowIsRefusedAndOneOfTheWrongClassRebuilt) {
    // The refusal must leave the whole saved record as it was, not just the item lists.
    const std::string before = Snapshot();
    const auto record = std::make_shared<CItemBaseInfo>();
    record->Init(424242, 0, 2);
    EXPECT_FALSE(contents.AddItem(record));
    EXPECT_EQ(Snapshot(), before);

    // The index now names an equipment row, but the record is still the plain base class. After
    // the reload the sword has to be real equipment with a level, with the count of 2 carried
    // over.
    record->m_nDataIndex = kSword;
    player.AddItem(record);
    SaveAndReload();
    EXPECT_EQ(player.GetEquipItem(kSword)->GetItemLevel(), 1);
    EXPECT_EQ(player.GetItemCount(kSword), 2);
}

TEST_F(Items, SubAbilitiesFollowTheDraws) {
    rtDataEquip& sword = EditRow<rtDataEquip>(kSword);
    sword.m_SubAbilityCount = {1, 2};
    // The rates add up to bounds that are themselves included: up to 0.5 gives one ability, up to
    // 0.75 gives two, and above that none.
    sword.m_SubAbilityCountRate = {0.5f, 0.25f};
    sword.m_SubAbilityGroupNumber = {1, 2};
    // With weights 3 and 1, draws 0 to 2 pick group 1 and a draw of 3 picks group 2.
    sword.m_SubAbilityGroupWeight = {3, 1};
    for (const AbilityType type : {AT_HP_UP, AT_DEFENCE_UP, AT_STUN_RESIST}) {
        rtDataSubAbilityValueRate& row = AddRow<rtDataSubAbilityValueRate>(type);
        row.m_GroupNumber = 1;
        // The enchant rows allow upgrade number 1 only, which keeps the defence row out. The other
        // two weigh 10 each, so a draw of 10 still takes the first and 11 the second.
        row.m_UpgradeNumber = type == AT_DEFENCE_UP ? 2 : 1;
        row.m_AbilityWeight = 10;
        row.m_AbilityType = type;
    }
    const auto roll = [&](std::initializer_list<double> draws) {
        Script(draws);
        const auto piece = std::dynamic_pointer_cast<CEquipItemInfo>(Record(kSword, 1));
        std::vector<AbilityType> types;
        for (const stAbilityInfo& ability : piece->m_listSubAbility) types.push_back(ability.m_eAbilityType);
        return types;
    };
    // The count, then a group and a row for each.
    EXPECT_THAT(roll({0.5, 0, 10}), ElementsAre(AT_HP_UP));
    EXPECT_THAT(roll({0.75, 2, 11, 0, 1}), ElementsAre(AT_STUN_RESIST, AT_HP_UP));
    EXPECT_THAT(roll({0.9}), IsEmpty());
    EXPECT_THAT(roll({0.1, 3}), IsEmpty()) << "the second group has no rows";
}

TEST_F(Items, EnchantRowIsTheFirstOfItsGradeAndLevel) {
    const EQUIP_GRADE grade = EditRow<rtDataEquipEnchant>(1).m_Grade;
    // A row of level 0, and a second row of level 2 behind the first.
    for (const auto& [index, level] : {std::pair{10, 0}, {11, 2}}) {
        rtDataEquipEnchant& row = AddRow<rtDataEquipEnchant>(index);
        row.m_Grade = grade;
        row.m_EnchantValue = level;
    }
    // Pairs of level and expected row, where 0 means that no row is found. Level 2 must give row
    // 2, not the later row 11.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 1}, {2, 2}, {3, 3}, {4, 0}};
    for (const auto& [level, row] : cases) {
        const rtDataEquipEnchant* found = ItemManager::GetEquipEnchantData(grade, level);
        EXPECT_EQ(found ? found->Index : 0, row) << "level " << level;
    }
    EXPECT_FALSE(ItemManager::GetEquipEnchantData(grade + 1, 1)) << "another grade";
    // A piece takes its own level's row where there is one, else the highest below it.
    const std::pair<int, int> reached[] = {{0, 10}, {2, 2}, {4, 3}};
    for (const auto& [level, row] : reached) EXPECT_EQ(ItemManager::GetReachedEnchantData(grade, level)->Index, row);
}

TEST_F(Items, ArtifactOfferLeavesOutWhatCannotBeSold) {
    OfferTheFirstThree();
    ItemRecordList& offer = player.GetArtifactBuyItemList();
    // The first weight counts for an artifact not yet owned, so number 3 cannot be drawn. Only 4
    // and 5 are then left outside the offer, too few to replace three, and the old offer stays.
    EditRow<rtDataArtifact>(kArtifact + 3).m_Weight = {0, 5, 5};
    EXPECT_FALSE(ItemManager::Instance()->RefreshArtifactItemList(offer, &player));
    EXPECT_THAT(Offer(), ElementsAre(0, 1, 2));

    // Three copies use up the three prices of an artifact. With 1 and 4 full and 3 weightless,
    // only 5 can take the free place; once 5 is full too, its place is dropped.
    Grant(kArtifact + 1, 3);
    Grant(kArtifact + 4, 3);
    ItemManager::Instance()->RefreshOneArtifactItem(offer, kArtifact + 1, &player);
    EXPECT_THAT(Offer(), ElementsAre(0, 5, 2));
    Grant(kArtifact + 5, 3);
    ItemManager::Instance()->RefreshOneArtifactItem(offer, kArtifact + 5, &player);
    EXPECT_THAT(Offer(), ElementsAre(0, 2));
}

TEST_F(Items, TitlesAreFiledOnceEvenWhenALoadInterrupts) {
    AddRow<rtDataTitleName>(kTitle + 1).m_ShowConditionType = SCT_Dont;
    rtDataTitleName& earned = AddRow<rtDataTitleName>(kTitle + 2);
    earned.m_ShowConditionType = SCT_Achieve;
    earned.m_ShowConditionValue = 900;
    const auto states = [&] {
        // The states are read only after four steps, since the titles are not filed at once on
        // loading.
        driver.Step(4);
        std::vector<TitleNameStateType> all;
        for (const auto& [index, title] : TitleNameManager::Instance()->GetTitleNameDataList())
            all.push_back(title.m_eTitleNameStateType);
        return all;
    };
    Rebuild();
    EXPECT_THAT(states(), ElementsAre(TNST_CONFIRM, TNST_UNCONFIRM, TNST_UNCONFIRM));
    Grant(kTitle, 1);
    EXPECT_TRUE(TitleNameManager::Instance()->GetTitleNameConfirmList().empty());

    quests.SetQuestFullFill(50, 0, QT_SkillUse);
    // The second load comes after a single step, while the first may still be filing. The count of
    // 50 meets the first step of chain 900, so the third title must now be confirmed, and once
    // only.
    Rebuild();
    driver.Step();
    Rebuild();
    EXPECT_THAT(states(), ElementsAre(TNST_GET, TNST_UNCONFIRM, TNST_CONFIRM));
}

}  // namespace
