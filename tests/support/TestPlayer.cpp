/*
 * Brings the one shared `PlayerGameInfo` to a known state, either a new game past its intro and
 * tutorials or a late game with something in nearly every part of the record. The late game starts
 * from the new one and builds on it in order: goods and items, skills, progress, waiting rewards,
 * history, and the save last. `MakeHero` then makes a unit's stats from whatever the record holds,
 * so a start has to come before it.
 */
#include "support/TestPlayer.h"

#include "data/time/TimeManager.h"
#include "player/economy/ShopManager.h"
#include "player/items/ItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/quests/QuestManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "support/TestTables.h"

using namespace CorvaneDataManager;

namespace {

// Walks the whole table, so a row added to the game's data is granted without a change here.
template <class Row>
void GrantAll(PlayerGameInfo& player, double count) {
    for (const Row* row : Rows<Row>()) player.AddItem(row, count);
}

void GrantEverything(PlayerGameInfo& player) {
    player.AddGold(3.5e33);
    for (const GOODS_TYPE goods : {GT_GEM, GT_TOKEN, GT_MEDAL, GT_ENCHANTSTONE, GT_MAGICPOWDER})
        player.AddGoods(goods, 250'000);
    player.AddNormalKey(3);
    GrantAll<rtDataEquip>(player, 12);
    GrantAll<rtDataArtifact>(player, 1);
    GrantAll<rtDataSoulStone>(player, 2);
    GrantAll<rtDataGameItem>(player, 40);
    GrantAll<rtDataTitleName>(player, 1);
    // Writes the level straight into the offers that the player holds, with no purchase.
    for (const auto& offer : player.GetArtifactBuyItemList()) offer->m_nLevel = 1;
    for (const rtDataEquip* piece : Rows<rtDataEquip>()) player.Equip(piece->m_equipDetailType, piece->Index);
    if (const auto* stone = Rows<rtDataSoulStone>().At(0)) player.SelectGuardian(stone->Index);
}

void LearnEverything(PlayerGameInfo& player) {
    int slot = 0;
    for (const rtDataPlayerSkill* skill : Rows<rtDataPlayerSkill>()) {
        for (const rtDataSkill* rune : skill->m_linkSkillRune) {
            // Looked up again for each rune, since the skill may have no entry until its first
            // rune is learned.
            const auto learned = player.GetLearnSkillInfo(skill->Index);
            if (!learned || !learned->IsLearnRune(rune->Index)) player.LearnRune(skill->Index, rune->Index);
        }
        // Slots follow the table's order: the first skill goes to 0, the second to 1.
        player.EquipSkill(skill->Index, slot++);
    }
}

void Advance(PlayerGameInfo& player) {
    GameData& data = *player.GetGameData();
    // One less than the number of rows, but at least 1: 100 rows give level 99, and a single row
    // gives 1.
    data.m_PlayerInfo.m_nPlayerLevel = std::max(1, Rows<rtDataAccountInfo>().size() - 1);
    // The level was written past the player's methods, so the account info is set up again before
    // its experience is read below.
    player.InitAccountInfo();
    player.AddGoods(GT_EXP, player.GetAccountInfo()->m_AccrueEXP);
    data.m_nSurvivalStageLiveDay = data.m_nCurRebirthBestLiveDay = data.m_nTokenRewardDayCount = 1234;
    data.m_nSurvivalStageBestLiveDay = 1500;
    data.m_nRebirthCount = 27;
    data.m_GamePlayTime = {7'654'321'234'567};
    // Adding the type gives each ability a number of its own, so two that are mixed up do not look
    // alike.
    for (const MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence}) {
        *data.m_PlayerInfo.AddLevel(type) = 1200 + type;
        *data.m_PlayerInfo.FixedAddLevel(type) = 60 + type;
    }
    // Comes after the levels above, so that the enchants are set up with them in place.
    player.InitUnitEnchant();
    player.SetBossRumbleScore(4200);
    if (const auto* upgrade = Rows<rtDataRebirthUpgrade>().At(0)) player.SetRebirthUpgrade(upgrade->Index);
    QuestManager::Instance()->NewMission();
}

void LeaveRewardsWaiting(PlayerGameInfo& player) {
    ItemManager& items = *ItemManager::Instance();
    for (const rtDataRandomBox* box : Rows<rtDataRandomBox>()) {
        player.AddBossRumblemOpenCoolTimeRewardItem(
            std::dynamic_pointer_cast<COpenCoolTimeItemInfo>(items.CreateItem(box, 1)));
    }
    player.SetUnconfirmedRewardInfo({items.CreateItem(Rows<rtDataEquip>().At(0), 1),
                                     items.CreateItem(player.GetItemGoods(GT_GEM)->GetItemData(), 30)});
}

void FillHistory(PlayerGameInfo& player) {
    GameData& data = *player.GetGameData();
    for (const rtDataShop* row : Rows<rtDataShop>())
        if (row->m_BuyLimitedCount == 0) ShopManager::Instance()->SetShopBuyItem(row);
    // `front` needs an entry in the list, so this stands after the purchases.
    data.m_listShopTimeLimitedItemInfo = {data.m_listShopBuyItemInfo.front()};
    data.m_NewsstandShopItemInfo.m_listShopItem = {1, 2};
    data.m_listLevelUpReward = {2};
    // Takes the last item granted, so the player must own one by now. The copy keeps this entry
    // apart from the item in the bag.
    data.m_PlayerInfo.m_listArtifact = {data.m_listItem.back()->PlainCopy()};
    data.m_AttendanceInfo.m_listRewarded = {data.m_listItem.back()->PlainCopy()};
    data.m_ChallengeInfo.m_listChallengeInfo = {std::make_shared<CAssignmentInfo>()};
    player.SetAdventureStageClearInfo(1000, 3);
    player.SetSecretReward(900001);
    player.SetUseCouponNumber("LONG-AGO");
    player.JoinLeague("Past");
    // Hangul, quote marks and spaces together, so the record holds a name that is more than plain
    // ASCII.
    player.SetNickName("코르반 \"the\" Bold");
}

}  // namespace

PlayerGameInfo& StartNewGame() {
    if (!GetMethod()) LoadGameTables();
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    player.Init(false);
    player.SetIntroDone();
    // Taken by reference, so the flags are set in the record itself.
    for (CFirstTutorialInfo& phase : player.GetGameData()->m_listFirstTutorialInfo) phase.m_bDone = true;
    player.m_bTitleLoaded = true;
    return player;
}

PlayerGameInfo& StartLateGame() {
    PlayerGameInfo& player = StartNewGame();
    GrantEverything(player);
    LearnEverything(player);
    Advance(player);
    LeaveRewardsWaiting(player);
    FillHistory(player);
    // Last, so that the save holds all that the steps above have put in the record.
    player.SaveData();
    return player;
}

// Hands over the parts one by one: skills, slots, enchants, equipment, artifacts and titles. A new
// kind of bonus in the record reaches the hero only if it is passed on here.
std::shared_ptr<PlayerUnitInfo> MakeHero() {
    const PlayerGameInfo& player = *PlayerGameInfo::Instance();
    auto hero = std::make_shared<PlayerUnitInfo>();
    hero->SetInfo(Row<rtDataPlayer>(player.GetPlayerIndex()));
    hero->SetLearnSkillInfo(player.GetLearnSkillInfo());
    hero->SetActiveSkillInfo(player.GetSlotSkillInfo());
    hero->SetEnchant(player.m_listUnitEnchant);
    hero->SetEquipItem(player.m_dicEquipedItemInfo);
    hero->SetArtifactItem(player.m_listArtifact);
    hero->SetTitleItem(player.m_dicTitleName);
    return hero;
}

// Keeps stepping the world with a time of 0 until the time zone has loaded, so the wait itself
// adds no game time.
void FetchNetworkTime() {
    TimeManager& time = *TimeManager::Instance();
    time.UpdateTimeZone();
    while (!time.IsLoadedTimeZone()) engine::TheWorld().Step(0, false);
}

// `Init` gets true here, where a new game passes false, and runs after the cloud data has been
// changed.
void ReloadPlayer() {
    PlayerGameInfo::Instance()->ChangeCloudData();
    PlayerGameInfo::Instance()->Init(true);
}
