#pragma once

#include "engine/core/Value.h"
#include "pipeline/audio/Signal.h"

namespace pipeline {

/// Makes one sound of a ".sounds" source (see docs/sound.md).
Signal SynthesizeSound(const engine::Value& recipe);

}  // namespace pipeline
