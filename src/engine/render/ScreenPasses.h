#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Program.h"

namespace engine {

class Bloom;

/// A rectangle of a framebuffer.
struct PixelArea {
    Size origin, size;
};

/// What is done to a camera's picture as a whole. Each pass leaves framebuffer 0 bound, and the viewport and the
/// blending state undefined. The scissor and depth tests must be off.
class ScreenPasses {
public:
    ScreenPasses();

    /// Binds a target of that size with several samples a pixel, for `EndSmoothing` to bring to the screen.
    void BeginSmoothing(Size size);
    void EndSmoothing(const PixelArea& area);

    /// Each answers how many draw calls it took. With `findGlow` the bloom reads its small glow back to add it only
    /// where something is bright: that waits for the drawing so far, which costs a graphics card more than it saves,
    /// while a rasteriser on the processor has drawn it by then anyway.
    int AddBloom(const Bloom& bloom, const PixelArea& area, bool findGlow);
    int Saturate(float saturation, const PixelArea& area);

private:
    /// A texture to draw into.
    struct Target {
        /// Binds it and sets the viewport.
        void Enter(Size newSize);
        void CopyFromScreen(const PixelArea& area, Size newSize);

        Size size;
        GpuObject texture{GpuObject::Kind::Texture}, framebuffer{GpuObject::Kind::Framebuffer};
    };

    /// A pass's program, compiled when it is first drawn with. Each compiled program holds the rasteriser's machine
    /// code for as long as it lives, and a screen without bloom, smoothing or a grey tint draws with none of them.
    class Pass {
    public:
        explicit Pass(std::string fragmentBody, const char* vertexSource);
        const Program& Get();

    private:
        std::string m_fragmentBody;
        const char* m_vertexSource;
        std::optional<Program> m_program;
    };

    void Cover(Pass& pass, const Target& source, const Vec4& parameters);
    /// Reads the bright parts from the glow target, which is bound and of that size, and gives the triangles that
    /// cover what the blur can light from them, as far as `reach` texels. False when nothing is bright.
    bool FindGlow(Size size, int reach);

    Pass m_brightParts, m_blur, m_copy, m_addPatches, m_saturate;
    Target m_whole, m_small, m_glow, m_halfBlurred;
    GpuObject m_noVertices{GpuObject::Kind::VertexArray};
    /// Kept from frame to frame: the glow read back, and its squares that are bright and that the blur lights.
    std::vector<uint8_t> m_readBack, m_brightCells, m_litCells;
    std::vector<Vec2> m_patches;
    GpuObject m_patchLayout{GpuObject::Kind::VertexArray}, m_patchBuffer{GpuObject::Kind::Buffer};

    Size m_smoothSize;
    GpuObject m_smoothFramebuffer{GpuObject::Kind::Framebuffer};
    GpuObject m_smoothColor{GpuObject::Kind::Renderbuffer}, m_smoothDepth{GpuObject::Kind::Renderbuffer};
};

}  // namespace engine
