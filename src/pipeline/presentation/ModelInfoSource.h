#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "presentation/animation/CharacterModelInfo.h"

/// The source form of a model info (see docs/presentation.md), for the compiler and the editor.
namespace pipeline {

inline constexpr std::string_view kModelInfoExtension = ".modelinfo";

/// Throws a `DataError` that says where the source is wrong.
CharacterModelInfo ReadModelInfo(const engine::Value& source, std::string_view modelName);
/// YAML that reads back as the same record, with what is at its default left out.
std::string WriteModelInfo(const CharacterModelInfo& info);

}  // namespace pipeline
