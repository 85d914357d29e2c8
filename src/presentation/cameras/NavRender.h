#pragma once

#include <vector>

#include "engine/collision/TriangleTree.h"
#include "engine/render/Renderer.h"

/// For debugging: paints the walkable area over the picture of its node's camera.
class NavRender : public engine::Renderer {
    void OnFirstFrame() override;
    void Show(engine::DrawQueue& queue, const engine::Placement& placement) override;

    std::vector<engine::Triangle> m_NavMeshTriangle;
};
