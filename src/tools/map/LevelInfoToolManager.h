#pragma once

#include "player/levels/StageLevelInfo.h"

namespace CorvaneTool {

/// Edits, reads and writes the current level record.
namespace LevelInfoToolManager {

/// These three reach every spawn with that number.
void SetSpawnPosition(int nTUID, const engine::Vec3& vPos);
void SetSpawnDirection(int nTUID, const engine::Vec3& vDir);
void SetSpawnScale(int nTUID, float fScale);
/// Removes the first spawn with that number.
void DelSpawnUnit(int nTUID);

/// These throw a `DataError` for the user, and then have changed nothing. A name is that of a file in the level folder.
void NewStageLevelInfo(const std::string& strName, const std::string& strSceneName);
void LoadStageLevelInfo(const std::string& strName);
/// Only to the level's own file, and not over one that cannot be read.
void SaveStageLevelInfo(const std::string& strName);

}  // namespace LevelInfoToolManager

}  // namespace CorvaneTool
