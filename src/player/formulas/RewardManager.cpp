/*
 * Works out what kills, bosses, boxes, the roulette and time away bring in, from the data tables
 * and the tuning values. The weighted draws share one pattern: add up the weights of the rows in
 * play, draw a number up to that sum, and take the row at which the running sum reaches it. Bosses
 * and boxes with account indexes draw twice, first an account row and then an item from the group
 * that it names. A kill streak runs from StartKillCount through AddKillCount to CalKillCount,
 * which clears it.
 */
#include "player/formulas/RewardManager.h"

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/formulas/Formulas.h"
#include "player/items/ItemManager.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"

using namespace CorvaneDataManager;
using GlobalFuntion::CalAbility;
using rtDataEnum::TABLE;

namespace {

constexpr int kShortestStreak = 3;

using AccountWeight = int32_t rtDataAccountInfo::*;

// The level counts rows from the top of the table, skipped ones included, while the limit is
// compared with Index. With five rows indexed 1 to 5, each of weight 10, level 4 and limit 3 add
// up rows 3 and 4 to 20. The count starts at 1, so level 0 never stops the loop.
int SumAccountWeights(AccountWeight weight, int nLevel, int nLimitIndex) {
    int sum = 0, level = 0;
    for (const rtDataAccountInfo* account : Rows<rtDataAccountInfo>()) {
        ++level;
        if (account->Index < nLimitIndex) continue;
        sum += account->*weight;
        if (level == nLevel) break;
    }
    return sum;
}

const rtDataAccountInfo* DrawAccountRow(AccountWeight weight, int nLevel, int nLimitIndex) {
    std::vector<const rtDataAccountInfo*> accounts = Rows<rtDataAccountInfo>().ToList();
    std::erase_if(accounts, [nLimitIndex](const rtDataAccountInfo* account) { return account->Index < nLimitIndex; });
    // The list is not cut at the level; the size of the draw does that. In the example of 20
    // above, the running sum reaches the draw at row 4 at the latest, so row 5 cannot come up.
    // Both steps must therefore use the same weight and limit.
    return FirstToReach(accounts, weight, engine::RandomInt(0, SumAccountWeights(weight, nLevel, nLimitIndex)));
}

bool IsOwnedTitle(const rtDataItem* item) {
    return item && item->m_itemType == IT_TITLENAME && PlayerGameInfo::Instance()->IsExistTitleName(item->Index);
}

/// Seconds for one kill: never less than the hero's pace, and more when one hit does not do it. A hero whose attack
/// does not pass the monster's defence is taken to deal 1 a hit, as every hit in battle does at least.
float RestKillTime(float level, const PlayerUnitInfo& hero) {
    // A speed bonus of 1 halves the time. If that makes the pace 1 second, a monster with 50
    // health takes 2.5 seconds at 20 damage a hit, the part of a hit counting as such, and 1
    // second at 100 damage.
    const float pace = TuningFloat("IngameRestBonusRewardNormalTime") / (hero.GetAbilityAttackSpeedUpValue() + 1);
    const double margin = hero.GetAttackValue() - CalAbility(level, "MonsterBaseAbiliyDefence");
    const double damage = margin > 0 ? margin : 1.0;
    return std::max(pace, pace * static_cast<float>(CalAbility(level, "MonsterBaseAbiliyHp") / damage));
}

}  // namespace

bool RewardManager::AddKillCount(const SkillInfo* hitSkill) {
    if (!hitSkill || hitSkill->GetSkillIndex() != m_nSkillIndex) return false;
    ++m_nKillCount;
    return true;
}

void RewardManager::CalKillCount(float fLevel, const rtDataKillCountReward*& row, double& dGoldReward) {
    // Cleared before the length is tested, so that a streak too short to pay ends as well and does
    // not run on into the next.
    const int kills = std::exchange(m_nKillCount, 0);
    m_nSkillIndex = 0;
    if (kills < kShortestStreak) return;

    const rtDataKillCountReward* paying = nullptr;
    for (const rtDataKillCountReward* candidate : Rows<rtDataKillCountReward>()) {
        // Left on the last row of the table when no row has exactly that many kills. With rows for
        // 3, 4 and 5, a streak of 7 is paid at the rate of row 5.
        paying = candidate;
        if (candidate->m_KillCount == kills) break;
    }
    // Only an exact match replaces a row that the caller already holds; the fallback row fills in
    // just where there is none. The gold is set in both cases.
    if (paying && (!row || paying->m_KillCount == kills)) row = paying;
    const float rate = paying ? paying->m_GoldApplyRate : 1;
    dGoldReward = rate * (GetMonsterRewardGold(fLevel, 1) * Tuning("IngameKillCountGoldApplyRate"));
}

double RewardManager::GetMonsterRewardGold(float fLevel, float fAddRate) {
    return fAddRate * CalAbility(fLevel, Tuning("MonsterBaseAbiliyDropGoldMinValue"),
                                 Tuning("MonsterBaseAbiliyDropGoldUpValuePerLevel"),
                                 Tuning("MonsterBaseAbiliyDropGoldMinValueUpValueRatePerLevel"));
}

void RewardManager::CalReward(TABLE eTableType, int nRewardGroupIndex, int RewardCount, ItemRecordList& list) {
    std::vector<const rtDataReward*> group;
    float sum = 0;
    for (const rtDataReward* reward : Rows<rtDataReward>(eTableType)) {
        // An owned title leaves both the group and the sum, which must cover the same rows. With
        // rates 1, 1 and 2 and the last one owned, the other two rise from a quarter to a half
        // each.
        if (reward->m_GroupIndex != nRewardGroupIndex || IsOwnedTitle(reward->linkItem.GetData())) continue;
        group.push_back(reward);
        sum += reward->m_GetRate;
    }
    for (int i = 0; i < RewardCount; ++i) {
        const rtDataReward* won = FirstToReach(group, &rtDataReward::m_GetRate, engine::RandomFloat(0, sum));
        // A row without an item still has its weight in the draw: winning it uses up the draw and
        // adds nothing.
        if (const rtDataItem* item = won ? won->linkItem.GetData() : nullptr)
            list.push_back(ItemManager::Instance()->CreateItem(item, won->m_ItemCount));
    }
}

int RewardManager::GetBossRewardWeightforAccount(int nLevel, int nLimitIndex) {
    return SumAccountWeights(&rtDataAccountInfo::m_BossRewardWeight, nLevel, nLimitIndex);
}

int RewardManager::GetShopRewardWeightforAccount(int nLevel, int nLimitIndex) {
    return SumAccountWeights(&rtDataAccountInfo::m_ShopRewardWeight, nLevel, nLimitIndex);
}

void RewardManager::CalBossClearReward(ItemRecordList& list, int nLevel) {
    if (const auto* account = DrawAccountRow(&rtDataAccountInfo::m_BossRewardWeight, nLevel, 0))
        CalReward(TABLE::BossReward, account->m_BossRewardGroupNumber, 1, list);
}

void RewardManager::CalRandomBoxItem(const rtDataRandomBox* box, ItemRecordList& list, int nLevel) {
    if (!box) return;
    const auto draws = [box](int round) { return VelmorFuntion::ElementOrEmpty(box->m_GachaCount, round); };
    // Such a box names its reward groups itself, and the loop further down then has nothing to go
    // through. With account indexes present, the box's own groups are not used.
    if (box->m_AccountInfoIndex.empty()) {
        for (int round = 0; round < std::ssize(box->m_RandomGroupID); ++round)
            CalReward(TABLE::RandomBoxItemList, box->m_RandomGroupID[round], draws(round), list);
    }
    for (int round = 0; round < std::ssize(box->m_AccountInfoIndex); ++round) {
        const int limit = box->m_AccountInfoIndex[round];
        // The account row is drawn anew for each item, so the items of one round can come from
        // different groups.
        for (int left = draws(round); left > 0; --left) {
            if (const auto* account = DrawAccountRow(&rtDataAccountInfo::m_ShopRewardWeight, nLevel, limit))
                CalReward(TABLE::RandomBoxItemList, account->m_ShopRewardGroupNumber, 1, list);
        }
    }
}

const rtDataRoulette* RewardManager::GetMiniGameRouletteReward() {
    int total = 0;
    for (const rtDataRoulette* prize : Rows<rtDataRoulette>()) total += prize->m_RouletteItemWeight;
    return FirstToReach(Rows<rtDataRoulette>(), &rtDataRoulette::m_RouletteItemWeight, engine::RandomInt(0, total));
}

void RewardManager::CalRestBonusReward(const CRestBonusRewardInfo& restInfo, const PlayerUnitInfo* unitInfo,
                                       int& nHunterMonsterCount, double& dReward) {
    CalRestBonusReward(TimeManager::Instance()->GetCurUtcTimeZone() - restInfo.m_LastPlayDateTime,
                       restInfo.m_nStageLevel, unitInfo, nHunterMonsterCount, dReward);
}

void RewardManager::CalRestBonusReward(engine::Duration restTime, int level, const PlayerUnitInfo* unitInfo,
                                       int& nHunterMonsterCount, double& dReward) {
    const double least = std::trunc(Tuning("IngameRestBonusRewardMinTime"));
    const double most = std::trunc(Tuning("IngameRestBonusRewardMaxTime"));
    if (!unitInfo || restTime.TotalSeconds() < least) return;

    // The least time is taken off as well as required. With limits of 600 and 36000 seconds, 700
    // seconds away count as 100 and a whole week as 35400; exactly 600 gives no kills and sets the
    // reward to 0.
    const double huntSeconds = std::min(restTime.TotalSeconds(), most) - least;
    const auto fLevel = static_cast<float>(level);
    // A very short kill time could give more kills than an int holds, so the count stops at its
    // limit. The gold is paid for this whole count, not for a part of a kill.
    nHunterMonsterCount = SaturatedInt(huntSeconds / RestKillTime(fLevel, *unitInfo));
    dReward =
        Tuning("IngameRestBonusRewardCorrectionValue_1") * (GetMonsterRewardGold(fLevel, 1) * nHunterMonsterCount);
}
