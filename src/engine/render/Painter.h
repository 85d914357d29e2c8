#pragma once

#include <map>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/GpuObject.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPasses.h"
#include "engine/render/Texture.h"

namespace engine {

/// Turns what the render system knows into a picture, camera by camera. It needs a graphics context.
class Painter {
public:
    explicit Painter(RenderSystem& system);

    DrawCounts DrawFrame(const Surface& surface);

private:
    /// The last picture of a camera that keeps it.
    struct Kept {
        /// Binds it, made anew if it had another size or depth. A picture of sprites alone needs no depth, and then
        /// has none.
        void Enter(Size newSize, bool withDepth);
        void Show(const PixelArea& area) const;

        Handle<const Camera> camera;
        Size size;
        bool hasDepth = false;
        double drawnAt = 0;
        GpuObject framebuffer{GpuObject::Kind::Framebuffer}, color{GpuObject::Kind::Renderbuffer},
            depth{GpuObject::Kind::Renderbuffer};
    };

    void DrawCamera(const Camera& camera);
    /// None for a camera that draws every frame.
    Kept* KeptFor(const Camera& camera);
    /// Whether what the camera has queued tests depth.
    bool UsesDepth() const;
    void Wipe(const Camera& camera);
    void DrawQueued();
    void DrawBatch(const BatchDraw& draw);
    void ApplyEffects(const Camera& camera, const PixelArea& area);
    /// False when nothing is left to draw in.
    bool Restrict(const std::optional<Rect>& scissor) const;
    Daylight DaylightOf(const Camera& camera) const;
    std::span<const PointLight* const> LightsOf(const Camera& camera);

    RenderSystem& m_system;
    DrawQueue m_queue;
    MeshPainter m_meshPainter;
    ScreenPasses m_passes;
    std::map<const char*, Program> m_batchPrograms;
    Texture m_white;
    std::vector<const PointLight*> m_lights;
    std::vector<std::unique_ptr<Kept>> m_kept;
    bool m_onGraphicsCard;
    DrawCounts m_counts;

    /// Where the view's corner lies in the framebuffer being drawn to.
    Size m_origin, m_viewSize;
    Mat4 m_projection;
    /// Wiping depth is put off until a camera has a use for it, which those of the interface seldom have.
    bool m_depthWipeDue = false;
};

}  // namespace engine
