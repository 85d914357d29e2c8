/*
 * Answers navigation queries from the mesh of the area that was enabled last. Areas join a list
 * held by the world when enabled and leave it when disabled, which brings the one before back into
 * use.
 */
#include "engine/navigation/Navigation.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(WalkableArea);

namespace {

struct LiveAreas {
    std::vector<const WalkableArea*> all;
};

const NavigationMesh* PresentMesh() {
    const auto& areas = TheWorld().Get<LiveAreas>().all;
    // When the newest area has no mesh, the older ones are not tried.
    return areas.empty() ? nullptr : areas.back()->GetMesh();
}

}  // namespace

void WalkableArea::Describe(Fields& fields) { fields.Add("mesh", m_mesh); }

void WalkableArea::OnEnabled() { TheWorld().Get<LiveAreas>().all.push_back(this); }

void WalkableArea::OnDisabled() { std::erase(TheWorld().Get<LiveAreas>().all, this); }

bool FindPath(const Vec3& from, const Vec3& to, NavigationPath& path) {
    // Cleared first, so that a reused path keeps no corners of an earlier query when there is no
    // mesh.
    path.corners.clear();
    const NavigationMesh* mesh = PresentMesh();
    return mesh && mesh->FindPath(from, to, path.corners);
}

std::optional<BorderHit> CastToBorder(const Vec3& from, const Vec3& to) {
    const NavigationMesh* mesh = PresentMesh();
    return mesh ? mesh->CastToBorder(from, to) : std::nullopt;
}

std::optional<Vec3> NearestWalkablePoint(const Vec3& point) {
    const NavigationMesh* mesh = PresentMesh();
    return mesh ? mesh->NearestPoint(point) : std::nullopt;
}

std::vector<Triangle> WalkableTriangles() {
    const NavigationMesh* mesh = PresentMesh();
    return mesh ? mesh->Triangles() : std::vector<Triangle>();
}

}  // namespace engine
