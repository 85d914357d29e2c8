#pragma once

#include <string>
#include <string_view>

#include "player/levels/StageLevelInfo.h"

/// The source form of a level (see docs/levels.md).
namespace pipeline {

/// Numbers groups and points by their order, and names the level after the file. Throws a `DataError` that says where
/// the mistake stands.
StageLevelInfo ReadLevelXml(std::string_view text, std::string_view fileName);

/// Groups are written in list order, and next numbers as they are.
std::string WriteLevelXml(const StageLevelInfo& level);

}  // namespace pipeline
