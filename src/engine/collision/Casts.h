#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Collider;
class Node;

struct CastHit {
    Vec3 point;
    float distance = 0;
    Collider* collider = nullptr;
    Node* node = nullptr;
};

/// The nearest live collider on those layers within that length of the ray. Neither cast allocates.
std::optional<CastHit> CastRay(const Ray& ray, float length, LayerMask layers = LayerMask::All());
std::optional<CastHit> CastLine(const Vec3& from, const Vec3& to, LayerMask layers = LayerMask::All());

/// A service of the world.
class LiveColliders {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    /// In the order they became live. The last answer is kept, since a whole crowd asks for the ground in a row.
    const std::vector<Collider*>& On(LayerMask layers);

private:
    std::vector<Collider*> m_all, m_picked;
    std::optional<LayerMask> m_pickedLayers;
    uint64_t m_layerChanges = 0;
};

}  // namespace engine
