#pragma once

#include "engine/core/Text.h"
#include "pipeline/audio/Signal.h"

namespace pipeline {

/// An Ogg Vorbis file, the same bytes for the same signal.
engine::Bytes EncodeVorbis(const Signal& signal);

}  // namespace pipeline
