#pragma once

#include <string>
#include <string_view>

#include "player/PlayerEnums.h"

/// How amounts and currencies are written.
namespace UIFuntion {

/// The short form of an amount: "999.5", "1K", "12.34K". An endless amount shows the largest figure, "999.99az", and
/// one that is no number "0".
std::string GetMeasureString(double dValue);
/// The same for the digits of a whole number.
std::string GetMeasureString(std::string_view strValue);
/// The short form held to the room of a counter: an amount past three digits of the last suffix shows the largest
/// figure that fits, such as "999.99az".
std::string GetCounterString(double dValue);
/// The currency's name in the player's language; empty for one without a name.
std::string GetGoodsString(GOODS_TYPE eType);

}  // namespace UIFuntion
