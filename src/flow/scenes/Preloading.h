#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"

/// Fills the unit and effect pools with what a stage needs, so that nothing is made in the middle of a fight.
namespace Preloading {

/// Everything for the selected stage, spread over frames so that the loading screen keeps moving.
engine::Routine ForNewScene();
/// The monsters and effects of the selected stage, at once.
void ForSameScene();
/// A preload phase of the effect pools that asks for just these.
void OnlyEffects(const std::vector<std::string>& effectNames);

}  // namespace Preloading
