/*
 * Turns tuning values into whole-number prices and payouts, and holds amounts within the range of
 * their type. An upgrade price is found in three stages: ability and currency make a stem, the
 * stem makes three tuning keys, and their values feed the growth curve. Nothing is kept between
 * calls.
 */
#include "player/formulas/Formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/CorvaneDataManager.h"

using CorvaneDataManager::Tuning;

int SaturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first, as clamp needs values that can be ordered and casting NaN to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double SaturatedSum(double a, double b) {
    using Limits = std::numeric_limits<double>;
    return std::clamp(a + b, Limits::lowest(), Limits::max());
}

namespace GlobalFuntion {
namespace {

double UpgradeCost(MainAbilityType eType, std::string_view currency, float fLevel) {
    // Indexed by the enum value, so the names must follow its order. "Hp" with "Token" gives the
    // stem "BaseAbiliyHpUpgradeTokenCost".
    constexpr const char* kAbilityNames[] = {"Attack", "Hp", "SkillAttack", "Defence"};
    if (eType < MAT_Attack || eType > MAT_Defence) return 0;
    return CalAbility(fLevel, engine::Format("BaseAbiliy{0}Upgrade{1}Cost", kAbilityNames[eType], currency));
}

// Days 1 to 10 are step 0 and day 11 begins step 1, so a jump from day 5 to day 25 counts 2 steps.
int JumpStep(int nDay) { return static_cast<int>((static_cast<float>(nDay) - 1) * 0.1f); }

}  // namespace

double CalAbility(float fLevel, double dMinValue, double dUpValue, double dUpRate) {
    // The series divides by the rate, so a rate of 0 needs the straight line. With minimum 100,
    // step 10 and level 2, rate 0 gives 120, while rate 0.5 adds 15 and 22.5 and is cut to 137.
    if (dUpRate == 0) return std::trunc(dMinValue + dUpValue * fLevel);
    const double growth = 1 + dUpRate;
    return std::trunc(growth * dUpValue * (std::pow(growth, static_cast<double>(fLevel)) - 1) / dUpRate + dMinValue);
}

double CalAbility(float fLevel, std::string_view stem) {
    std::string key;
    const auto tuning = [&](std::string_view ending) { return Tuning(key.assign(stem).append(ending)); };
    const double dMinValue = tuning("MinValue"), dUpValue = tuning("UpValuePerLevel");
    return CalAbility(fLevel, dMinValue, dUpValue, tuning("UpValueRatePerLevel"));
}

double GetUnitUpGradeGoldCost(MainAbilityType eType, float fLevel) { return UpgradeCost(eType, "Gold", fLevel); }
double GetUnitUpGradeTokenCost(MainAbilityType eType, float fLevel) { return UpgradeCost(eType, "Token", fLevel); }

double GetRebirthRewardCount(int nRebirthLevel) {
    const double extraDays = nRebirthLevel - Tuning("SurvivalModeRebirthDay");
    if (extraDays < 0) return 0;
    // An interval of 0 or less pays nothing instead of dividing by it. With 25 extra days,
    // intervals of 10 and 20, 2 and 5 tokens a step and a minimum of 3, the payout is 4 + 5 + 3 =
    // 12.
    const auto steps = [extraDays](double days) { return days > 0 ? std::trunc(extraDays / days) : 0; };
    return std::trunc(steps(Tuning("SurvivalModeRebirthLevel_1")) * Tuning("SurvivalModeRebirthTokenPerLevel_1") +
                      steps(Tuning("SurvivalModeRebirthLevel_2")) * Tuning("SurvivalModeRebirthTokenPerLevel_2") +
                      Tuning("SurvivalModeRebirthMinToken"));
}

int GetJumpStepCount(int nCurLiveDay, int nJumpLiveDay) { return JumpStep(nJumpLiveDay) - JumpStep(nCurLiveDay); }

double GetFutureTimeMachineCost(int nCurLiveDay, int nJumpLiveDay) {
    return std::min(GetJumpStepCount(nCurLiveDay, nJumpLiveDay) * Tuning("SurvivalModeJumpFutureGem"),
                    Tuning("SurvivalModeJumpFutureMaxGem"));
}

}  // namespace GlobalFuntion
