#pragma once

#include <map>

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
    void DrawCamera(const Camera& camera);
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
    bool m_onGraphicsCard;
    DrawCounts m_counts;

    /// Where the view's corner lies in the framebuffer being drawn to.
    Size m_origin, m_viewSize;
    Mat4 m_projection;
    /// Wiping depth is put off until a camera has a use for it, which those of the interface seldom have.
    bool m_depthWipeDue = false;
};

}  // namespace engine
