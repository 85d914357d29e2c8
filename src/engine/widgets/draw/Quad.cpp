/*
 * Makes a quad from an upright rectangle, taking each corner at the same share of the place and of
 * the texture's part.
 */
#include "engine/widgets/draw/Quad.h"

#include "engine/widgets/Rects.h"

namespace engine {

Quad Quad::Of(const Rect& place, const Rect& source, const Color& top, const Color& bottom) {
    const auto corner = [&](const Vec2& share) {
        return Corner{PointIn(place, share), PointIn(source, share), share.y > 0 ? top : bottom};
    };
    Quad quad;
    quad.corners = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    return quad;
}

}  // namespace engine
