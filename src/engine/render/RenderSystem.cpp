/*
 * Keeps the list of draw sources, orders the cameras by depth and hands each frame to a painter
 * made at the first draw.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(DrawSource& source) { m_sources.push_back(&source); }
void RenderSystem::Remove(DrawSource& source) { std::erase(m_sources, &source); }

const std::vector<Camera*>& RenderSystem::Cameras() {
    const auto depthOf = [](const Camera* camera) { return camera->m_depth; };
    // Depths may change between calls, so the order is checked each time; cameras of equal depth
    // keep their relative order.
    if (!std::ranges::is_sorted(m_cameras, {}, depthOf)) std::ranges::stable_sort(m_cameras, {}, depthOf);
    return m_cameras;
}

void RenderSystem::Draw() {
    if (!m_painter) m_painter = std::make_unique<Painter>(*this);
    m_counts = m_painter->DrawFrame(*TheWorld().GetSurface());
}

}  // namespace engine
