#pragma once

#include <string_view>

#include "player/PlayerEnums.h"

/// Cuts toward zero, stopping at the ends of the range. NaN gives 0.
int SaturatedInt(double value);
/// A sum of amounts that stops at the largest finite number either way, so that no amount becomes endless.
double SaturatedSum(double a, double b);

/// The rule of the reward draws: the first row at which the running sum of the weights reaches the draw, so a draw of
/// 0 takes the first row whatever its weight. Null when none does.
template <class Rows, class Row, class Weight>
const Row* FirstToReach(const Rows& rows, Weight Row::*weight, Weight draw) {
    Weight sum = 0;
    for (const Row* row : rows)
        if ((sum += row->*weight) >= draw) return row;
    return nullptr;
}

/// The growth curve, and the prices and payouts that follow from the tuning table.
namespace GlobalFuntion {

/// A geometric series cut to a whole number: level 1 adds u (1 + r), and each further level (1 + r) times as much.
double CalAbility(float fLevel, double dMinValue, double dUpValue, double dUpRate);
/// The curve of the tuning keys `stem` + "MinValue", "UpValuePerLevel" and "UpValueRatePerLevel".
double CalAbility(float fLevel, std::string_view stem);

/// 0 for anything but the four main abilities.
double GetUnitUpGradeGoldCost(MainAbilityType eType, float fLevel);
double GetUnitUpGradeTokenCost(MainAbilityType eType, float fLevel);

/// The tokens for a run that cleared that many days, before bonuses.
double GetRebirthRewardCount(int nRebirthLevel);

/// The time machine moves in steps of ten days and is paid in gems.
int GetJumpStepCount(int nCurLiveDay, int nJumpLiveDay);
double GetFutureTimeMachineCost(int nCurLiveDay, int nJumpLiveDay);

}  // namespace GlobalFuntion
