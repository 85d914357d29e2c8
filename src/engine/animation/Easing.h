#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// How a value travels from one key to the next. `in` starts slowly, `out` ends slowly, `smooth` does both; `step`
/// holds the old value until the key is reached.
QUORVI_ENUM_CLASS(Ease, linear, step, in, out, smooth, inCubic, outCubic, inBack, outBack, outBounce, outElastic);

/// The share of the way that is done after a share of the time, 0..1.
float Eased(Ease ease, float t);

}  // namespace engine
