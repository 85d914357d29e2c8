#pragma once

#include <vector>

#include "engine/core/Text.h"
#include "pipeline/tables/Sheet.h"

namespace pipeline {

/// The table file of these sheets, rows in the order given (see docs/content.md). Throws a `DataError` for whatever
/// the game would fail to load or would pass over in silence.
engine::Bytes CompileTables(const std::vector<Sheet>& sheets);

}  // namespace pipeline
