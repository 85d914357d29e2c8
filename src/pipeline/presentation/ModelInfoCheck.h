#pragma once

#include "pipeline/build/Step.h"

class CharacterModelInfo;

namespace pipeline {

/// Compares a model info with the unit template of its name, and with the effects, sounds and shakes that exist.
void CheckModelInfo(const CharacterModelInfo& info, Findings& findings);

}  // namespace pipeline
