/*
 * Finds the nearest collider that a ray meets, by testing each live one on the wanted layers.
 * `LiveColliders` keeps its last pick, which holds while the mask and the count of layer changes
 * stay the same, and which adding or removing a collider discards.
 */
#include "engine/collision/Casts.h"

#include "engine/collision/Collider.h"
#include "engine/scene/LayerChanges.h"
#include "engine/scene/World.h"

namespace engine {

void LiveColliders::Add(Collider& collider) {
    m_all.push_back(&collider);
    // Makes room for every collider now, so that `On` does not allocate during a cast.
    m_picked.reserve(m_all.capacity());
    m_layerChanges = TheWorld().Get<LayerChanges>().count;
    m_pickedLayers.reset();
}

void LiveColliders::Remove(const Collider& collider) {
    std::erase(m_all, &collider);
    m_pickedLayers.reset();
}

const std::vector<Collider*>& LiveColliders::On(LayerMask layers) {
    const uint64_t layerChanges = TheWorld().Get<LayerChanges>().count;
    if (m_pickedLayers == layers && m_layerChanges == layerChanges) return m_picked;
    m_pickedLayers = layers;
    m_layerChanges = layerChanges;
    m_picked.clear();
    for (Collider* collider : m_all)
        if (layers.Has(collider->GetNode().GetLayer())) m_picked.push_back(collider);
    return m_picked;
}

std::optional<CastHit> CastRay(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Catches a line between two equal points as well.
    if (unit.direction == Vec3()) return std::nullopt;

    std::optional<CastHit> nearest;
    for (Collider* collider : TheWorld().Get<LiveColliders>().On(layers)) {
        if (const auto distance = collider->Intersect(unit, length)) {
            // Each hit shortens the ray for the colliders after it: after one at 4 of 10, the rest
            // are tested only up to 4.
            length = *distance;
            nearest = CastHit{unit.At(length), length, collider, &collider->GetNode()};
        }
    }
    return nearest;
}

std::optional<CastHit> CastLine(const Vec3& from, const Vec3& to, LayerMask layers) {
    return CastRay({from, to - from}, glm::distance(from, to), layers);
}

}  // namespace engine
