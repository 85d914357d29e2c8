#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

/// Four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Image {
    int width = 0, height = 0;
    /// Empty in a shape read by `ReadShape`.
    std::vector<uint8_t> pixels;

    Image() = default;
    /// Transparent black.
    Image(int columns, int rows) : width(columns), height(rows), pixels(size_t{4} * columns * rows) {}

    uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }
    const uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<size_t>(y) * width + x)]; }
    /// Copies another image in with its top left corner at (x, y), as far as it fits.
    void Paste(const Image& source, int x, int y);

    /// Reads PNG or JPEG; nothing when the bytes are damaged or the image is absurdly large.
    static std::optional<Image> Decode(std::string_view bytes);
    /// Reads only the width and height that `Decode` would give; nothing where it would refuse at once.
    static std::optional<Image> ReadShape(std::string_view bytes);
    /// Hands the rows that `Decode` would give to `row`, the top one first, as `width` pixels of four bytes. A PNG of
    /// eight bits a channel, as the content is, is inflated a row at a time and so never lies whole in memory; other
    /// pictures are decoded whole first. False when the bytes are damaged, though rows above the damage may have been
    /// handed by then.
    static bool DecodeRows(std::string_view bytes, const std::function<void(int y, const uint8_t* row)>& row);
    Bytes EncodePng() const;
};

}  // namespace engine
