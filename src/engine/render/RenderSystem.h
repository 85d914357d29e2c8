#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/scene/World.h"

namespace engine {

class Lighting;
class Painter;
class PointLight;

/// What the last drawn frame took.
struct DrawCounts {
    int drawCalls = 0, triangles = 0;
};

/// Knows the live cameras, lights and sources, and draws them on the world's surface: `TheWorld().Get<RenderSystem>()`.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// A source must be removed before it is destroyed, unless the world is ending.
    void Add(DrawSource& source);
    void Remove(DrawSource& source);

    /// The live cameras in the order they are drawn, also while drawing is off. Copy it before enabling or disabling
    /// one.
    const std::vector<Camera*>& Cameras();
    const DrawCounts& LastFrame() const { return m_counts; }
    /// Whether perspective cameras smooth the edges of triangles. Unless told, they do on a graphics card only.
    void SetSmoothEdges(bool smooth) { m_smoothEdges = smooth; }

    void Draw() override;

private:
    friend class Camera;
    friend class Lighting;
    friend class Painter;
    friend class PointLight;

    std::vector<Camera*> m_cameras;
    std::vector<DrawSource*> m_sources;
    std::vector<Lighting*> m_lightings;
    std::vector<PointLight*> m_pointLights;
    std::unique_ptr<Painter> m_painter;
    std::optional<bool> m_smoothEdges;
    DrawCounts m_counts;
};

}  // namespace engine
