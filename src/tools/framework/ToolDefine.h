#pragma once

#include <string>

namespace CorvaneTool {

/// Where the editors find the sources. The folders are relative to the content folder.
namespace ToolDefine {

inline constexpr const char* CHARACTER_INFO_DIRECTORY = "Info/Character/";
inline constexpr const char* LEVEL_INFO_DIRECTORY = "Info/LevelDesign";
inline constexpr const char* MAP_INFO_DIRECTORY = "Scenes";
inline constexpr const char* SOUND_BGM_DIRECTORY = "Sound/01_BGM/";
/// Where the game's resources hold the compiled records of those sources.
inline constexpr const char* CHARACTER_INFO_BINARY_DIRECTORY = "Info/Character/";
inline constexpr const char* MAP_INFO_BINARY_DIRECTORY = "Info/LevelDesign/";

inline constexpr const char* kMapToolScene = "Map Tool";
inline constexpr const char* kCharacterToolScene = "Character Tool";

/// The folder of sources that is edited, with a '/' at its end.
const std::string& ContentFolder();
void SetContentFolder(const std::string& folder);

}  // namespace ToolDefine

}  // namespace CorvaneTool
