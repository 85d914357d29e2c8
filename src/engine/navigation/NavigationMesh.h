#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/collision/TriangleTree.h"
#include "engine/scene/Resources.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// Where a straight walk leaves the walkable area.
struct BorderHit {
    Vec3 position;
    /// Level, of length 1, pointing into the walkable area.
    Vec3 normal;
};

/// The walkable area of one map, baked from a ".navigation" source (see docs/animation.md).
/// The game asks through the functions of Navigation.h, which say what the queries answer.
class NavigationMesh {
public:
    static constexpr std::string_view kExtension = ".navigation";
    static Asset<NavigationMesh> Load(ResourceFile file);
    /// The file that holds a Detour tile.
    static Bytes Encode(std::string_view tile);

    explicit NavigationMesh(Bytes tile);
    ~NavigationMesh();

    std::optional<Vec3> NearestPoint(const Vec3& point) const;
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
    std::optional<BorderHit> CastToBorder(const Vec3& from, const Vec3& to) const;
    std::vector<Triangle> Triangles() const;

private:
    struct Place {
        uint32_t polygon = 0;
        Vec3 point;
    };
    std::optional<Place> Locate(const Vec3& point) const;
    std::optional<BorderHit> Walk(const Place& start, const Vec3& to) const;

    Bytes m_tile;
    std::unique_ptr<dtNavMesh> m_mesh;
    std::unique_ptr<dtNavMeshQuery> m_query;
};

}  // namespace engine
