/*
 * Pins the bytes of the table records, of the binary version file and of the file cipher. The
 * field arrays state names, kinds and order, and Layouts joins them into one body per table. The
 * first test turns each body into bytes through Sample, decodes them into a record, reads the
 * fields back by name with FieldsOf and encodes the record again. A change to a record's fields
 * therefore needs the same change in its array here. The later tests cover cut input, the file
 * header and fixed cipher texts.
 */
#include <gmock/gmock.h>

#include <bit>
#include <map>
#include <span>

#include "BuildSettings.h"
#include "data/VersionInfo.h"
#include "data/serializers/Security.h"
#include "data/serializers/SerializerLib.h"
#include "data/tables/rtDataMethod.h"
#include "support/FieldBytes.h"
#include "support/TestWorld.h"

using rtDataEnum::TABLE;
using namespace FieldBytes;

namespace {

/// A field of a table record as the file holds it.
struct Field {
    // Must match the name that the record's VisitFields hands out letter for letter, because the
    // two sets are compared as map keys. m_RankGoldeward, for one, has to stay as it is for as
    // long as the record spells it so.
    std::string_view name;
    // Chooses how Sample codes the value. I32s, F32s and Enums mark the list fields, such as
    // m_arrayCombination, whose size the slot game's odds depend on.
    Kind kind;
};

// The bodies of the table records, typed out field by field in the order of the file format. A kind's body begins
// with that of its base.
constexpr Field kUnit[] = {{"m_strName", Text},
                           {"m_strTemplate", Text},
                           {"m_Scale", F32},
                           {"m_attackDelay", F32},
                           {"m_moveSpeed", F32},
                           {"m_findEnemyDistance", F32},
                           {"m_findAllyAttackDistance", F32},
                           {"m_gamePoint", I32},
                           {"m_VariationsTextuerName", Text},
                           {"m_strMaterialName", Text},
                           {"m_IconName", Text}};
// Follows kUnit, so its places start after the eleven there: m_MonsterType is the twelfth field of
// an Enemy record and m_nEscapeMaxCount the twenty-third. A field added to kUnit moves all of
// these.
constexpr Field kEnemy[] = {{"m_MonsterType", Enum},         {"m_MonsterGroupID", I32s},  {"m_AttackApplyRate", F32},
                            {"m_SkillAttackApplyRate", F32}, {"m_DefenceApplyRate", F32}, {"m_HPApplyRate", F32},
                            {"m_RewardGoldApplyRate", F32},  {"m_fExpRate", F32},         {"m_AbilityTypeList", Enums},
                            {"m_AbilityValueList", F32s},    {"m_nRGBNameColor", I32},    {"m_nEscapeMaxCount", I32}};
// Shares four names with kEnemy but not their places: m_HPApplyRate is field 15 of a Guardian and
// field 17 of an Enemy, so its expected value is worked out separately for each table.
constexpr Field kGuardian[] = {
    {"m_AttackApplyRate", F32}, {"m_SkillAttackApplyRate", F32}, {"m_DefenceApplyRate", F32}, {"m_HPApplyRate", F32}};
constexpr Field kAIEscape[] = {{"m_eEscapeType", Enum}, {"m_fEscapeValue", F32}, {"m_nEscapeRate", I32}};
// Neighbours are often of one kind, like the three enums from m_skillType on. Two of them changing
// places would still decode without an error; only values worked out from the place tell them
// apart.
constexpr Field kSkill[] = {{"m_strName", Text},
                            {"m_strDesc", Text},
                            {"m_strSimpleDesc", Text},
                            {"m_strAniName", Text},
                            {"m_skillType", Enum},
                            {"m_skillDetailType", Enum},
                            {"m_attackDistanceType", Enum},
                            {"m_DamageRate", F32s},
                            {"m_skillAttackTargetType", Enum},
                            {"m_skillAttackTargetRangeType", Enum},
                            {"m_attackRange", F32},
                            {"m_WideAttackRange", F32},
                            {"m_skillAttackDamageType", Enum},
                            {"m_attackDamageRateDistance", F32s},
                            {"m_skillAttackKnockBackDistance", F32},
                            {"m_attackAngle", F32},
                            {"m_projectileSpeed", F32},
                            {"m_projectileHitEffect", Text},
                            {"m_skillAbilityType", Enum},
                            {"m_skillAbilityValue", F32},
                            {"m_coolTime", F32},
                            {"m_strIconName", Text},
                            {"m_SkillStartHpPercent", F32},
                            {"m_SkillUseMaxCount", I32},
                            {"m_SkillUseStartCoolTime", F32},
                            {"m_RuneSkillValue", I32},
                            {"m_RuneEffect", Text},
                            {"m_SkillLearnConditionIndex", I32},
                            {"m_SkillLearnCost", I32}};
constexpr Field kPlayerSkill[] = {{"m_strName", Text}, {"m_strIconName", Text}};
constexpr Field kBuff[] = {{"m_strName", Text},           {"m_buffKind", Enum},       {"m_buffType", Enum},
                           {"m_buffTargetType", Enum},    {"m_nBuffGrade", I32},      {"m_buffTime", F32},
                           {"m_buffValue", F32},          {"m_buffValue2", I32},      {"m_bBuffDuplication", Bool},
                           {"m_strAnimationName", Text},  {"m_buffHeadEffect", Bool}, {"m_strEffectName", Text},
                           {"m_strEffectBoneName", Text}, {"m_strIconName", Text}};

// Opens the bodies of the item tables with five fields, so the first field of their own in Goods,
// Equip or RandomBox is the sixth. SoulStone, Package and BuffItem add nothing and use it alone.
constexpr Field kItem[] = {
    {"m_strName", Text}, {"m_itemType", Enum}, {"m_strIconName", Text}, {"m_nSellGold", I32}, {"m_ItemGroupID", I32s}};
constexpr Field kGoods[] = {{"m_GoodsType", Enum},
                            {"m_GoodsValue", I32},
                            {"m_bChargeItem", Bool},
                            {"m_ChargeMaxCount", I32},
                            {"m_ChargeTime", I32}};
constexpr Field kGameItem[] = {{"m_GameItemType", Enum}, {"m_ItemValue", F32}};
constexpr Field kEquip[] = {{"m_equipDetailType", Enum},       {"m_Grade", Enum},
                            {"m_AttackApplyRate", F32},        {"m_SkillAttackApplyRate", F32},
                            {"m_DefenceApplyRate", F32},       {"m_HPApplyRate", F32},
                            {"m_SubAbilityCount", I32s},       {"m_SubAbilityCountRate", F32s},
                            {"m_SubAbilityGroupNumber", I32s}, {"m_SubAbilityGroupWeight", I32s},
                            {"m_strTemplate", Text},           {"m_strEquipDescription", Text}};
constexpr Field kArtifact[] = {
    {"m_AbilityType", Enum}, {"m_AbilityValue", F32s}, {"m_BuyPrice", I32s}, {"m_Weight", I32s}};
constexpr Field kRandomBox[] = {
    {"m_AccountInfoIndex", I32s}, {"m_RandomGroupID", I32s}, {"m_GachaCount", I32s}, {"m_OpenCoolTime", I32}};
constexpr Field kSmithy[] = {{"m_RandomGroupIndex", I32}, {"m_PaymentCost", I32}};
constexpr Field kSecretReward[] = {{"m_RewardItemCount", I32}};
// m_AbilityType is a list here, whereas kArtifact has a single enum under the same name, so the
// one entry cannot be copied from the other.
constexpr Field kTitleName[] = {
    {"m_Order", I32},           {"m_AbilityType", Enums},      {"m_AbilityValue", F32s},
    {"m_strDescription", Text}, {"m_ShowConditionType", Enum}, {"m_ShowConditionValue", I32}};
constexpr Field kEquipEnchant[] = {{"m_Grade", Enum},
                                   {"m_EnchantValue", I32},
                                   {"m_EnchantCount", I32},
                                   {"m_EnchantCost", I32},
                                   {"m_EnchantWeaponEffect", Text},
                                   {"m_SubAbilityChangeCost", I32},
                                   {"m_SubAbilityUpgradeNumber", I32s},
                                   {"m_AttackRate", F32},
                                   {"m_SkillAttackRate", F32},
                                   {"m_DefenceRate", F32},
                                   {"m_HPRate", F32}};
constexpr Field kEquipCompose[] = {{"m_Grade", Enum},     {"m_nMinLevel", I32},
                                   {"m_nNeedCount", I32}, {"m_nMagicPowderCount", I32},
                                   {"m_nCost", I32},      {"m_nRandomGroupID", I32}};
constexpr Field kSubAbilityValueRate[] = {{"m_GroupNumber", I32},
                                          {"m_UpgradeNumber", I32},
                                          {"m_AbilityWeight", I32},
                                          {"m_AbilityType", Enum},
                                          {"m_AbilityValue", F32}};
constexpr Field kPackageItem[] = {{"m_ItemCount", I32}};
constexpr Field kTitleValue[] = {
    {"m_TitleValue", U8}, {"m_TitleCost", I32}, {"m_TitleRewardCount", I32}, {"m_TitleName", Text}};
constexpr Field kVATTex[] = {{"m_strISOCurrencyName", Text}, {"m_fVATTexValue", F32}};
// linkBuyItem and linkPaymentItem, which a shop row also has, are not part of this body. The
// numbers mix kinds: m_BuyLimitedCount is U8 and m_PaymentItemCount F32, while m_BuyItemCount and
// m_BonusItemCount are I32.
constexpr Field kShop[] = {{"m_strName", Text},
                           {"m_strIconName", Text},
                           {"m_strShopImageName", Text},
                           {"m_ShopCategoryType", Enum},
                           {"m_HotItem", Bool},
                           {"m_strItemDescription", Text},
                           {"m_strItemDescription2", Text},
                           {"m_NeedAcountLevel", I32},
                           {"m_ShowShopItemByNeedAcountLevel", Bool},
                           {"m_BuyItemCount", I32},
                           {"m_PaymentItemCount", F32},
                           {"m_BonusItemCount", I32},
                           {"m_BuyLimitedCount", U8},
                           {"m_ShopMarketID", Enum},
                           {"m_ShopMarketProductID", Text},
                           {"m_ShopMarketProductType", U8},
                           {"m_BuyStartUtcDate", Text},
                           {"m_BuyEndUtcDate", Text}};

// Twenty fields that open the stage bodies. AdventureStage, EasyStage and SurvivalStage go on with
// m_OpenQuestCondition as field 21, while Stage and QuestStage stop here.
constexpr Field kStage[] = {{"m_GameStageType", Enum},
                            {"m_GameStageLevel", Enum},
                            {"m_ThemaNumber", I32},
                            {"strStageSimpleName", Text},
                            {"strViewName", Text},
                            {"strViewSubName", Text},
                            {"m_strLevelXmlFile", Text},
                            {"m_strEnvironmentEffectName", Text},
                            {"m_PlayerSpawnGroupIndex", I32},
                            {"m_nStageLevel", I32},
                            {"m_nIndexBoss", I32},
                            {"m_UnitRewardRate", F32},
                            {"m_UnitRewardGroupIndex", I32},
                            {"m_StageRewardMaxCount", I32},
                            {"m_StageRewardGroupIndex", I32},
                            {"m_nRewardGold", I32},
                            {"m_nClearPoint", I32},
                            {"m_nArrayIndexEnemyIndex", I32s},
                            {"m_ArrayEnemySpawnCount", I32s},
                            {"m_nArrayBossTroopEnemyIndex", I32s}};
constexpr Field kAdventureStage[] = {{"m_OpenQuestCondition", I32}};
constexpr Field kBossDungeonStage[] = {{"m_BossRewardGroupIndex", I32}, {"m_BossPoint", I32}};
constexpr Field kPKDungeonStage[] = {{"m_EnemySpawnTime", F32},
                                     {"m_MetalMonsterIndex", I32},
                                     {"m_MetalMonsterSpawnRate", F32},
                                     {"m_MetalMonsterRewardMaxCount", I32},
                                     {"m_MetalMonsterRewardGroupIndex", I32},
                                     {"m_BigMonsterIndex", I32},
                                     {"m_BigMonsterSpawnRate", F32},
                                     {"m_BigMonsterRewardMaxCount", I32},
                                     {"m_BigMonsterRewardGroupIndex", I32}};
constexpr Field kSurvivalStageMode[] = {{"m_ChoiceType", Enum},
                                        {"m_StartLevel", I32},
                                        {"m_EndLevel", I32},
                                        {"m_ClearPoint", I32},
                                        {"m_BonusStageProb", F32}};
constexpr Field kRebirthUpgrade[] = {{"m_ApplyDay", I32}, {"m_BonusRate", F32}, {"m_Cost", I32}};
constexpr Field kLimitUnitAbility[] = {{"m_AttackLevel", I32},
                                       {"m_DefenceLevel", I32},
                                       {"m_ArtifactLevel", I32},
                                       {"m_EquipGradeApply", U8},
                                       {"m_EquipGrade", Enum},
                                       {"m_PosionMaxCount", I32},
                                       {"m_HollyBulletMaxCount", I32},
                                       {"m_TitleApply", Bool},
                                       {"m_Skill_1", I32},
                                       {"m_Skill_2", I32},
                                       {"m_Skill_3", I32}};
constexpr Field kPvPRank[] = {
    {"m_RankName", Text}, {"m_RankPoint", I32}, {"m_RankMedalReward", I32}, {"m_RankGoldeward", I32}};
constexpr Field kPvPRankingReward[] = {{"m_RankingMedalReward", I32}};

// One array serves four tables, UnitReward, StageReward, BossReward and RandomBoxItemList, so a
// field changed for one of them changes what is expected of all four.
constexpr Field kReward[] = {{"m_GroupIndex", I32}, {"m_GetRate", F32}, {"m_ItemCount", I32}};
// Eight fields that open the goal tables. Achievement adds two and Quest one, which makes
// m_RewardCount2 the ninth. m_ConditionCount is F64, unlike the reward counts, which are I32.
constexpr Field kAssignment[] = {{"m_strName", Text},      {"m_strDescription", Text}, {"m_QuestType", Enum},
                                 {"m_QuestSubType", Enum}, {"m_ConditionCount", F64},  {"m_ConditionParam1", I32s},
                                 {"m_RewardCount", I32},   {"m_IconName", Text}};
constexpr Field kAchievement[] = {{"m_GoogleAchievementID", Text}, {"m_GameCenterAchievementID", Text}};
constexpr Field kQuest[] = {{"m_RewardCount2", I32}};
constexpr Field kAchievementList[] = {{"m_IconName", Text}};
constexpr Field kAttendance[] = {{"m_AttendanceItemCounts", I32s}};
constexpr Field kAccountInfo[] = {{"m_TargetEXP", I32},
                                  {"m_AccrueEXP", I32},
                                  {"m_BossRewardGroupNumber", I32},
                                  {"m_BossRewardWeight", I32},
                                  {"m_ShopRewardGroupNumber", I32},
                                  {"m_ShopRewardWeight", I32},
                                  {"m_LevelUpDescription", Text}};
constexpr Field kKillCountReward[] = {{"m_KillCount", I32}, {"m_GoldApplyRate", F32}, {"m_TitleName", Text}};
constexpr Field kBossRumbleReward[] = {{"m_BossKillCount", I32}, {"m_RewardWeights", I32s}};

constexpr Field kMiniGame[] = {{"m_MiniGameType", Enum},     {"m_MiniGameName", Text},
                               {"m_MiniGameIconName", Text}, {"m_MiniGameCommingSoon", Bool},
                               {"m_MiniGameCost", I32},      {"m_MiniGameMaxBatting", I32}};
constexpr Field kRoulette[] = {{"m_strName", Text}, {"m_nItemCount", I32}, {"m_RouletteItemWeight", I32}};
constexpr Field kBuffRoulette[] = {{"m_strName", Text}, {"m_RouletteItemWeight", I32}};
constexpr Field kCardGame[] = {
    {"m_ItemType", Enum}, {"m_nGroup", I32}, {"m_dValue", F64}, {"m_CardGameItemWeight", I32}};
constexpr Field kSlotGame[] = {{"m_arrayCombination", Enums}, {"m_nRewardItemCount", I32}};
constexpr Field kLanguage[] = {{"m_strKey", Text}, {"m_strValue", Text}};
// The cut-record test builds this same body of text, double and text by hand, so a change here has
// to be made there too.
constexpr Field kKeyValue[] = {{"m_strKey", Text}, {"m_dValue", F64}, {"m_strValue", Text}};
constexpr Field kStringFilter[] = {{"m_strKey", Text}, {"m_eFilter", Enum}};

using Body = std::vector<std::span<const Field>>;

// The map is built at the first call and shared from then on. Its spans only point at the arrays
// above, which live as long as the program; an array local to a function would leave them
// dangling.
const std::map<TABLE, Body>& Layouts() {
    // Parts stand in file order, base first: {kItem, kGoods} gives ten fields numbered 1 to 10,
    // and swapping the two would make m_GoodsType number 1 instead of 6. A table entered twice
    // would keep only one body, since a map holds each key once, and the count checked in the test
    // would then come up short.
    static const std::map<TABLE, Body> layouts = {{TABLE::LanguageEnglish, {kLanguage}},
                                                  {TABLE::LanguageKorean, {kLanguage}},
                                                  {TABLE::LanguageJapan, {kLanguage}},
                                                  {TABLE::LanguageChinaSim, {kLanguage}},
                                                  {TABLE::LanguageChinaTrad, {kLanguage}},
                                                  {TABLE::LanguageIndonesia, {kLanguage}},
                                                  {TABLE::LanguageRussia, {kLanguage}},
                                                  {TABLE::LanguageVietnam, {kLanguage}},
                                                  {TABLE::StringFilter, {kStringFilter}},
                                                  {TABLE::KeyValue, {kKeyValue}},
                                                  {TABLE::Buff, {kBuff}},
                                                  {TABLE::EquipEnchant, {kEquipEnchant}},
                                                  {TABLE::SubAbilityValueRate, {kSubAbilityValueRate}},
                                                  {TABLE::UnitReward, {kReward}},
                                                  {TABLE::StageReward, {kReward}},
                                                  {TABLE::BossReward, {kReward}},
                                                  {TABLE::AchievementList, {kAchievementList}},
                                                  {TABLE::Roulette, {kRoulette}},
                                                  {TABLE::RandomBoxItemList, {kReward}},
                                                  {TABLE::PackageItem, {kPackageItem}},
                                                  {TABLE::Attendance, {kAttendance}},
                                                  {TABLE::Shop, {kShop}},
                                                  {TABLE::TitleValue, {kTitleValue}},
                                                  {TABLE::PvPRank, {kPvPRank}},
                                                  {TABLE::PvPRankingReward, {kPvPRankingReward}},
                                                  {TABLE::MiniGame, {kMiniGame}},
                                                  {TABLE::SurvivalStageMode, {kSurvivalStageMode}},
                                                  {TABLE::AccountInfo, {kAccountInfo}},
                                                  {TABLE::KillCountReward, {kKillCountReward}},
                                                  {TABLE::VAT_Tex, {kVATTex}},
                                                  {TABLE::PlayerSkill, {kPlayerSkill}},
                                                  {TABLE::BuffRoulette, {kBuffRoulette}},
                                                  {TABLE::CardGame, {kCardGame}},
                                                  {TABLE::SlotGame, {kSlotGame}},
                                                  {TABLE::EquipCompose, {kEquipCompose}},
                                                  {TABLE::RebirthUpgrade, {kRebirthUpgrade}},
                                                  {TABLE::LimitUnitAbility, {kLimitUnitAbility}},
                                                  {TABLE::AIEscape, {kAIEscape}},
                                                  {TABLE::BossRumbleReward, {kBossRumbleReward}},
                                                  {TABLE::Unit, {kUnit}},
                                                  {TABLE::Player, {kUnit}},
                                                  {TABLE::Enemy, {kUnit, kEnemy}},
                                                  {TABLE::Guardian, {kUnit, kGuardian}},
                                                  {TABLE::Item, {kItem}},
                                                  {TABLE::Goods, {kItem, kGoods}},
                                                  {TABLE::SoulStone, {kItem}},
                                                  {TABLE::GameItem, {kItem, kGameItem}},
                                                  {TABLE::Equip, {kItem, kEquip}},
                                                  {TABLE::Artifact, {kItem, kArtifact}},
                                                  {TABLE::RandomBox, {kItem, kRandomBox}},
                                                  {TABLE::Package, {kItem}},
                                                  {TABLE::Smithy, {kItem, kSmithy}},
                                                  {TABLE::SecretReward, {kItem, kSecretReward}},
                                                  {TABLE::TitleName, {kItem, kTitleName}},
                                                  {TABLE::BuffItem, {kItem}},
                                                  {TABLE::Skill, {kSkill}},
                                                  {TABLE::Assignment, {kAssignment}},
                                                  {TABLE::Challenge, {kAssignment}},
                                                  {TABLE::Achievement, {kAssignment, kAchievement}},
                                                  {TABLE::Quest, {kAssignment, kQuest}},
                                                  {TABLE::Mission, {kAssignment}},
                                                  {TABLE::Stage, {kStage}},
                                                  {TABLE::QuestStage, {kStage}},
                                                  {TABLE::AdventureStage, {kStage, kAdventureStage}},
                                                  {TABLE::EasyStage, {kStage, kAdventureStage}},
                                                  {TABLE::PKDungeonStage, {kStage, kPKDungeonStage}},
                                                  {TABLE::SurvivalStage, {kStage, kAdventureStage}},
                                                  {TABLE::BossDungeonStage, {kStage, kBossDungeonStage}}};
    return layouts;
}

/// The fields of a record by name, each as the bytes it codes to alone.
std::map<std::string, engine::Bytes> FieldsOf(rtData& record) {
    // Gathers what VisitFields reports. The map is a member, so if a record calls Visit more than
    // once, the fields of all the calls end up together.
    struct Collect : rtDataFieldVisitor {
        void Visit(std::string_view names, std::initializer_list<rtDataField> fields) override {
            // The names arrive as one text and the fields as a list, paired by position:
            // "m_strKey, m_dValue" splits into two pieces, and Trim takes the leading blank off
            // the second. There must be at least as many names as fields, since pieces is indexed
            // without a check.
            const std::vector<std::string> pieces = engine::Split(names, ',');
            for (size_t i = 0; i < fields.size(); ++i) {
                // A new coder for each field keeps its bytes apart; one coder for all of them
                // would put the first field's bytes in front of the second's.
                rtDataEncodeDecode coder;
                fields.begin()[i].EncodeDecode(ENCODEDECODE::Encode, coder);
                // emplace keeps the first entry when a name comes up again, so the names within
                // one record, base included, have to differ for each field to be compared.
                found.emplace(engine::Trim(pieces[i]), coder.GetEncodeInfo());
            }
        }
        std::map<std::string, engine::Bytes> found;
    } collect;
    record.VisitFields(collect);
    return collect.found;
}

// Each field gets a value of its own, worked out from its place in the body (see `FieldBytes::Sample`), so that
// two fields read in each other's place, or a field read at the wrong offset, give other values than the names say.
TEST(RecordBytes, EveryTableRecordReadsAndWritesItsFieldsInTheFilesOrder) {
    engine::Driver driver(TestSettings());
    rtDataMethod store;
    // Notices a table entered twice or dropped from the map. A new table raises the number along
    // with its entry; the check says nothing of a table in the enum that has no layout.
    ASSERT_EQ(Layouts().size(), 68u);
    for (const auto& [table, body] : Layouts()) {
        SCOPED_TRACE(engine::EnumName(table));
        engine::Bytes bytes;
        std::map<std::string, engine::Bytes> expected;
        // Places start again in each table but run on across its parts, so a base field and a
        // field of the table's own never share one.
        int place = 0;
        for (const std::span<const Field> part : body) {
            for (const Field& field : part) {
                // The place goes up before it is used, so the first is 1. For Quest, m_strName
                // gets place 1 and m_RewardCount2 place 9.
                const engine::Bytes value = Sample(field.kind, ++place);
                bytes += value;
                expected.emplace(field.name, value);
            }
        }
        rtDataEnum::Error error{};
        // The table's number doubles as the index, which gives each record in the shared store a
        // different one. The index is not among the bytes, so nothing below compares it.
        rtData* record = store.Alloc(table, static_cast<int>(table), error);
        ASSERT_NE(record, nullptr);

        rtDataEncodeDecode reader;
        reader.SetDecodeBuffer(bytes);
        EXPECT_TRUE(record->EncodeDecode(ENCODEDECODE::Decode, reader));
        // Comparing by name finds two fields that are swapped in reading and writing alike, which
        // the round trip below would let through.
        EXPECT_EQ(FieldsOf(*record), expected);

        rtDataEncodeDecode writer;
        EXPECT_TRUE(record->EncodeDecode(ENCODEDECODE::Encode, writer));
        // Comparing the whole output finds fields written in another order than they are read, and
        // also bytes of the body that were never read, since those would be missing here.
        EXPECT_EQ(writer.GetEncodeInfo(), bytes);
    }
}

// A body cut anywhere reads as far as it goes and says so.
TEST(RecordBytes, ARecordCutShortReportsIt) {
    engine::Driver driver(TestSettings());
    rtDataMethod store;
    // The three fields of a KeyValue body. With a number between two texts, the cuts fall inside
    // both sorts of field and on the borders between them.
    const engine::Bytes bytes = Sample(Text, 1) + Sample(F64, 2) + Sample(Text, 3);
    // Runs from no bytes at all to one byte short. The full size is left out because it would
    // decode and return true.
    for (size_t size = 0; size < bytes.size(); ++size) {
        rtDataEnum::Error error{};
        // Each cut gets a record under an index of its own, counted from 1, so the outcome does
        // not hang on what an earlier round left behind.
        rtData* record = store.Alloc(TABLE::KeyValue, static_cast<int>(size) + 1, error);
        rtDataEncodeDecode reader;
        reader.SetDecodeBuffer(std::string_view(bytes).substr(0, size));
        // A cut just behind the first text must fail too, although what was read until then is
        // whole.
        EXPECT_FALSE(record->EncodeDecode(ENCODEDECODE::Decode, reader)) << size;
    }
}

// A binary record is the table file's header, then the record's own fields and nothing else.
TEST(RecordBytes, ABinaryRecordIsTheHeaderAndThenItsBody) {
    engine::Driver driver(TestSettings());
    // Put together piece by piece from the opening text, a 64-bit number, the time of writing and
    // then the one field of TemplateDataVersion, so that the expected file does not come from
    // SerializerLib itself.
    const engine::Bytes file =
        String("relation template data file") + Int64(201603111104) + String("2026-03-02 12:00:00") + String("1.0.42");
    TemplateDataVersion version;
    ASSERT_TRUE(SerializerLib::LoadToBinary(file, version, false));
    EXPECT_EQ(version.m_strVersion, "1.0.42");
    // The time is passed in because the header contains it and the comparison is byte for byte.
    EXPECT_EQ(SerializerLib::GetBinaryData(version, false, "2026-03-02 12:00:00"), file);

    const engine::TemporaryFolder folder;
    // No time is given here, so the header takes it from the clock. The comparison below holds
    // only while the test driver's clock stands at the time written in the expected file.
    ASSERT_TRUE(SerializerLib::SaveToBinary(folder, "version.bytes", version));
    // The key comes from the build's own setting, so this check follows when that setting changes.
    // If the file cannot be read, value() throws and the test fails there.
    const auto saved = SecurityTool::Security::Decrypt3DEString(
        folder.Read("version.bytes").value(), SecurityTool::Security::MakeMD5Hash(BuildSettings::kFilePassPhrase));
    EXPECT_EQ(saved, file) << "saved with the local time of the driver's clock, under the file cipher";
}

// Made by `openssl enc -des-ede -nosalt` with the MD5 digest of the default pass phrase as the key,
// 32b760447370eb680434775d6caa175d: two-key Triple-DES in ECB mode with PKCS#7 padding.
TEST(RecordBytes, TheFileCipherIsTwoKeyTripleDesUnderTheDigestOfThePassPhrase) {
    using namespace SecurityTool::Security;
    using namespace std::string_view_literals;
    // The expected bytes are fixed, so they belong to the phrase given below and not to whichever
    // one the build is set to. Cipher texts come in blocks of eight bytes: seven characters take
    // one byte of padding and stay within one block, while eight fill theirs and PKCS#7 adds a
    // whole block, which makes sixteen bytes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {""sv, "\x17\xc6\xe5\xcc\xe3\xf6\x91\xa1"sv},
        {"Quorvi!"sv, "\xc5\x89\x0c\x33\x1b\x5d\x47\xd7"sv},
        {"12345678"sv, "\x51\x95\xcd\x4a\x1b\xba\x47\x18\x17\xc6\xe5\xcc\xe3\xf6\x91\xa1"sv}};
    const engine::Bytes key = MakeMD5Hash("wop@lug&tekmo]##$fa");
    // Checks the digest by itself, so that a wrong key can be told from a fault in the cipher. Its
    // sixteen bytes are the two DES keys of eight bytes each.
    EXPECT_EQ(key, "\x32\xb7\x60\x44\x73\x70\xeb\x68\x04\x34\x77\x5d\x6c\xaa\x17\x5d"sv);
    for (const auto& [plain, cipher] : cases) {
        // Each direction is held against fixed bytes and not against the other, because a mistake
        // made alike in both would still pass a mere round trip.
        EXPECT_EQ(Encrypt3DEString(plain, key), cipher) << plain;
        EXPECT_EQ(Decrypt3DEString(cipher, key), plain) << plain;
    }
}

}  // namespace
