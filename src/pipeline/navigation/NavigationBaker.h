#pragma once

#include <vector>

#include "engine/collision/TriangleTree.h"
#include "engine/core/Value.h"

namespace pipeline {

/// The file of an `engine::NavigationMesh`, shaped by the settings of a ".navigation" source (see docs/animation.md).
engine::Bytes BakeNavigation(const std::vector<engine::Triangle>& ground,
                             const std::vector<engine::Triangle>& obstacles, const engine::Value& settings);

}  // namespace pipeline
