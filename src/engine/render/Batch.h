#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/GpuObject.h"

namespace engine {

class Texture;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    /// As `Color::Packed` gives them.
    uint32_t color = 0xFFFFFFFF, secondColor = 0;
    /// Free for a shader's own use, like `secondColor`.
    Vec4 extra;
};

/// A colour as a batch blends it. At `additive` 1 it covers nothing and only adds light.
inline Color Premultiplied(const Color& color, float additive = 0) {
    const float alpha = Clamp01(color.a);
    return (color * alpha).WithAlpha(alpha * (1 - additive));
}

/// Unlit, two-sided triangles that their owner keeps between frames. They are sent anew only after a change.
class Batch {
public:
    /// Keeps the memory.
    void Clear();
    /// The corners in order round the edge.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);

    /// Copies a run of indices to the end, so that it can be drawn in one call with what is added after it. Gives
    /// where the copy begins.
    uint32_t RepeatIndices(uint32_t first, uint32_t count);

    /// Six for each quad and three for each triangle.
    uint32_t IndexCount() const { return static_cast<uint32_t>(m_indices.size()); }
    const std::vector<BatchVertex>& Vertices() const { return m_vertices; }

    /// For the renderer.
    void Bind() const;

private:
    std::vector<BatchVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    mutable bool m_stale = true;
    GpuObject m_layout{GpuObject::Kind::VertexArray};
    GpuObject m_vertexBuffer{GpuObject::Kind::Buffer}, m_indexBuffer{GpuObject::Kind::Buffer};
};

/// One draw call: a run of a batch's indices, blended over what is there.
struct BatchDraw {
    /// What it points to must stay as it is until the camera has been drawn.
    const Batch* batch = nullptr;
    uint32_t first = 0, count = 0;
    /// From the vertices' space to the world.
    Mat4 transform{1};
    /// None reads as white.
    const Texture *texture = nullptr, *secondTexture = nullptr;
    /// The body of a GLSL ES 3 function that returns a colour times its alpha. It may read `uv`, `color`,
    /// `secondColor`, `extra`, `position` (the vertex's x and y), `image`, `secondImage` and `parameters`. Programs are
    /// kept by this address, so it must be a constant. None is "return texture(image, uv) * color;".
    const char* shader = nullptr;
    Vec4 parameters;
    /// Nothing is drawn outside this rectangle, in pixels from the bottom left of the view.
    std::optional<Rect> scissor;
    /// Whether opaque meshes in front hide it.
    bool depthTest = false;
};

}  // namespace engine
