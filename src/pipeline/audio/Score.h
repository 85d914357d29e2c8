#pragma once

#include "engine/core/Value.h"
#include "pipeline/audio/Signal.h"

namespace pipeline {

/// Plays and mixes a ".score" source (see docs/sound.md).
Signal PerformScore(const engine::Value& score);

}  // namespace pipeline
