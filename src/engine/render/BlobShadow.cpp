/*
 * Draws a shadow as one flat quad that is written anew into the queue's scratch batch for each
 * camera that may see it. The quad is built in the node's space and taken to the world on the
 * processor, so shadows of different nodes share the same draw state and the queue can join them.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Mesh.h"

namespace engine {

QUORVI_COMPONENT(BlobShadow);

namespace {

constexpr const char* kSoftDisc = "return color * smoothstep(1.0, 0.0, dot(uv, uv));";
/// Clears the small bumps of the ground.
constexpr float kLift = 0.04f;

}  // namespace

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("radius", m_radius);
    fields.Add("color", m_color);
}

void BlobShadow::Show(DrawQueue& queue, const Placement& placement) {
    const Mat4& transform = GetNode().WorldMatrix();
    if (!queue.Sees(Transformed(Bounds::Around({}, Vec3(2 * m_radius)), transform))) return;

    const uint32_t color = Premultiplied(m_color.WithAlpha(m_color.a * placement.opacity)).Packed();
    // The uv runs from -1 to 1 across the quad, so `dot(uv, uv)` in the shader is the squared
    // distance from the centre: 0 in the middle, 1 at the radius and 2 at the corners.
    const auto corner = [&](float x, float z) {
        return BatchVertex{GetNode().ToWorld({x * m_radius, kLift, z * m_radius}), {x, z}, color};
    };
    const uint32_t first = queue.Scratch().IndexCount();
    queue.Scratch().AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));

    // Shadows lie under all else that blends.
    Placement underneath = placement;
    // Blended draws go farthest first, so this puts it ahead of the others with the same
    // `DrawOrder`.
    underneath.distance = std::numeric_limits<float>::max();
    queue.AddScratch(first, nullptr, underneath, true, kSoftDisc);
}

}  // namespace engine
