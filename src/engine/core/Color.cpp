/*
 * Turns hexadecimal text into colours of four floats, and such colours into four packed bytes.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so only text read to its
    // very end counts.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size())
        return std::nullopt;
    return hex.size() == 6 ? FromRgb(bits) : FromRgb(bits >> 8, (bits & 255) / 255.0f);
}

uint32_t Color::Packed() const {
    // A part that is not a number counts as none.
    const auto byte = [](float part) {
        // Clamping before rounding keeps each part within 8 bits; 0.5 becomes 128.
        return static_cast<uint32_t>(std::lround((part > 1 ? 1 : part > 0 ? part : 0) * 255));
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace engine
