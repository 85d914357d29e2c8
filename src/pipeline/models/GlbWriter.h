#pragma once

#include "engine/core/Text.h"
#include "pipeline/models/Sculpture.h"

namespace pipeline {

/// The model as a binary glTF file, mirrored along x into that format's right-handed space.
engine::Bytes WriteGlb(const Sculpture& sculpture);

}  // namespace pipeline
