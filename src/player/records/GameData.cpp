/*
 * Gives a new player a starting state and turns the saved state into JSON and back. Init fills a
 * new save from constants and tuning values, with AddMissingGoods and CreateStartEquipItem adding
 * items. JsonFields serves both directions with the same calls: the JsonCoder either writes a
 * member or reads into it, so one list of keys stands for saving and loading. After reading, old
 * data is moved into its present form, and a state that cannot be played is refused with a
 * DataError.
 */
#include "player/records/GameData.h"

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataUnit.h"
#include "engine/core/Format.h"
#include "player/items/ItemManager.h"

using namespace CorvaneDataManager;

namespace {

constexpr int kInventorySlots = 60;
constexpr int kStartSkill = 10200, kStartRune = 11100;
constexpr int kPotion = 3000, kHolyBullet = 3002;

/// Keeps every tick, where `Duration::FromSeconds` would round to milliseconds and so change the next save.
engine::Duration ExactDuration(double seconds) {
    // The comparison is negated so that NaN, for which it is false, goes this way together with
    // huge values; llround has no defined result for a number that it cannot hold.
    if (!(std::abs(seconds) < 1e11)) return engine::Duration::FromSeconds(seconds);
    return {std::llround(seconds * engine::Duration::kTicksPerSecond)};
}

}  // namespace

void GameData::Init() {
    m_DeviceUniqueID = engine::TheWorld().GetDevice().id;
    m_GameInstallDate = engine::TheWorld().GetClock().UtcNow();
    m_GameInstallVersion = g_buildDataVersion().version_number;
    m_nInventorySlotCount = kInventorySlots;
    // Runs before the lines that set the name and the first skill slot, so that it cannot
    // overwrite them.
    m_PlayerInfo.Init();
    m_PlayerInfo.m_strNickName = ToLocalize("$strKey_hero_1");

    // This entry and slot 0 must name the same skill and rune, or the slot would hold something
    // that was not learned.
    m_listLearnSkill.push_back(CSkillLearnInfo::Learn(kStartSkill, kStartRune));
    m_PlayerInfo.m_SlotSkill[0]->m_nSkillIndex = kStartSkill;
    m_PlayerInfo.m_SlotSkill[0]->m_nSelectRuneIndex = kStartRune;

    for (int phase = 0; phase < FTP_Max; ++phase)
        m_listFirstTutorialInfo.emplace_back().m_ePhase = static_cast<FirstTutorialPhase>(phase);

    AddMissingGoods();
    for (const int index : StartEquipIndexes()) CreateStartEquipItem(index);
    // The potion starts with a count of 0, so the item has a record though none is held.
    for (const auto& [index, count] : {std::pair{kPotion, 0}, {kHolyBullet, TuningInt("IngameStartHolyBulletCount")}}) {
        if (const auto* row = Row<rtDataGameItem>(index))
            m_listItem.push_back(ItemManager::Instance()->CreateItem(row, count));
    }
}

// Goods held already are passed over, so a call on a filled list adds just what it lacks, such as
// goods new to the tables.
void GameData::AddMissingGoods() {
    for (const rtDataGoods* goods : Rows<rtDataGoods>()) {
        if (goods->m_GoodsType == GT_TRASH) continue;
        if (std::ranges::count(m_listItem, goods->Index, &CItemBaseInfo::m_nDataIndex) > 0) continue;
        const double count = goods->m_GoodsType == GT_BOSSRUMBLE_POINT ? Tuning("BossRumbleBasePoint") : 0;
        m_listItem.push_back(ItemManager::Instance()->CreateItem(goods, count));
    }
}

std::vector<int> GameData::StartEquipIndexes() {
    return {TuningInt("IngameStartEquipItemHelmetIndex"),   TuningInt("IngameStartEquipItemArmorIndex"),
            TuningInt("IngameStartEquipItemHandIndex"),     TuningInt("IngameStartEquipItemFootIndex"),
            TuningInt("IngameStartEquipItemWeaponIndex"),   TuningInt("IngameStartEquipItemBraceletIndex"),
            TuningInt("IngameStartEquipItemNecklaceIndex"), TuningInt("IngameStartEquipItemRingIndex")};
}

// An index of 0, or one without a row, leaves that piece out.
void GameData::CreateStartEquipItem(int nIndex) {
    const rtDataEquip* row = nIndex == 0 ? nullptr : Row<rtDataEquip>(nIndex);
    if (!row) return;
    const auto record = std::dynamic_pointer_cast<CEquipItemInfo>(ItemManager::Instance()->CreateItem(row, 1));
    if (!record) return;
    // All three lists get the same record, not copies, so a change made to the piece through one
    // list shows in the others.
    m_listItem.push_back(record);
    m_PlayerInfo.m_listEquiped.push_back(record);
    m_BossRumbleInfo.m_listEquiped.push_back(record);
}

void GameData::JsonFields(JsonCoder& json) {
    JsonValues(json);
    JsonRecords(json);
    JsonLists(json);
    // Comes last, as it looks at the hero and the items just read. When it throws, this object
    // already holds the refused data and must not be played on.
    if (json.IsReading()) RefuseWhatTheTablesCannotServe();
}

void GameData::RefuseWhatTheTablesCannotServe() const {
    // Without tables, as in a tool that only checks a file, there is nothing to judge the hero by.
    if (CorvaneDataManager::IsLoaded() && !Row<rtDataPlayer>(m_PlayerInfo.m_nPlayerUnitIndex))
        throw engine::DataError(engine::Format("There is no hero {0}", m_PlayerInfo.m_nPlayerUnitIndex));
    if (m_nSurvivalStageLiveDay < 1)
        throw engine::DataError(engine::Format("There is no day {0} to play", m_nSurvivalStageLiveDay));
    // The game never writes a level or gold below zero, and would play on from it as from any other.
    const std::pair<const char*, int> levels[] = {
        {"PlayerLevel", m_PlayerInfo.m_nPlayerLevel},
        {"AddAttackLevel", m_PlayerInfo.m_nAddAttackLevel},
        {"AddSkillAttackLevel", m_PlayerInfo.m_nAddSkillAttackLevel},
        {"AddHPLevel", m_PlayerInfo.m_nAddHPLevel},
        {"AddDefenceLevel", m_PlayerInfo.m_nAddDefenceLevel},
        {"FixedAddAttackLevel", m_PlayerInfo.m_nFixedAddAttackLevel},
        {"FixedAddSkillAttackLevel", m_PlayerInfo.m_nFixedAddSkillAttackLevel},
        {"FixedAddHPLevel", m_PlayerInfo.m_nFixedAddHPLevel},
        {"FixedAddDefenceLevel", m_PlayerInfo.m_nFixedAddDefenceLevel},
        {"BossRumbleInfo AddAttackLevel", m_BossRumbleInfo.m_nAddAttackLevel},
        {"BossRumbleInfo AddSkillAttackLevel", m_BossRumbleInfo.m_nAddSkillAttackLevel},
        {"BossRumbleInfo AddHPLevel", m_BossRumbleInfo.m_nAddHPLevel},
        {"BossRumbleInfo AddDefenceLevel", m_BossRumbleInfo.m_nAddDefenceLevel},
    };
    // A level of 0 passes; an AddHPLevel of -1 stops the reading with that name in the message.
    for (const auto& [name, level] : levels)
        if (level < 0) throw engine::DataError(engine::Format("There is no {0} {1}", name, level));
    for (const auto& item : m_listItem) {
        if (item->m_nLevel < 0)
            throw engine::DataError(
                engine::Format("There is no level {0} of item {1}", item->m_nLevel, item->m_nDataIndex));
        // Only the goods table tells which item is gold, so without tables just the level is
        // checked.
        const auto* goods = CorvaneDataManager::IsLoaded() ? Row<rtDataGoods>(item->m_nDataIndex) : nullptr;
        if (goods && goods->m_GoodsType == GT_GOLD && item->m_dCount < 0)
            throw engine::DataError(engine::Format("There is no gold {0}", item->m_dCount));
    }
    if (m_dAccrueGold < 0) throw engine::DataError(engine::Format("There is no gold {0} earned", m_dAccrueGold));
}

// The keys are what saves contain, so a member may be renamed but its key may not.
void GameData::JsonValues(JsonCoder& json) {
    json.Field("ForOneStore", m_bForOneStroe);
    json.Field("fDataVersion", m_fDataVersion);
    json.Field("strCreateUIDVersion", m_strCreateUIDVersion);
    json.Field("strSaveVersion", m_strSaveVersion);
    json.Field("GameInstallDate", m_GameInstallDate);
    json.Field("GameInstallVersion", m_GameInstallVersion);
    json.Field("SaveTime", m_SaveTime);
    json.Field("UniqueID", m_strUniqueID);
    json.Field("TitleValue", m_byTitleValue);
    json.Field("InventorySlotCount", m_nInventorySlotCount);
    json.Field("PotionIndex", m_byPotionIndex);
    json.Field("AccrueGold", m_dAccrueGold);
    json.Field("RebirthCount", m_nRebirthCount);
    json.Field("TokenRewardDayCount", m_nTokenRewardDayCount);
    json.Field("CurRebirthBestLiveDay", m_nCurRebirthBestLiveDay);
    json.Field("DateNextADSReward", m_dateNextADSReward);
    json.Field("IntroDone", m_bIntroDone);
    json.Field("ADSRewardIndex", m_ADSRewardIndex);
    json.Field("CurGoldExchangeCount", m_nCurGoldExchangeCount);
    json.Field("LastReadNoticeTime", m_LastReadNoticeTime);
    // The play time goes through a local in seconds, filled before Field for writing and turned
    // back after it for reading.
    double playSeconds = json.IsReading() ? 0 : m_GamePlayTime.TotalSeconds();
    json.Field("GamePlayTime", playSeconds);
    // The member is left alone when writing, as seconds in a double may not give back every tick.
    // On reading, 1.2346 seconds stay as they are, where rounding to milliseconds would give
    // 1.235.
    if (json.IsReading()) m_GamePlayTime = ExactDuration(playSeconds);
    json.Field("NextEventRewardTime", m_NextEventRewardTime);
    json.Field("SurvivalStageBestLiveDay", m_nSurvivalStageBestLiveDay);
    json.Field("SurvivalStageLiveDay", m_nSurvivalStageLiveDay);
    json.Field("MiniGameRouletteIndex", m_MiniGameRouletteIndex);
}

void GameData::JsonRecords(JsonCoder& json) {
    json.Field("PlayerInfo", m_PlayerInfo);
    json.Field("BossRumbleInfo", m_BossRumbleInfo);
    json.Field("StageClearInfo", m_StageClearInfo);
    json.Field("ChallengeInfo", m_ChallengeInfo);
    json.Field("MissionInfo", m_MissionInfo);
    json.Field("NewsstandShopItemInfo", m_NewsstandShopItemInfo);
    json.Field("LimitedPeriodShopItemInfo", m_LimitedPeriodShopItemInfo);
    json.Field("AttendanceInfo", m_AttendanceInfo);
    json.Field("RestBonusRewardInfo", m_RestBonusRewardInfo);
    json.Field("GoldDungeonInfo", m_GoldDungeonInfo);
}

// The item list mixes CEquipItemInfo records with other kinds, so item lists go through
// JsonItemList and not through List.
void GameData::JsonLists(JsonCoder& json) {
    json.List("listFirstTutorialInfo", m_listFirstTutorialInfo);
    JsonItemList(json, "listItem", m_listItem);
    json.List("listLearnSkill", m_listLearnSkill);
    json.List("listArtifactBuyList", m_listArtifactBuyList);
    json.List("listAchievement", m_listAchievement);
    json.List("listShopTimeLimitedItemInfo", m_listShopTimeLimitedItemInfo);
    json.List("listShopBuyItemInfo", m_listShopBuyItemInfo);
    JsonItemList(json, "listUnconfirmedReward", m_listUnconfirmedReward);
    json.List("listLevelUpReward", m_listLevelUpReward);
    json.List("listSecretRewardedOld", m_listSecretRewardedOld);
    json.List("listUsedCouponNumber", m_listUsedCouponNumber);
    json.List("listSecretRewarded", m_listSecretRewarded);
    json.List("listLeagueData", m_listLeagueData);
    json.List("listRebirthUpgrade", m_listRebrithUpgrade);
    // What follows converts loaded data; a state that is being written must stay as it is.
    if (!json.IsReading()) return;

    // Waiting keys go to the player's own stock, so their refill time means nothing.
    for (auto& reward : m_listUnconfirmedReward)
        if (reward->GetItemInfoType() == IIT_Charge) reward = reward->PlainCopy();
    // Indexes 4 and 9 of the old list become two entries with a count of 1, added after those read
    // above. The exchange empties the old list at the same time, so the next save writes it empty
    // and no index is converted twice.
    for (const int index : std::exchange(m_listSecretRewardedOld, {})) {
        CSecretRewardInfo& reward = m_listSecretRewarded.emplace_back();
        reward.m_nSecretRewardedIndex = index;
        reward.m_nSecretRewardedCount = 1;
    }
}
