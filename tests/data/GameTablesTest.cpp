/*
 * Checks the game tables for balance and completeness instead of testing code. The fixture loads
 * them anew for each test, and the two money tests bring unlike goods to one scale by pricing them
 * in gems through the shop rows. The other tests follow the links between rows and compare the
 * texts of the languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "data/text/LanguageCode.h"
#include "pipeline/tables/RowChecks.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

using namespace CorvaneDataManager;

namespace {

class GameTables : public testing::Test {
protected:
    void SetUp() override { LoadGameTables(); }

    /// What one costs in the shop, in gems. Tokens, which are not for sale, count as one gem and gold as nothing.
    static double Worth(const rtDataItem* item) {
        if (IsGoods(item, GT_GEM) || IsGoods(item, GT_TOKEN)) return 1;
        // The first gem offer found sets the price: 100 pieces for 50 gems make one piece worth
        // 0.5. For an item offered twice, the order of the rows therefore matters.
        for (const rtDataShop* offer : Rows<rtDataShop>())
            if (offer->linkBuyItem.GetData() == item && IsGoods(offer->linkPaymentItem.GetData(), GT_GEM))
                return offer->m_PaymentItemCount / offer->m_BuyItemCount;
        return 0;
    }
    static bool IsGoods(const rtDataItem* item, GOODS_TYPE type) {
        return item->As<rtDataGoods>() && item->As<rtDataGoods>()->m_GoodsType == type;
    }
    // A game without a row gives 0, which the payback test divides by, so it fails instead of
    // passing.
    static double Stake(MiniGameType type) {
        constexpr int kMedals = 1004;
        for (const rtDataMiniGame* game : Rows<rtDataMiniGame>())
            if (game->m_MiniGameType == type) return game->m_MiniGameCost * Worth(Row<rtDataItem>(kMedals));
        return 0;
    }

    engine::Driver m_driver{TestSettings()};
};

}  // namespace

TEST_F(GameTables, MiniGamesPayBackMostOfTheStakeButNeverAll) {
    double prizes = 0, weights = 0;
    for (const rtDataRoulette* prize : Rows<rtDataRoulette>()) {
        prizes += prize->m_RouletteItemWeight * prize->m_nItemCount * Worth(prize->linkRouletteItem.GetData());
        weights += prize->m_RouletteItemWeight;
    }
    // The average prize is the weighted sum over the total weight. The band runs from 0.65 to 0.95
    // of the stake, which keeps a full payback out.
    EXPECT_NEAR(prizes / weights / Stake(MGT_Roulette), 0.8, 0.15);

    double linePrize = 0;
    for (const rtDataSlotGame* line : Rows<rtDataSlotGame>()) {
        // Chances are already shares of 216, so no total is divided out: a two-symbol line paying
        // 10 gems adds 5 / 216 * 10, about 0.23.
        const double chance = (line->m_arrayCombination.size() == 3 ? 1 : 5) / 216.0;
        linePrize += chance * line->m_nRewardItemCount * Worth(line->linkSlotGameRewardItem.GetData());
    }
    EXPECT_NEAR(linePrize / Stake(MGT_Slot), 0.8, 0.15);
}

TEST_F(GameTables, NoOfferWithoutALimitReturnsMoreThanItCosts) {
    for (const rtDataShop* offer : Rows<rtDataShop>()) {
        const rtDataItem* payment = offer->linkPaymentItem.GetData();
        // Gem offers are left out because they set the prices: 100 pieces at 0.5 come to just the
        // 50 gems paid, and the strict comparison would fail.
        if (offer->m_BuyLimitedCount > 0 || payment->m_itemType == IT_ADS || IsGoods(payment, GT_GEM)) continue;
        EXPECT_LT(offer->m_BuyItemCount * Worth(offer->linkBuyItem.GetData()),
                  offer->m_PaymentItemCount * Worth(payment))
            << offer->Index;
    }
}

TEST_F(GameTables, EveryKindOfSkillBuffAndGoalIsInPlay) {
    std::set<int> skills, buffs, goals;
    for (const rtData* row : pipeline::RowsOfKind<rtData>()) {
        // Only what some row links to counts, so a skill that merely stands in its table is not in
        // play.
        for (const rtDataLink* link : row->Links) {
            for (const rtData* target : link->GetLinkList()) {
                if (const auto* skill = target->As<rtDataSkill>()) skills.insert(skill->m_skillDetailType);
                if (const auto* buff = target->As<rtDataBuff>()) buffs.insert(buff->m_buffType);
                if (const auto* goal = target->As<rtDataAchievement>()) goals.insert(goal->m_QuestType);
            }
        }
    }
    for (int kind = SDT_PASSIVE; kind <= SDT_WIDE_ATTACK; ++kind) EXPECT_TRUE(skills.contains(kind)) << kind;
    // Healing on a kill works only as an ability; as a buff it would do nothing.
    for (int type = BT_BLEEDING; type <= BT_BLEEDING_SKILLATTACK; ++type)
        EXPECT_EQ(buffs.contains(type), type != BT_DEAD_GET_HP) << type;
    for (int type = QT_UserLevel; type <= QT_BossRumbleMaxKillCount; ++type) EXPECT_TRUE(goals.contains(type)) << type;
}

TEST_F(GameTables, NoLanguageIsFilledWithEnglish) {
    // The English texts are taken before the loop, since each load changes what ToLocalize
    // returns.
    engine::TextMap<std::string> english;
    for (const rtDataItem* item : pipeline::RowsOfKind<rtDataItem>())
        english[item->m_strName] = ToLocalize(item->m_strName);
    for (const rtDataUnit* unit : pipeline::RowsOfKind<rtDataUnit>())
        english[unit->m_strName] = ToLocalize(unit->m_strName);
    for (const auto language : std::span(LanguageCode::m_arrayLanguage).subspan(1)) {
        LoadLanguageData(language, true);
        const auto same =
            std::ranges::count_if(english, [](const auto& text) { return ToLocalize(text.first) == text.second; });
        // Up to four equal texts pass, as a few names may read the same in both languages.
        EXPECT_LT(same, 5) << engine::EnumName(language);
    }
}
