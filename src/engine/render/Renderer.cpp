/*
 * Registers a live component as a draw source and, for each camera that sees its layer, works out
 * order, distance, opacity and scissor before `Show` adds the triangles. Materials stay shared
 * until `GetMaterials` swaps them for copies, which weak pointers remember as this renderer's own.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::Describe(Fields& fields) {
    fields.Add("materials", m_materials);
    fields.Add("order", m_order);
}

const std::vector<Asset<Material>>& Renderer::GetMaterials() {
    for (Asset<Material>& material : m_materials) {
        if (!material || Owns(material)) continue;
        material = std::make_shared<Material>(*material);
        material->m_isOwnCopy = true;
        // Copies that nobody holds any more are dropped here, so the list does not grow with every
        // replaced material.
        std::erase_if(m_ownCopies, [](const auto& copy) { return copy.expired(); });
        m_ownCopies.push_back(material);
    }
    return m_materials;
}

Asset<Material> Renderer::GetMaterial(size_t index) {
    // Asking for one material copies all the shared ones, but an index out of range copies
    // nothing.
    return index < m_materials.size() ? GetMaterials()[index] : nullptr;
}

void Renderer::SetMaterial(Asset<Material> material, size_t index) {
    // Index 2 in an empty list makes three places, the first two null.
    if (index >= m_materials.size()) m_materials.resize(index + 1);
    m_materials[index] = std::move(material);
}

void Renderer::SetMaterials(std::vector<Asset<Material>> materials) { m_materials = std::move(materials); }

bool Renderer::Owns(const Asset<Material>& material) const {
    // An expired entry locks to null and would match a null material, so callers test for null
    // first.
    return std::ranges::any_of(m_ownCopies, [&material](const auto& copy) { return copy.lock() == material; });
}

void Renderer::OnFieldsSet() {
    // The copy of a live node must not share what its source goes on writing to.
    if (std::ranges::any_of(m_materials, [](const auto& material) { return material && material->m_isOwnCopy; }))
        GetMaterials();
}

void Renderer::OnEnabled() {
    if (TheWorld().GetSurface()) TheWorld().Get<RenderSystem>().Add(*this);
}

void Renderer::OnDisabled() {
    if (TheWorld().GetSurface()) TheWorld().Get<RenderSystem>().Remove(*this);
}

void Renderer::Submit(DrawQueue& queue) {
    const Camera& camera = queue.GetCamera();
    if (!camera.m_layers.Has(GetNode().GetLayer())) return;

    Placement placement{.order = {.order = m_order}, .distance = queue.DistanceTo(GetNode().Position())};
    // Groups count only for orthographic cameras; others keep the placement's defaults.
    if (const DrawGroup* group = camera.m_orthographic ? GetNode().GetAbove<DrawGroup>() : nullptr) {
        placement.order.group = group->GroupDepth();
        placement.opacity = Clamp01(group->GroupOpacity());
        placement.scissor = group->GroupScissor(camera);
    }
    if (placement.opacity > 0) Show(queue, placement);
}

}  // namespace engine
