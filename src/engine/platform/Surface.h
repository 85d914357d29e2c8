#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/Image.h"

namespace engine {

/// Something to draw on: framebuffer 0, with depth, of an OpenGL ES 3 context that is current while it lives.
class Surface {
public:
    virtual ~Surface() = default;

    /// The size of the game's view in pixels.
    virtual Size ViewSize() const = 0;
    /// All the pixels there are to draw on; the view lies within them.
    virtual Size ScreenSize() const { return ViewSize(); }
    /// Asks for a view of that size. A surface of a set size, such as a picture's, keeps its own.
    virtual void SetResolution(Size /*size*/) {}
    /// Where the view's bottom left corner lies in the framebuffer. What is outside the view stays black.
    virtual Size ViewOrigin() const { return {0, 0}; }
    /// Shows what was drawn.
    virtual void Present() = 0;

    /// What has been drawn in the view, opaque.
    Image Capture() const;
};

/// The largest size of that shape that fits the room, in whole pixels: the side that would overflow is cut down,
/// truncating, so 720 x 1280 in 800 x 1200 is 675 x 1200.
Size FitShape(Size shape, Size room);

/// A surface that needs no display. Throws one clear line when there is no OpenGL ES 3.
std::unique_ptr<Surface> MakeOffscreenSurface(Size size);

}  // namespace engine
