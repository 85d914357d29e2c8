#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace pipeline {

/// Gives the value of a dotted name. It consumes the first name at least, and leaves in the span what it did not
/// follow.
using NameLookup = std::function<engine::Value(std::span<const std::string>& names)>;

/// Works out what stands between the brackets of a "$(...)". Throws a `DataError` that says what is wrong with it.
engine::Value Evaluate(std::string_view expression, const NameLookup& lookUp);

/// False for false, null, 0 and whatever is empty.
bool IsTruthy(const engine::Value& value);

}  // namespace pipeline
