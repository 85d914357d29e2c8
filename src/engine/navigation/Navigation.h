#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes a map's navigation mesh the one that queries use, while it is live; of several, the newest. The mesh is in
/// world space, whatever the node's pose. Field: `mesh`.
class WalkableArea : public Component {
public:
    void SetMesh(Asset<NavigationMesh> mesh) { m_mesh = std::move(mesh); }
    const NavigationMesh* GetMesh() const { return m_mesh.get(); }

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Asset<NavigationMesh> m_mesh;
};

/// Keep one and pass it again, and a query allocates nothing.
struct NavigationPath {
    /// From the start to the goal, or to the reachable point nearest to it. A free straight way has exactly two.
    std::vector<Vec3> corners;
};

/// Ends that lie off the mesh are moved onto it. False, with no corners, when there is no mesh.
bool FindPath(const Vec3& from, const Vec3& to, NavigationPath& path);
/// Nothing when the straight way is free, or there is no mesh. A start off the mesh is moved onto it.
std::optional<BorderHit> CastToBorder(const Vec3& from, const Vec3& to);
/// Nothing when there is no mesh.
std::optional<Vec3> NearestWalkablePoint(const Vec3& point);
std::vector<Triangle> WalkableTriangles();

}  // namespace engine
