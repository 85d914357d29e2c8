#pragma once

#include <string_view>

#include "engine/audio/Sound.h"

namespace pipeline {

/// What is wrong with how a compiled sound will be heard; empty when nothing is.
std::string_view FaultOf(const engine::Sound& sound);

}  // namespace pipeline
