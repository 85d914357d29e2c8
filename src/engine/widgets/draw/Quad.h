#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

/// What a quad is painted with: plain colour, a texture or a page of glyphs.
struct Paint {
    const Texture* texture = nullptr;
    bool glyphs = false;

    bool operator==(const Paint&) const = default;
};

/// A convex piece of a widget's picture.
struct Quad {
    struct Corner {
        Vec2 position;
        /// 0..1, from the bottom left corner of the texture.
        Vec2 source;
        Color color;
    };

    static Quad Of(const Rect& place, const Rect& source, const Color& top, const Color& bottom);

    /// Bottom left, top left, top right, bottom right.
    std::array<Corner, 4> corners;
    Paint paint;
    /// For a glyph, the value of the distance field at which the ink ends.
    float edge = 0;
    /// Whether the widget's colour applies. Its alpha always does.
    bool tinted = true;
};

}  // namespace engine
