/*
 * Fills the data tables with a few rows of round numbers for the player tests. BuildSmallTables
 * runs the helpers in turn, from tuning and goods through gear, hero and boxes to the shop and one
 * achievement chain. The order matters to a reader of the links: a row is added before another row
 * links to it. The expected numbers in the tests are worked out from these values, so a change
 * here can move results in several test files.
 */
#include "PlayerFixture.h"

namespace {

// Adds a row to the table of T and stamps its item type. The reference returned lets the caller
// fill in the fields of that kind of item.
template <class T>
T& AddItem(int index, ITEM_TYPE type) {
    T& row = AddRow<T>(index);
    row.m_itemType = type;
    return row;
}

// Sets the three tuning values that share a stem. The curves below pass a rate of 0, which leaves
// only the fixed step per level.
void SetCurve(const std::string& stem, double least, double step, double rate) {
    SetTuning(stem + "MinValue", least);
    SetTuning(stem + "UpValuePerLevel", step);
    SetTuning(stem + "UpValueRatePerLevel", rate);
}

void AddTuning() {
    // Some values carry a fraction on purpose for the tests: 20.9 bullets must count as 20, and
    // the 90.7 second wait must not outlast 90. The last key is not one that SetCurve writes, as
    // it has MinValue in the middle.
    const std::pair<const char*, double> values[] = {{"BossRumbleBasePoint", 9},
                                                     {"BossRumbleMaxPoint", 10},
                                                     {"BossRumbleCoolTimeRewardMaxCount", 4},
                                                     {"IngameStartHolyBulletCount", 20.9},
                                                     {"GoldDungeonOpenPoint", 10},
                                                     {"EventRewardTime", 24},
                                                     {"ADSCoolTime", 90.7},
                                                     {"MonsterMinEXP", 3},
                                                     {"SurvivalModeBossStageCount", 10},
                                                     {"IngameRestBonusRewardMinTime", 600},
                                                     {"IngameRestBonusRewardMaxTime", 3600},
                                                     {"IngameRestBonusRewardNormalTime", 2},
                                                     {"IngameRestBonusRewardCorrectionValue_1", 0.5},
                                                     {"MonsterBaseAbiliyDropGoldMinValueUpValueRatePerLevel", 0}};
    for (const auto& [key, value] : values) SetTuning(key, value);
    // Sets all eight slots to 0, an index that no row here has. The helmet is set again below, so
    // this loop has to run first.
    for (const char* slot : {"Helmet", "Armor", "Hand", "Foot", "Weapon", "Bracelet", "Necklace", "Ring"})
        SetTuning(engine::Format("IngameStartEquipItem{0}Index", slot), 0);
    // The half must be cut off for the index to name the helmet row.
    SetTuning("IngameStartEquipItemHelmetIndex", int{kHelmet} + 0.5);
    SetTuningText("IngamePotion", "[0:0.25:0.5]");
    SetTuningText("UIGoodsMeasureString", "[K:M:B]");

    for (const std::string ability : {"Attack", "Hp", "SkillAttack", "Defence"})
        SetCurve("BaseAbiliy" + ability, 100, 10, 0);
    SetCurve("MonsterBaseAbiliyHp", 100, 10, 0);
    SetCurve("MonsterBaseAbiliyDefence", 0, 5, 0);
    SetCurve("MonsterBaseAbiliyDropGold", 10, 2, 0);
}

void AddGoods() {
    // The goods type is the row index less 1000, so kKey at 1007 is type 7. Renumbering a goods
    // entry of SmallRow would change its type as well.
    for (const int index : {kExp, kGold, kGem, kToken, kMedal, kKey, kPoint, kPowder, kTrash})
        AddItem<rtDataGoods>(index, IT_GOODS).m_GoodsType = static_cast<GOODS_TYPE>(index - 1000);
    // Only the key refills by itself, up to 3, at ten minutes for each.
    rtDataGoods& key = EditRow<rtDataGoods>(kKey);
    key.m_bChargeItem = true;
    key.m_ChargeMaxCount = 3;
    key.m_ChargeTime = 10;
    AddItem<rtDataGameItem>(kPotion, IT_GAMEITEM).m_GameItemType = GAT_POTION;
    AddItem<rtDataGameItem>(kBullet, IT_GAMEITEM).m_GameItemType = GAT_HOLYBULLET;
    AddItem<rtDataSoulStone>(kStone, IT_SOULSTONE);
    AddItem<rtDataTitleName>(kTitle, IT_TITLENAME);
    // The video is a plain item row. It serves as the payment of kShopVideo, whose price is 0.
    AddItem<rtDataItem>(kVideo, IT_ADS);
}

void AddGear() {
    for (const int index : {kHelmet, kOtherHelmet, kSword}) {
        rtDataEquip& piece = AddItem<rtDataEquip>(index, IT_EQUIP);
        piece.m_equipDetailType = index == kSword ? EDT_WEAPON : EDT_HELMET;
        // Both helmets share a group of their own, 8, while the sword is in 9; all three share
        // group 3.
        piece.m_ItemGroupID = {3, index == kSword ? 9 : 8};
        piece.m_AttackApplyRate = piece.m_SkillAttackApplyRate = piece.m_DefenceApplyRate = piece.m_HPApplyRate = 0;
    }
    // Row index and enchant value are the same number here, so costs run 10, 20, 30. The grade is
    // left as AddRow gives it, and tests read it back from row 1 instead of naming it.
    for (const int level : {1, 2, 3}) {
        rtDataEquipEnchant& row = AddRow<rtDataEquipEnchant>(level);
        row.m_EnchantValue = level;
        row.m_AttackRate = static_cast<float>(level);
        row.m_EnchantCount = 5;
        row.m_EnchantCost = 10 * level;
        row.m_SubAbilityChangeCost = 7;
        // Only sub-ability rows with upgrade number 1 can be drawn at these levels.
        row.m_SubAbilityUpgradeNumber = {1};
    }
    for (int i = 0; i < 6; ++i) {
        rtDataArtifact& artifact = AddItem<rtDataArtifact>(kArtifact + i, IT_ARTIFACT);
        artifact.m_AbilityType = AT_GOLD_GAIN_UP;
        // Each list has one entry per copy, so an artifact is full at three. Two copies give 0.5 +
        // 0.25 = 0.75, which a float holds exactly.
        artifact.m_AbilityValue = {0.5f, 0.25f, 0.125f};
        artifact.m_BuyPrice = {10, 20, 40};
        artifact.m_Weight = {5, 5, 5};
    }
    rtDataEquipCompose& recipe = AddRow<rtDataEquipCompose>(1);
    recipe.m_nNeedCount = 3;
    recipe.m_nMagicPowderCount = 4;
    recipe.m_nCost = 25;
    // The same group number that AddBoxes gives its only prize row.
    recipe.m_nRandomGroupID = 1;
    LinkRows(recipe.linkMagicPowderItem, {kPowder});
}

void AddHero() {
    AddRow<rtDataPlayer>(1);
    AddRow<rtDataSkill>(kRune);
    AddRow<rtDataSkill>(kOtherRune).m_SkillLearnCost = 15;
    for (const int skill : {kSkill, kOtherSkill})
        LinkRows(AddRow<rtDataPlayerSkill>(skill).m_linkSkillRune, {kRune, kOtherRune});
    for (int level = 1; level <= 5; ++level) {
        rtDataAccountInfo& row = AddRow<rtDataAccountInfo>(level);
        // Levels 1 to 4 need 100 each, and the fifth and last row has no target. The accrued
        // column is the sum of the targets before it: 0, 100, 200, 300, 400.
        row.m_TargetEXP = level < 5 ? 100 : 0;
        row.m_AccrueEXP = 100 * (level - 1);
        row.m_BossRewardWeight = row.m_ShopRewardWeight = 10 * level;
        row.m_BossRewardGroupNumber = row.m_ShopRewardGroupNumber = level;
    }
    AddRow<rtDataRebirthUpgrade>(1).m_Cost = 30;
    rtDataMission& mission = AddRow<rtDataMission>(500);
    mission.m_QuestType = QT_MonsterKill;
    mission.m_ConditionCount = 2;
}

/// Both boxes give a sword twice.
void AddBoxes() {
    rtDataRandomBoxItemList& prize = AddRow<rtDataRandomBoxItemList>(1);
    // Group 1 holds this one row at rate 1, so the prize does not depend on the draw.
    prize.m_GroupIndex = prize.m_ItemCount = 1;
    prize.m_GetRate = 1;
    LinkRows(prize.linkItem, {kSword});
    for (const int index : {kBox, kChest}) {
        rtDataRandomBox& box = AddItem<rtDataRandomBox>(index, IT_RANDOMBOX);
        box.m_RandomGroupID = {1};
        box.m_GachaCount = {2};
        // Only the chest has a wait to open; the box has none.
        box.m_OpenCoolTime = index == kChest ? 60 : 0;
    }
    rtDataPackageItem& line = AddRow<rtDataPackageItem>(1);
    line.m_ItemCount = 6;
    LinkRows(line.linkItem, {kMedal});
    LinkRows(AddItem<rtDataPackage>(kPackage, IT_PACKAGE).linkPackageItems, {1});
}

void AddShop() {
    // The columns are the shop row, its category, the item bought and how many, then the item paid
    // with and its price. The package counts as one purchase, although its own line holds 6
    // medals.
    const std::tuple<int, SHOP_CATEGORY_TYPE, int, int, int, float> offers[] = {
        {kShopGems, SCT_Gem, kGem, 100, kMedal, 2.5f},
        {kShopBox, SCT_EquipGacha, kBox, 1, kGem, 50.f},
        {kShopPackage, SCT_SpecialPriceGoods, kPackage, 1, kGem, 20.f},
        {kShopPotion, SCT_InGame, kPotion, 10, kGem, 5.f},
        {kShopVideo, SCT_ADS, kGem, 8, kVideo, 0.f},
        {kShopPoints, SCT_Etc, kPoint, 5, kGem, 40.f}};
    for (const auto& [index, category, item, count, payment, price] : offers) {
        rtDataShop& row = AddRow<rtDataShop>(index);
        row.m_ShopCategoryType = category;
        row.m_BuyItemCount = count;
        row.m_PaymentItemCount = price;
        LinkRows(row.linkBuyItem, {item});
        LinkRows(row.linkPaymentItem, {payment});
    }
}

}  // namespace

void BuildSmallTables() {
    AddTuning();
    AddGoods();
    AddGear();
    AddHero();
    AddBoxes();
    AddShop();
    AddChain(900, QT_SkillUse, {50, 500, 5000});
}

// Numbers the steps from `first` without gaps, so the range must be free in the table. At least
// one target is needed, because with none there is no first step to answer.
rtDataAchievement& AddChain(int first, QuestType type, std::initializer_list<double> targets) {
    int index = first;
    for (const double target : targets) {
        rtDataAchievement& step = AddRow<rtDataAchievement>(index);
        step.m_QuestType = type;
        step.m_ConditionCount = target;
        step.m_RewardCount = 10;
        LinkRows(step.linkRewardItem, {kGem});
        // The link is set on the step before, once the new row exists; the last step keeps no
        // successor. Earlier steps are looked up by index, so no reference is held while rows are
        // added.
        if (index > first) LinkRows(EditRow<rtDataAchievement>(index - 1).linkNextAssignment, {index});
        ++index;
    }
    // The list row takes the number of its first step, but it lives in a table of its own.
    LinkRows(AddRow<rtDataAchievementList>(first).linkFirstAssignment, {first});
    return EditRow<rtDataAchievement>(first);
}
