#pragma once

#include <cstdint>

namespace engine {

/// A service of the world: how often a node has changed its layer, so that what was sorted by layer can be kept.
struct LayerChanges {
    uint64_t count = 0;
};

}  // namespace engine
