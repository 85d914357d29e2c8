#pragma once

#include <vector>

#include "data/tables/rtDataEnum.h"
#include "pipeline/tables/Sheet.h"

namespace pipeline {

/// The file of one offered language, from sheets of a key and seven texts (see docs/content.md). Throws a `DataError`
/// for a key that stands twice, a missing text, or placeholders that differ from the English.
engine::Bytes CompileTexts(const std::vector<Sheet>& sheets, rtDataEnum::TABLE language);

}  // namespace pipeline
