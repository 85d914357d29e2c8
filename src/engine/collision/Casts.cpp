#include "engine/collision/Casts.h"

#include "engine/collision/Collider.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<CastHit> CastRay(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3()) return std::nullopt;

    std::optional<CastHit> nearest;
    for (Collider* collider : TheWorld().Get<LiveColliders>().all) {
        if (!layers.Has(collider->GetNode().GetLayer())) continue;
        if (const auto distance = collider->Intersect(unit, length)) {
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
