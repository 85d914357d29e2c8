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

/// A service of the world, for whoever ranks hits in a way of their own.
struct LiveColliders {
    /// In the order they became live.
    std::vector<Collider*> all;
};

}  // namespace engine
