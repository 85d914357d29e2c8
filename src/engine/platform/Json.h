#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Nothing when the text is not JSON or nests deeper than 64. Of a key given twice the last value holds.
std::optional<Value> ParseJson(std::string_view text);

/// Compact JSON in the order of the keys. A real number takes the shortest text that reads back exactly: whole ones
/// end in ".0", very large and small ones have an exponent ("1E+30"), and NaN and infinities are written as texts.
std::string WriteJson(const Value& value);

}  // namespace engine
