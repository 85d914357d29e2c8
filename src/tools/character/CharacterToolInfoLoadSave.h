#pragma once

#include "presentation/animation/CharacterModelInfo.h"

namespace CorvaneTool {

/// Reads and writes a model's source. Both throw a `DataError` for the user, and then have changed nothing.
namespace CharacterToolInfoLoadSave {

/// With its includes and expressions worked out, as the compiler reads it.
CharacterModelInfo LoadInfo(const std::string& strModelName);
/// Not over a source that cannot be read, and not at all when the source already gives this record.
void SaveInfo(const CharacterModelInfo& info);

}  // namespace CharacterToolInfoLoadSave

}  // namespace CorvaneTool
