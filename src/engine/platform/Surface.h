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
    /// Where the view's bottom left corner lies in the framebuffer. What is outside the view stays black.
    virtual Size ViewOrigin() const { return {0, 0}; }
    /// Shows what was drawn.
    virtual void Present() = 0;

    /// What has been drawn in the view, opaque.
    Image Capture() const;
};

/// A surface that needs no display. Throws one clear line when there is no OpenGL ES 3.
std::unique_ptr<Surface> MakeOffscreenSurface(Size size);

}  // namespace engine
