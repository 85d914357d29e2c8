/*
 * Checks the growth, reward and rest formulas and the short form of amounts against figures worked
 * out by hand. Tests set tuning values and table rows first, then call the formula; where chance
 * is involved, Script supplies the draws in the order they are used up. Rewards collect in the
 * fixture's drawn list, and Drawn reads it by count, so rows are given counts that tell them
 * apart.
 */
#include <cmath>

#include "PlayerFixture.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/Formulas.h"
#include "player/formulas/RewardManager.h"
#include "player/stats/PlayerUnitInfo.h"

using namespace GlobalFuntion;

namespace {

class Formulas : public PlayerTest {
protected:
    template <class Table>
    void AddReward(int index, int group, float weight, int item, int count) {
        Table& row = AddRow<Table>(index);
        row.m_GroupIndex = group;
        row.m_GetRate = weight;
        row.m_ItemCount = count;
        LinkRows(row.linkItem, {item});
    }
    /// The counts of the records drawn since the last call.
    std::vector<double> Drawn() {
        std::vector<double> counts;
        // The exchange leaves drawn empty for the next call, while the loop keeps the old list
        // alive until it ends.
        for (const auto& record : std::exchange(drawn, {})) counts.push_back(record->m_dCount);
        return counts;
    }

    ItemRecordList drawn;
};

TEST_F(Formulas, GrowthCurve) {
    // Level n adds 10 x 1.1^n to all the levels before it, and the total loses its fraction: level
    // 2 is 100 + 11 + 12.1 = 123.1, so 123.
    const std::pair<float, double> levels[] = {{0, 100}, {1, 111}, {2, 123}, {3, 136}, {10, 275}};
    for (const auto& [level, value] : levels) EXPECT_EQ(CalAbility(level, 100, 10, 0.1), value);
    // A rate of 0 leaves plain steps, 100 + 7 x 2.5 = 117.5. The result of 117 shows that the
    // fraction is cut, not rounded.
    EXPECT_EQ(CalAbility(7, 100, 2.5, 0), 117);
    EXPECT_EQ(CalAbility(100, 2, 1, 1), 0x1p101) << "doubling: 2 (2^100 - 1) + 2";

    SetTuning("BaseAbiliyHpUpgradeTokenCostMinValue", 3);
    SetTuning("BaseAbiliyHpUpgradeTokenCostUpValuePerLevel", 4);
    SetTuning("BaseAbiliyHpUpgradeTokenCostUpValueRatePerLevel", 0.5);
    EXPECT_EQ(GetUnitUpGradeTokenCost(MAT_HP, 3), 31) << "3 + 6 + 9 + 13.5";
    // Day 3 pays 10 + 2 x 3 = 16. The float rate is widened here too, because 0.1f as a double is
    // not 0.1.
    EXPECT_EQ(RewardManager::GetMonsterRewardGold(3, 0.1f), 16 * double{0.1f});
}

TEST_F(Formulas, RebirthTokensAndTimeMachine) {
    const std::pair<const char*, double> tuning[] = {
        {"RebirthDay", 30},     {"RebirthMinToken", 5.5},      {"RebirthLevel_1", 2}, {"RebirthTokenPerLevel_1", 1},
        {"RebirthLevel_2", 10}, {"RebirthTokenPerLevel_2", 7}, {"JumpFutureGem", 15}, {"JumpFutureMaxGem", 100}};
    for (const auto& [key, value] : tuning) SetTuning(std::string("SurvivalMode") + key, value);
    // From day 30 on there are 5.5 tokens, plus 1 for each full 2 days and 7 for each full 10 days
    // since, with the fraction cut at the end. Day 55 is 25 days on: 5.5 + 12 + 14 = 31.5, so 31.
    for (const auto& [days, tokens] : {std::pair{29, 0}, {30, 5}, {31, 5}, {32, 6}, {55, 31}})
        EXPECT_EQ(GetRebirthRewardCount(days), tokens) << days;
    // Each step into a new block of ten days costs 15, and blocks start at days 11, 21 and so on:
    // 10 to 11 costs 15, but 11 to 20 nothing. From 1 to 991 is 99 steps, held at the maximum of
    // 100.
    for (const auto& [from, to, gems] : {std::tuple{1, 21, 30}, {10, 11, 15}, {11, 20, 0}, {1, 991, 100}})
        EXPECT_EQ(GetFutureTimeMachineCost(from, to), gems) << from << " to " << to;
}

TEST_F(Formulas, KillStreakPaysFromThreeKillsOfTheSameSkill) {
    SetTuning("IngameKillCountGoldApplyRate", 0.5);
    for (const int kills : {3, 4, 5}) {
        rtDataKillCountReward& row = AddRow<rtDataKillCountReward>(kills);
        row.m_KillCount = kills;
        row.m_GoldApplyRate = static_cast<float>(kills);
    }
    RewardManager streak;
    const SkillInfo* skill = player.GetLearnSkillInfo(kSkill).get();
    // Nine kills take the highest row, 5. The gold is the 20 of day 5, times the tuning rate of
    // 0.5, times the row's rate: 3 kills pay 20 x 0.5 x 3 = 30.
    for (const auto& [kills, rowIndex, gold] : {std::tuple{2, 0, -1}, {3, 3, 30}, {9, 5, 50}}) {
        // Kills do not count before StartKillCount. From the second round on, this also shows that
        // CalKillCount ended the streak before it.
        EXPECT_FALSE(streak.AddKillCount(skill));
        streak.StartKillCount(kRune);
        for (int i = 0; i < kills; ++i) streak.AddKillCount(skill);
        const rtDataKillCountReward* row = nullptr;
        double paid = -1;
        streak.CalKillCount(5, row, paid);
        EXPECT_EQ(row ? row->Index : 0, rowIndex);
        EXPECT_EQ(paid, gold);
    }
}

TEST_F(Formulas, RewardDrawTakesTheRowThatReachesItAndSkipsOwnedTitles) {
    AddReward<rtDataUnitReward>(1, 7, 2, kTitle, 1);
    AddReward<rtDataUnitReward>(2, 8, 9, kGem, 99);
    AddReward<rtDataUnitReward>(3, 7, 3, kGem, 30);
    // Group 7 has weights 2 and 3, so its rows end at 2 and 5. A draw of exactly 2 still takes the
    // title, and 2.01 takes the gems. Group 8 must stay out of it.
    Script({2, 2.01, 5});
    RewardManager::CalReward(rtDataEnum::TABLE::UnitReward, 7, 3, drawn);
    EXPECT_THAT(Drawn(), ElementsAre(1, 30, 30));
    Grant(kTitle, 1);
    // A draw of 0 would take the title, but an owned title is left out, so the gems come instead.
    Script({0});
    RewardManager::CalReward(rtDataEnum::TABLE::UnitReward, 7, 1, drawn);
    EXPECT_THAT(Drawn(), ElementsAre(30));
}

TEST_F(Formulas, AccountRowsWeighBossAndBoxDraws) {
    // The sums fit weights of 10, 20, 30, 40 and 50 for rows 1 to 5: 2 and 0 add 10 + 20, 3 and 2
    // add 20 + 30, and 1 and 4 add 40 + 50.
    for (const auto& [level, limit, sum] : {std::tuple{2, 0, 30}, {0, 0, 150}, {3, 2, 50}, {1, 4, 90}})
        EXPECT_EQ(RewardManager::GetShopRewardWeightforAccount(level, limit), sum);

    for (int group = 1; group <= 5; ++group) {
        AddReward<rtDataBossReward>(group, group, 1, kGem, group);
        if (group > 1) AddReward<rtDataRandomBoxItemList>(group, group, 1, kGem, group);
    }
    // Row 1 reaches up to 10, so 11 falls in row 2. A draw past every weight stays at row 3, the
    // limit passed in.
    for (const double draw : {10, 11, 1000}) {
        Script({draw});
        RewardManager::CalBossClearReward(drawn, 3);
    }
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3));

    EditRow<rtDataRandomBox>(kBox).m_AccountInfoIndex = {3};
    // The box starts at account row 3. The draw of 0 stays there, while 31 passes that row's
    // weight of 30 and moves on to row 4.
    Script({0, 0, 31, 0});
    RewardManager::CalRandomBoxItem(Row<rtDataRandomBox>(kBox), drawn, 4);
    EXPECT_THAT(Drawn(), ElementsAre(3, 4));
}

TEST_F(Formulas, RestBonus) {
    // The hero hits for 100 every 2 s. On day d a monster has 100 + 10 d HP, 5 d defence and 10 + 2 d gold.
    const auto hero = MakeHero();
    // Below 600 s nothing is written. Beyond that, the time less 600 s counts, up to 3,000 s, and
    // a kill pays half its gold. On day 10 a hit does 100 - 50, so 200 HP take 4 hits or 8 s: 800
    // s give 100 kills at 15 gold. On day 20 the defence equals the attack and a hit does 1, so a
    // kill takes 600 s.
    const std::tuple<int, int, int, double> cases[] = {
        {599, 10, -1, -1}, {1400, 10, 100, 1500}, {999'999, 10, 375, 5625}, {3600, 20, 5, 125}, {3600, 40, 3, 135}};
    for (const auto& [seconds, day, kills, gold] : cases) {
        int hunted = -1;
        double paid = -1;
        RewardManager::CalRestBonusReward(engine::Duration::FromSeconds(seconds), day, hero.get(), hunted, paid);
        EXPECT_EQ(hunted, kills) << seconds << " s on day " << day;
        EXPECT_EQ(paid, gold);
    }

    // Day 20, 3,000 s of hunting: the monster has 300 HP and pays 25 a kill, and its defence is set to leave the hero
    // that margin; a title of 1/256 more attack gives him 100.390625. A kill takes 2 s for each hit that it needs, and
    // 2 s at least.
    rtDataTitleName& title = EditRow<rtDataTitleName>(kTitle);
    title.m_AbilityType = {AT_ATTACK_ABILITY_UP};
    title.m_AbilityValue = {1.0f / 256};
    Grant(kTitle, 1);
    const auto titled = MakeHero();
    // A small margin counts as it is and is not raised to 1: 300 / 0.390625 is 768 hits or 1,536
    // s, so one kill. Margins of 50 and 100 need 6 and 3 hits. At 400 one hit is more than enough
    // but still takes its 2 s, giving 1,500 kills.
    const std::tuple<const PlayerUnitInfo*, double, double, int, double> margins[] = {
        {titled.get(), 0, 0.390625, 1, 25},
        {hero.get(), -50, 50, 250, 6250},
        {hero.get(), -100, 100, 500, 12500},
        {hero.get(), -400, 400, 1500, 37500}};
    for (const auto& [unit, defence, margin, kills, gold] : margins) {
        SetTuning("MonsterBaseAbiliyDefenceMinValue", defence);
        int hunted = -1;
        double paid = -1;
        RewardManager::CalRestBonusReward(engine::Duration::FromSeconds(3600), 20, unit, hunted, paid);
        EXPECT_EQ(hunted, kills) << "a margin of " << margin;
        EXPECT_EQ(paid, gold) << "a margin of " << margin;
    }
}

TEST_F(Formulas, ShortFormOfAmounts) {
    // Below 1000 there is no suffix, even when 999.999 rounds up to 1000. From there on 1999.6
    // becomes 2000 first, but the decimals after a suffix are cut, so 999999 stays at 999.99K.
    // Negative amounts are not shortened here.
    const std::pair<double, const char*> cases[] = {{999.5, "999.5"},   {999.999, "1000"}, {1000, "1K"},
                                                    {1200, "1.20K"},    {1999.6, "2K"},    {999999, "999.99K"},
                                                    {1234567, "1.23M"}, {-5000, "-5000"},  {12345e9, "12345B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(UIFuntion::GetMeasureString(amount), text);
    // Amounts past every figure show the largest, with the last suffix, and one that is no number shows none: no
    // "Infinity" or "NaN" is shown.
    const std::pair<double, const char*> odd[] = {{HUGE_VAL, "999.99B"}, {-HUGE_VAL, "-999.99B"}, {std::nan(""), "0"}};
    for (const auto& [amount, text] : odd) EXPECT_EQ(UIFuntion::GetMeasureString(amount), text) << amount;
    for (const char* text : {"12", "Infinity", "1e+30"}) EXPECT_EQ(UIFuntion::GetMeasureString(text), text);
    // The suffixes are those read at the first abbreviation, for as long as the game runs.
    SetTuningText("UIGoodsMeasureString", "");
    EXPECT_EQ(UIFuntion::GetMeasureString(12345.0), "12.34K");
}

TEST_F(Formulas, WithoutSuffixesAmountsShowTheirWholeDigits) {
    // The suffixes are read once, so this has to be set before the first amount is abbreviated;
    // setting them again further down changes nothing.
    SetTuningText("UIGoodsMeasureString", "");
    const std::pair<double, const char*> cases[] = {
        {999.5, "999.5"}, {1000, "1000"}, {1999.6, "2000"}, {12345e9, "12345000000000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(UIFuntion::GetMeasureString(amount), text) << amount;
    EXPECT_EQ(UIFuntion::GetCounterString(1.7e308), UIFuntion::GetMeasureString(1.7e308));
    SetTuningText("UIGoodsMeasureString", "[K:M:B]");
    EXPECT_EQ(UIFuntion::GetMeasureString(1234567.0), "1234567");
}

TEST_F(Formulas, ACounterShowsAtMostTheLargestFigureThatFits) {
    // The last suffix is B, so nothing fits past 999,999,999,999.
    const std::pair<double, const char*> cases[] = {
        {999.5, "999.5"},  {-5000, "-5000"},     {1234567, "1.23M"},   {999'999'999'999.0, "999.99B"},
        {1e12, "999.99B"}, {12345e9, "999.99B"}, {1.7e308, "999.99B"}, {HUGE_VAL, "999.99B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(UIFuntion::GetCounterString(amount), text) << amount;
}

}  // namespace
