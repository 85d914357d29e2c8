#pragma once

#include <cstdint>

/// A colour with a byte for each component.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color32&) const = default;
};
