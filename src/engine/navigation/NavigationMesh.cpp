/*
 * Wraps a Detour mesh of a single tile. `Load` checks the bytes against the checksum that `Encode`
 * puts before them, and the constructor hands the tile to Detour. Queries first put their points
 * on the mesh with `Locate` and go on from the polygon found. `FindPath` tries the straight way
 * with `Walk` before it searches through polygons, and `CastToBorder` uses the same `Walk`.
 */
#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <span>

#include "engine/core/Checksum.h"

namespace engine {

QUORVI_RESOURCE(NavigationMesh);

namespace {

constexpr int kMostPolygons = 512, kMostCorners = 64, kSearchNodes = 2048;
constexpr float kTallestSearch = 50;

// Drops the height, so that distances and directions are measured along the ground.
Vec3 Level(const Vec3& vector) { return {vector.x, 0, vector.z}; }

}  // namespace

Bytes NavigationMesh::Encode(std::string_view tile) {
    const uint32_t sum = Checksum(tile);
    return Bytes(reinterpret_cast<const char*>(&sum), sizeof sum).append(tile);
}

Asset<NavigationMesh> NavigationMesh::Load(ResourceFile file) {
    // Detour trusts every count and index in a tile.
    constexpr size_t kSumSize = sizeof(uint32_t);
    // The size is tested first, so that the part after the sum exists and has room for a tile
    // header. The rest is then encoded again and compared whole.
    if (file.bytes.size() < kSumSize + sizeof(dtMeshHeader) || Encode(file.bytes.substr(kSumSize)) != file.bytes)
        throw DataError("the navigation mesh is damaged");
    return std::make_shared<NavigationMesh>(file.bytes.substr(kSumSize));
}

NavigationMesh::NavigationMesh(Bytes tile)
    : m_tile(std::move(tile)), m_mesh(std::make_unique<dtNavMesh>()), m_query(std::make_unique<dtNavMeshQuery>()) {
    // With the flags at 0, Detour works inside `m_tile` and does not free it, so those bytes must
    // stay in place as long as the mesh.
    if (dtStatusFailed(
            m_mesh->init(reinterpret_cast<unsigned char*>(m_tile.data()), static_cast<int>(m_tile.size()), 0)) ||
        dtStatusFailed(m_query->init(m_mesh.get(), kSearchNodes)))
        throw DataError("the navigation mesh is of an unknown kind");
}

NavigationMesh::~NavigationMesh() = default;

std::optional<NavigationMesh::Place> NavigationMesh::Locate(const Vec3& point) const {
    const dtQueryFilter filter;
    // Nearly every point is on the mesh, and a narrow search is far cheaper.
    for (const float reach : {0.01f, 2.0f, 16.0f, 500.0f}) {
        // The reach is meant sideways; up and down it is never less than `kTallestSearch`, so a
        // point well above the ground is still found. A point 1.5 beside the mesh fails at 0.01
        // and is found at 2.
        const Vec3 extent{reach, std::max(reach, kTallestSearch), reach};
        Place place;
        m_query->findNearestPoly(&point.x, &extent.x, &filter, &place.polygon, &place.point.x);
        // Polygons are picked by their boxes, so one found beyond the reach need not be the nearest.
        if (place.polygon && glm::length(Level(place.point - point)) <= reach) return place;
    }
    return std::nullopt;
}

std::optional<Vec3> NavigationMesh::NearestPoint(const Vec3& point) const {
    const auto place = Locate(point);
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<BorderHit> NavigationMesh::Walk(const Place& start, const Vec3& to) const {
    const dtQueryFilter filter;
    dtRaycastHit hit{};
    m_query->raycast(start.polygon, &start.point.x, &to.x, &filter, 0, &hit);
    // `t` is the part of the way covered before the border, and 1 or more means that the end was
    // reached. With a way of (2, 0, 0), a `t` of 0.25 puts the hit 0.5 from the start.
    if (hit.t >= 1) return std::nullopt;

    const Vec3 way = to - start.point;
    Vec3 normal{hit.hitNormal[0], 0, hit.hitNormal[2]};
    // Detour may give no usable normal; the way back then stands in for it. Written as a negation,
    // the test catches NaN too.
    if (!(SquaredLength(normal) > 0)) normal = Normalized(Level(-way));
    return BorderHit{start.point + way * hit.t, glm::dot(normal, way) > 0 ? -normal : normal};
}

std::optional<BorderHit> NavigationMesh::CastToBorder(const Vec3& from, const Vec3& to) const {
    auto start = Locate(from);
    if (!start) return std::nullopt;

    // From a point exactly on an edge, rounding decides whether the ray ever was inside.
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    // The unchecked call will do, as `Locate` has just taken this reference from the same mesh.
    m_mesh->getTileAndPolyByRefUnsafe(start->polygon, &tile, &polygon);
    Vec3 middle;
    for (int i = 0; i < polygon->vertCount; ++i)
        middle += glm::make_vec3(&tile->verts[polygon->verts[i] * 3]) / static_cast<float>(polygon->vertCount);
    // Polygons are convex, so the mean of the corners lies inside and a tiny step towards it
    // leaves the edge. The height comes from `from`, not from the mesh.
    start->point = StepTowards({start->point.x, from.y, start->point.z}, middle, 0.001f);
    return Walk(*start, to);
}

bool NavigationMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    const auto start = Locate(from), goal = Locate(to);
    if (!start || !goal) return false;
    // Within one convex polygon the straight way is always free, so the ray is cast only between
    // two different ones.
    if (start->polygon == goal->polygon || !Walk(*start, goal->point)) {
        corners.assign({start->point, goal->point});
        return true;
    }

    const dtQueryFilter filter;
    dtPolyRef polygons[kMostPolygons];
    int polygonCount = 0, cornerCount = 0;
    // When the goal cannot be reached, Detour gives the way to the polygon nearest to it, and the
    // corners then end there.
    m_query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &filter, polygons, &polygonCount,
                      kMostPolygons);
    // Made as large as the limit so that Detour can write straight into it, then cut to the count
    // it reports.
    corners.resize(kMostCorners);
    m_query->findStraightPath(&start->point.x, &goal->point.x, polygons, polygonCount, &corners[0].x, nullptr, nullptr,
                              &cornerCount, kMostCorners);
    corners.resize(cornerCount);
    return !corners.empty();
}

std::vector<Triangle> NavigationMesh::Triangles() const {
    // The const overload of `getTile` is the public one. A mesh made from a single tile has it at
    // index 0.
    const dtMeshTile& tile = *std::as_const(*m_mesh).getTile(0);
    std::vector<Triangle> triangles;
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
        const auto corner = [&](int i) { return glm::make_vec3(&tile.verts[polygon.verts[i] * 3]); };
        // Cuts each convex polygon into a fan round its first corner: five corners give (0, 1, 2),
        // (0, 2, 3) and (0, 3, 4).
        for (int i = 2; i < polygon.vertCount; ++i) triangles.push_back({corner(0), corner(i - 1), corner(i)});
    }
    return triangles;
}

}  // namespace engine
