/*
 * Fits shapes into rooms, reads a view back as an image, and offers a surface that needs no
 * display. That surface draws to an EGL pbuffer and holds the current context from its
 * construction to its destruction, when it hands back the one before. Nested surfaces must
 * therefore be destroyed in reverse order.
 */
#include "engine/platform/Surface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

Size FitShape(Size shape, Size room) {
    if (shape.x <= 0 || shape.y <= 0) return room;
    // Worked out in 64 bits, as the products can pass the range of int. For 720 x 1280 in 600 x
    // 1200 the height is 1066, which fits, so the full width is kept.
    const int64_t height = int64_t{shape.y} * room.x / shape.x, width = int64_t{shape.x} * room.y / shape.y;
    const Size fitted =
        room.y < height ? Size(static_cast<int>(width), room.y) : Size(room.x, static_cast<int>(height));
    // Truncation can leave 0: 1 x 1000 in 100 x 100 gives a width of 0, which becomes 1.
    return glm::max(fitted, Size(1));
}

namespace {

class OffscreenSurface : public Surface {
public:
    explicit OffscreenSurface(Size size) : m_size(size) {
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_NONE};
        const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        if (eglInitialize(m_display, nullptr, nullptr) && eglChooseConfig(m_display, wanted, &config, 1, &found) &&
            found) {
            m_surface = eglCreatePbufferSurface(m_display, config, extent);
            m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, version);
        }
        if (!m_surface || !m_context || !eglMakeCurrent(m_display, m_surface, m_surface, m_context))
            throw std::runtime_error("Cannot draw offscreen: OpenGL ES 3 is not available");
    }

    ~OffscreenSurface() override {
        // The switch comes first, because EGL puts off destroying a context or surface that is
        // still current.
        eglMakeCurrent(m_display, m_outerSurface, m_outerSurface, m_outerContext);
        eglDestroyContext(m_display, m_context);
        eglDestroySurface(m_display, m_surface);
    }

    Size ViewSize() const override { return m_size; }
    void Present() override { glFinish(); }

private:
    Size m_size;
    EGLDisplay m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // The outer surface and context are read as the members are initialised, before the
    // constructor's body makes its own current.
    EGLSurface m_outerSurface = eglGetCurrentSurface(EGL_DRAW), m_surface = EGL_NO_SURFACE;
    EGLContext m_outerContext = eglGetCurrentContext(), m_context = EGL_NO_CONTEXT;
};

}  // namespace

Image Surface::Capture() const {
    Image image(ViewSize().x, ViewSize().y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Pixels of four bytes meet OpenGL's default row alignment, so the rows arrive without
    // padding.
    glReadPixels(ViewOrigin().x, ViewOrigin().y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // OpenGL gives the bottom row first and Image wants the top one. Of 5 rows, 0 swaps with 4 and
    // 1 with 3, and the middle one stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, image.height - 1 - y));
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

std::unique_ptr<Surface> MakeOffscreenSurface(Size size) { return std::make_unique<OffscreenSurface>(size); }

}  // namespace engine
