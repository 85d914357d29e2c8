/*
 * Copies the walkable triangles once, on the first frame, and then draws them in cyan, raised by
 * 0.1, only for the camera on its own node.
 */
#include "presentation/cameras/NavRender.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"

QUORVI_COMPONENT(NavRender);

void NavRender::OnFirstFrame() { m_NavMeshTriangle = engine::WalkableTriangles(); }

void NavRender::Show(engine::DrawQueue& queue, const engine::Placement&) {
    if (&queue.GetCamera().GetNode() != &GetNode()) return;
    const engine::Vec3 lift = engine::kUp * 0.1f;
    for (const auto& [a, b, c] : m_NavMeshTriangle) queue.AddTriangle(a + lift, b + lift, c + lift, {0, 1, 1, 1});
}
