// The transactions of `ContentsManager` that make the hero stronger or move the run.

#include "data/CorvaneDataManager.h"
#include "foundation/helpers/Extentions.h"
#include "foundation/helpers/RandomPicks.h"
#include "foundation/helpers/TextParsing.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/formulas/RewardManager.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/ports/OnlineServices.h"
#include "player/ports/PlayerMenus.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"

using namespace CorvaneDataManager;

namespace {

// The hero is rebuilt from the player's record, so the record has to be changed first. Without a
// hero the change still stands in the record.
void RecomputeSkills(PlayerUnitInfo* hero, const PlayerGameInfo& player) {
    if (hero) hero->SetActiveSkillInfo(player.GetSlotSkillInfo());
}

void RecomputeEquipment(PlayerUnitInfo* hero, const PlayerGameInfo& player) {
    if (hero) hero->SetEquipItem(player.m_dicEquipedItemInfo);
}

/// Null for an item that a screen has kept from before a cloud restore, as for anything that is not equipment.
std::shared_ptr<EquipItemInfo> OwnedEquipment(const std::shared_ptr<ItemInfo>& item, const PlayerGameInfo& player) {
    return Extentions::Contains(player.m_listItems, item) ? std::dynamic_pointer_cast<EquipItemInfo>(item) : nullptr;
}

// Entries for artifacts that the player does not own keep their level. One owned at level 4 is
// shown at 4, whatever the offer held.
void ShowOwnedLevelsInOffer(const PlayerGameInfo& player) {
    for (const auto& offer : player.GetArtifactBuyItemList())
        if (const auto owned = player.GetItem(offer->m_nDataIndex)) offer->m_nLevel = owned->GetItemLevel();
}

// The first row of the grade wins. Null means that the grade has no recipe, and the compose is
// refused.
const rtDataEquipCompose* FindComposeRow(EQUIP_GRADE grade) {
    for (const rtDataEquipCompose* row : Rows<rtDataEquipCompose>())
        if (row->m_Grade == grade) return row;
    return nullptr;
}

// The result can be empty, so a caller must not read its first record unchecked; `AddItems`
// accepts an empty list and answers null.
ItemRecordList DrawOne(int group) {
    ItemRecordList drawn;
    RewardManager::CalReward(rtDataEnum::TABLE::RandomBoxItemList, group, 1, drawn);
    return drawn;
}

}  // namespace

bool ContentsManager::OnUnitEnchantStart(PlayerUnitInfo* playerUnitInfo, MainAbilityType eAbilityType, double dCost) {
    // The balance is checked before the enchant is added, so a refusal leaves the record as it
    // was. The shop is offered when gold is short.
    if (!OnCheckGoods(GT_GOLD, dCost, true)) return false;
    Player().AddUnitEnchant(eAbilityType);
    // The amount is signed: a cost of 100 is passed as -100. A positive value would give gold
    // instead.
    SubGold(-dCost);
    // The hero takes the whole list, not the change, and so has to be given it after the new
    // enchant is in.
    if (playerUnitInfo) playerUnitInfo->SetEnchant(Player().m_listUnitEnchant);
    UpdateItemsAndQuests();
    return true;
}

bool ContentsManager::OnFixedUnitEnchantStart(PlayerUnitInfo* playerUnitInfo, MainAbilityType eAbilityType,
                                              double dCost) {
    if (!OnCheckGoods(GT_TOKEN, dCost, true)) return false;
    Player().AddFixedUnitEnchant(eAbilityType);
    SubToken(-dCost);
    if (playerUnitInfo) playerUnitInfo->SetEnchant(Player().m_listUnitEnchant);
    // Saved at once, whereas the gold enchant above waits for the run's next checkpoint.
    Player().SaveData();
    UpdateItemsAndQuests();
    return true;
}

void ContentsManager::OnSkillEquip(PlayerUnitInfo* playerUnitInfo, int nSkillIndex, int nSlotIndex) {
    Player().EquipSkill(nSkillIndex, nSlotIndex);
    // Reads the slots again after the change; called earlier, it would give the hero the old
    // skills.
    RecomputeSkills(playerUnitInfo, Player());
}

void ContentsManager::OnSkillUnEquip(PlayerUnitInfo* playerUnitInfo, int nSlotIndex) {
    Player().UnEquipSkill(nSlotIndex);
    RecomputeSkills(playerUnitInfo, Player());
}

void ContentsManager::OnChangeRune(PlayerUnitInfo* playerUnitInfo, int nSkillIndex, int nRuneIndex) {
    Player().ChangeRune(nSkillIndex, nRuneIndex);
    RecomputeSkills(playerUnitInfo, Player());
}

void ContentsManager::OnLearnSkillRune(int nSkillIndex, int nRuneIndex) {
    const rtDataSkill* rune = Row<rtDataSkill>(nRuneIndex);
    const auto skill = Player().GetLearnSkillInfo(nSkillIndex);
    // Everything that could make the purchase pointless is ruled out before the gems go: an
    // unknown rune, an unknown skill or a rune already learned. A skill with no learned record yet
    // is let through.
    if (!rune || !Row<rtDataPlayerSkill>(nSkillIndex) || (skill && skill->IsLearnRune(nRuneIndex))) return;
    SubGem(-rune->m_SkillLearnCost);
    Player().LearnRune(nSkillIndex, nRuneIndex);
    PlayerMenus::Get().OpenMessageBox(
        ToLocalize("$strKey_UI_Skill_Rune_Learn_Description", ToLocalize(rune->m_strName)));
    Player().SaveData();
    UpdateItemInfo();
}

bool ContentsManager::OnBuyArtifactItem(PlayerUnitInfo* playerUnitInfo, const rtDataArtifact* artifactData,
                                        int nLevel) {
    // `std::ssize` keeps the comparison signed, so a negative level is not turned into a huge
    // number here; the lower bound below then refuses it. Together the two tests keep the price
    // index in range.
    if (!artifactData || nLevel > std::ssize(artifactData->m_BuyPrice)) return false;
    const auto owned = Player().GetItem(artifactData->Index);
    if (nLevel < 1 || (owned && nLevel <= owned->GetItemLevel())) return false;
    // Levels count from 1 and prices from 0: reaching level 3 costs `m_BuyPrice[2]`. A player
    // short of tokens is refused without the shop offer.
    if (!Pay(GT_TOKEN, artifactData->m_BuyPrice[nLevel - 1], false)) return false;

    const auto artifact = Player().ArtifactLevelUp(artifactData, nLevel);
    // A first purchase at level 1 shows no level-up popup; level 2 and above does.
    if (artifact->GetItemLevel() >= 2) PlayerMenus::Get().OpenArtifactLevelUp(artifact);
    if (playerUnitInfo) playerUnitInfo->SetArtifactItem(Player().m_listArtifact);
    ItemManager::Instance()->RefreshOneArtifactItem(Player().GetArtifactBuyItemList(), artifactData->Index, &Player());
    // Runs after the offer was refreshed, so that entries the refresh has put in also show the
    // owned level.
    ShowOwnedLevelsInOffer(Player());
    Commit();
    return true;
}

void ContentsManager::OnRefreshArtifactBuyItem(int nRefreshPrice) {
    // Only checked here, not paid, because the refresh below can still fail.
    if (!OnCheckGoods(GT_GEM, nRefreshPrice, true)) return;
    if (!ItemManager::Instance()->RefreshArtifactItemList(Player().GetArtifactBuyItemList(), &Player()))
        return PlayerMenus::Get().OpenMessageBox(ToLocalize("$strKey_UI_Atrifact_Refresh_Error_Description"));
    // Taken once the new offer exists; a failed refresh has returned above with the gems
    // untouched.
    SubGem(-nRefreshPrice);
    ShowOwnedLevelsInOffer(Player());
    Commit();
    OnlineServices::Get().GemUseLog(GUT_RefreshArtifact, nRefreshPrice, 0);
}

void ContentsManager::OnItemEnchantStart(PlayerUnitInfo* playerUnitInfo, const std::shared_ptr<ItemInfo>& itemInfo) {
    const auto piece = OwnedEquipment(itemInfo, Player());
    if (!piece || !piece->HasNextEnchantLevel()) return;
    // Read before the enchant succeeds, as the piece then moves on to another level and its data
    // may name another cost. The payment and the log both need the old one.
    const int cost = piece->GetEquipEnchantData()->m_EnchantCost;
    SubGem(-cost);
    Player().ItemEnchantSuccess(piece);
    QuestManager::Instance()->SetQuestFullFill(*piece, 1, QT_ItemEnchant);
    Player().SaveDataEverywhere();
    RecomputeEquipment(playerUnitInfo, Player());
    UpdateItemInfo();
    OnlineServices::Get().GemUseLog(GUT_EquipUpgrade, cost, 0);
}

void ContentsManager::OnItemOptionChangeDone(PlayerUnitInfo* playerUnitInfo,
                                             const std::shared_ptr<ItemInfo>& itemInfo) {
    const auto piece = OwnedEquipment(itemInfo, Player());
    // A piece without enchant data is turned away, because the log below reads the cost from that
    // data.
    if (!piece || !piece->GetEquipEnchantData()) return;
    Player().EquipOptionChange(piece);
    Player().SaveDataEverywhere();
    RecomputeEquipment(playerUnitInfo, Player());
    UpdateItemInfo();
    OnlineServices::Get().GemUseLog(GUT_EquipUpgrade, piece->GetEquipEnchantData()->m_SubAbilityChangeCost, 0);
}

void ContentsManager::OnItemEquipUnEquip(PlayerUnitInfo* playerUnitInfo, const std::shared_ptr<ItemInfo>& itemInfo,
                                         bool bEquip) {
    if (!itemInfo) return;
    if (bEquip) {
        // Equipping needs the slot type and the item's index; taking off needs the slot type
        // alone, so there the item only tells which slot to empty.
        Player().Equip(itemInfo->GetEquipDeatilType(), itemInfo->GetItemIndex());
    } else {
        Player().UnEquip(itemInfo->GetEquipDeatilType());
    }
    RecomputeEquipment(playerUnitInfo, Player());
    Player().SaveData();
    UpdateItemInfo();
}

std::shared_ptr<ItemInfo> ContentsManager::OnStartEquipCompose(ItemList listSelectEquipItem) {
    // The same piece may be listed several times, so its stock has to cover every mention: listed
    // three times, it needs a count of at least 3. Without this, one copy could pay for several
    // entries.
    const auto isHeld = [&](const std::shared_ptr<ItemInfo>& piece) {
        return OwnedEquipment(piece, Player()) &&
               piece->GetItemCount() >= static_cast<double>(std::ranges::count(listSelectEquipItem, piece));
    };
    // The empty list is refused explicitly, since `all_of` is true for it and `front()` below
    // needs an element.
    if (listSelectEquipItem.empty() || !std::ranges::all_of(listSelectEquipItem, isHeld)) return nullptr;
    const rtDataEquipCompose* recipe = FindComposeRow(listSelectEquipItem.front()->GetEquipGrade());
    if (!recipe || std::ssize(listSelectEquipItem) < recipe->m_nNeedCount) return nullptr;
    const auto powder = Player().GetItem(recipe->linkMagicPowderItem.GetDataIndex());
    if (!powder || powder->GetItemCount() < recipe->m_nMagicPowderCount) return nullptr;
    // Checked after the pieces and the powder, so the shop offer for gems appears only when the
    // rest of the recipe is met.
    if (!OnCheckGoods(GT_GEM, recipe->m_nCost, true)) return nullptr;
    // Drawn before anything is taken, so an empty draw refuses the compose at no cost.
    const ItemRecordList drawn = DrawOne(recipe->m_nRandomGroupID);
    if (drawn.empty()) return nullptr;

    // Paid before the grant, which saves if it brings a level-up.
    for (const auto& piece : listSelectEquipItem) Player().SubItem(piece, -1);
    Player().SubItem(powder, -recipe->m_nMagicPowderCount);
    SubGem(-recipe->m_nCost);
    auto result = AddItems(drawn);
    Player().SaveData();
    UpdateItemInfo();
    return result;
}

bool ContentsManager::OnGetTitleNameItem(PlayerUnitInfo* playerUnitInfo, const rtDataTitleName* titlenameData) {
    // Goes straight to the player's record rather than through this class's `AddItem`, so no
    // level-up check follows. A title that cannot be added changes nothing on the hero.
    if (!Player().AddItem(titlenameData, 1)) return false;
    if (playerUnitInfo) playerUnitInfo->SetTitleItem(Player().m_dicTitleName);
    Player().SaveData();
    UpdateItemInfo();
    return true;
}

void ContentsManager::OnItemSellDone(const ItemList& listItemInfo) {
    // Gold is paid only for an item that `DelItem` reports as removed. The list still holds the
    // item, so its sell value can be read after the removal.
    for (const auto& item : listItemInfo)
        if (Player().DelItem(item)) AddGold(item->GetItemSellValue());
    UpdateItemInfo();
}

std::shared_ptr<ItemInfo> ContentsManager::OnSmithyItemMake(const rtDataSmithy* item) {
    // Medals that fall short give null without a shop offer. The null test comes first, so a
    // missing recipe is not charged.
    if (!item || !Pay(GT_MEDAL, item->m_PaymentCost, false)) return nullptr;
    auto made = AddItems(DrawOne(item->m_RandomGroupIndex));
    UpdateItemsAndQuests();
    return made;
}

bool ContentsManager::OnStartTimeMachine(int nStartDay, double dCost) {
    if (!Pay(GT_GEM, dCost)) return false;
    // Compared before the day is overwritten below. Standing on day 30, a jump to 10 or to 30
    // itself is logged as back, and a jump to 31 as future.
    const bool isBack = Player().GetSurvivalModeLiveDay() >= nStartDay;
    OnlineServices::Get().GemUseLog(isBack ? GUT_TimeslipBack : GUT_TimeslipFuture, SaturatedInt(dCost), 0);
    Player().SetSurvivalModeLiveDay(nStartDay);
    Player().SetSurvivalStageMode(nStartDay, true);
    Player().SaveData();
    return true;
}

void ContentsManager::OnStartGoldDungeon(bool bBattleStart) {
    if (!Player().IsGoldDungeonOpen()) return;
    // Both flags are set before the dungeon starts, so the start finds them in place. A closed
    // dungeon leaves them untouched.
    Player().m_bBattleStart = Player().m_bStartCampsiteGoldDungeon = bBattleStart;
    Player().StartGoldDungeon();
}

int ContentsManager::GetGoldDungeonIndex() {
    int weight = 0;
    // The two tuning texts are parsed into lists of stages and of their probabilities, so a stage
    // added to one needs its entry in the other. `weight` only fills the third argument and is not
    // read.
    return VelmorFuntion::Random(VelmorFuntion::ParsingBracketSplitToInt(TuningText("GoldDungeonStageIndex")),
                                 VelmorFuntion::ParsingBracketSplitToInt(TuningText("GoldDungeonStageProb")), weight);
}

bool ContentsManager::OnRebrithUpgrade(int nIndex) {
    const auto* upgrade = Row<rtDataRebirthUpgrade>(nIndex);
    // Payment comes last, so an unknown upgrade or one already owned costs nothing.
    if (!upgrade || Player().IsExistRebirthUpgrade(nIndex) || !Pay(GT_GEM, upgrade->m_Cost)) return false;
    Player().SetRebirthUpgrade(nIndex);
    Commit();
    return true;
}
