/*
 * Bakes the walkable ground of a map into an encoded navigation mesh, using Recast to find the
 * ground and Detour to pack it. CompileNavigation reads a source and its compiled model, gathers
 * the triangles of the named nodes and hands them to BakeNavigation, which runs one Baker. The
 * Baker's steps share a compact field of cells: Rasterize fills it, the next steps take walkable
 * spans away, and MakeTile turns the rest into polygons. Their order matters, since each works on
 * what the one before has left.
 */
#include "pipeline/navigation/NavigationBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>

#include "engine/collision/MeshCollider.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/render/Model.h"
#include "pipeline/build/Step.h"

namespace pipeline {
namespace {

using namespace engine;

// The height is in world units, while the edge error counts in cells.
constexpr float kCellHeight = 0.1f, kEdgeError = 1.3f;
constexpr int kMostCellsAcross = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Counts the edges crossed by a ray from the point towards larger x; an odd number means inside.
// For a square from 0 to 4 and the point (1, 2), only the edge at x = 4 counts.
bool IsInside(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The first test passes over level edges, so the division never meets a zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// Takes one map from triangles through a field of cells to polygons.
class Baker {
public:
    explicit Baker(const Value& settings) : m_settings(settings) {
        if (m_cell < 0.02f) settings.Refuse("a cell of 0.02 or more");
        if (const Value* outline = settings.Find("outline")) ReadField(m_outline, *outline);
    }

    Bytes Bake(const std::vector<Triangle>& ground, const std::vector<Triangle>& obstacles) {
        Rasterize(ground, obstacles);
        KeepOut();
        // Eroding after KeepOut gives blocks and the outline the same clearance as walls, so a
        // block's radius need not include the walker's. Rounding up keeps the clearance at least
        // as wide as asked: 0.5 with cells of 0.3 takes 2 cells. Erosion also closes narrow gaps,
        // which is why the largest area is chosen afterwards.
        Require(rcErodeWalkableArea(&m_context, static_cast<int>(std::ceil(m_radius / m_cell)), *m_field));
        KeepLargestArea();
        return NavigationMesh::Encode(MakeTile());
    }

private:
    // Any failing step ends in this one refusal, from missing ground to a mesh without polygons.
    void Require(bool succeeded) const {
        if (!succeeded) m_settings.Refuse("ground that leaves a walkable area");
    }

    // The ground alone sets the extent, so obstacles beyond it are clipped away. The room above
    // the highest ground lets obstacles within a walker's height still count there.
    Bounds Extent(const std::vector<Triangle>& ground) const {
        Require(!ground.empty());
        Bounds box{ground[0][0], ground[0][0]};
        for (const Triangle& triangle : ground)
            for (const Vec3& corner : triangle) box.Include(corner);
        box.min.y -= 1;
        box.max.y += m_height + 1;
        return box;
    }

    void Rasterize(const std::vector<Triangle>& ground, const std::vector<Triangle>& obstacles) {
        const Bounds box = Extent(ground);
        int width = 0, depth = 0;
        rcCalcGridSize(&box.min.x, &box.max.x, m_cell, &width, &depth);
        // Checked before the field is allocated. With cells of 0.25 the limit lies at about 1024
        // units across.
        if (std::max(width, depth) > kMostCellsAcross) m_settings.Refuse("a larger cell for so large a map");

        const Owned<rcHeightfield> solid(rcAllocHeightfield(), &rcFreeHeightField);
        Require(rcCreateHeightfield(&m_context, *solid, width, depth, &box.min.x, &box.max.x, m_cell, kCellHeight));
        // Where spans merge with their tops within climbing height of each other, Recast keeps the
        // walkable mark.
        const auto add = [&](const Triangle& t, bool walkable) {
            rcRasterizeTriangle(&m_context, &t[0].x, &t[1].x, &t[2].x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                *solid, m_climbCells);
        };
        // A face is level enough when its unit normal has at least this much height: about 0.707
        // for 45 degrees. The absolute value taken below makes the winding irrelevant.
        const float levelEnough = std::cos(m_settings.Get("slope", 45).AsFloat() * kRadiansPerDegree);
        for (const Triangle& t : ground)
            add(t, std::abs(Normalized(glm::cross(t[1] - t[0], t[2] - t[0])).y) >= levelEnough);
        for (const Triangle& t : obstacles) add(t, false);

        // Low obstacles that can be stepped onto from walkable ground become walkable first. The
        // second filter then takes out floors without enough headroom, including those just
        // gained.
        rcFilterLowHangingWalkableObstacles(&m_context, m_climbCells, *solid);
        rcFilterWalkableLowHeightSpans(&m_context, m_heightCells, *solid);
        Require(rcBuildCompactHeightfield(&m_context, m_heightCells, m_climbCells, *solid, *m_field));
    }

    void KeepOut() {
        const Value blocks = m_settings.Get("blocks", Value::List{});
        for (const Value& block : blocks.AsList()) {
            block.AllowOnly({"at", "radius"});
            const Vec2 at = block.At("at").AsVec2();
            // The cylinder reaches from the bottom of the field to its top, so a block closes all
            // floors at its place.
            const Vec3 foot{at.x, m_field->bmin[1], at.y};
            rcMarkCylinderArea(&m_context, &foot.x, block.At("radius").AsFloat(), m_field->bmax[1] - foot.y,
                               RC_NULL_AREA, *m_field);
        }
        // Without an outline the loop does not run; IsInside would answer false for an empty one
        // and clear the whole map.
        for (int i = 0; !m_outline.empty() && i < m_field->width * m_field->height; ++i) {
            // Cells are stored row by row: with a width of 10, cell 23 is column 3 of row 2, and
            // its middle lies 3.5 and 2.5 cells from the corner.
            const Vec2 middle = Vec2(m_field->bmin[0], m_field->bmin[2]) +
                                (Vec2(i % m_field->width, i / m_field->width) + 0.5f) * m_cell;
            if (!IsInside(m_outline, middle))
                std::fill_n(m_field->areas + m_field->cells[i].index, m_field->cells[i].count, RC_NULL_AREA);
        }
    }

    /// Takes the spans that can be reached from one out of the field, and answers them as (cell, span).
    std::vector<std::pair<int, int>> TakeArea(int firstCell, int firstSpan) {
        std::vector<std::pair<int, int>> area;
        const auto take = [&](int cell, int span) {
            // Clearing the mark is also what records a visit, so a span joins one area at most,
            // and an unwalkable start gives an empty area.
            if (std::exchange(m_field->areas[span], RC_NULL_AREA) != RC_NULL_AREA) area.emplace_back(cell, span);
        };
        take(firstCell, firstSpan);
        // The list doubles as the queue of the flood fill. It grows during the loop, so it is
        // walked by index.
        for (size_t i = 0; i < area.size(); ++i) {
            for (int side = 0; side < 4; ++side) {
                // The link is the neighbour's position within its own column. Recast links spans
                // only where the step and the headroom allow passing.
                const int link = rcGetCon(m_field->spans[area[i].second], side);
                const int neighbour = area[i].first + rcGetDirOffsetX(side) + rcGetDirOffsetY(side) * m_field->width;
                if (link != RC_NOT_CONNECTED) take(neighbour, m_field->cells[neighbour].index + link);
            }
        }
        return area;
    }

    /// The inside of a hollow rock is walkable too, and nobody must be snapped into it.
    void KeepLargestArea() {
        // Filling from each span in turn clears the whole field, and only the largest area is
        // marked again at the end. Of two equally large areas the first found stays. If nothing
        // was walkable, the field stays empty and MakeTile refuses it.
        std::vector<std::pair<int, int>> largest;
        for (int cell = 0; cell < m_field->width * m_field->height; ++cell)
            for (int i = 0; i < m_field->cells[cell].count; ++i)
                if (auto area = TakeArea(cell, m_field->cells[cell].index + i); area.size() > largest.size())
                    largest = std::move(area);
        for (const auto& [cell, span] : largest) m_field->areas[span] = RC_WALKABLE_AREA;
    }

    Bytes MakeTile() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
        const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), &rcFreePolyMesh);
        // Each call needs the result of the one before, and the chain stops at the first failure.
        // Regions below 400 cells are merged into neighbours where possible, which is 25 square
        // units with cells of 0.25.
        Require(rcBuildDistanceField(&m_context, *m_field) && rcBuildRegions(&m_context, *m_field, 0, 0, 400) &&
                rcBuildContours(&m_context, *m_field, kEdgeError, 0, *contours) &&
                rcBuildPolyMesh(&m_context, *contours, DT_VERTS_PER_POLYGON, *mesh) && mesh->npolys > 0);
        // Detour's default filter passes a polygon only if it has a flag in common with the
        // filter, so one with no flags could never be walked on.
        std::fill_n(mesh->flags, mesh->npolys, 1);

        dtNavMeshCreateParams tile{.verts = mesh->verts,
                                   .vertCount = mesh->nverts,
                                   .polys = mesh->polys,
                                   .polyFlags = mesh->flags,
                                   .polyAreas = mesh->areas,
                                   .polyCount = mesh->npolys,
                                   .nvp = mesh->nvp,
                                   .walkableHeight = m_height,
                                   .walkableRadius = m_radius,
                                   .walkableClimb = m_climb,
                                   .cs = m_cell,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        // The vertices are stored as whole cells counted from this corner, so the tile needs it to
        // place them.
        rcVcopy(tile.bmin, mesh->bmin);
        rcVcopy(tile.bmax, mesh->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size));
        // Detour allocated the data, so Detour has to free it, even if copying the bytes throws.
        const Owned<void> owner(data, &dtFree);
        return Bytes(data, data + size);
    }

    const Value& m_settings;
    // These initializers read m_settings, and the cell counts below read these, so the order of
    // declaration must stay.
    const float m_cell = m_settings.Get("cell", 0.25f).AsFloat(), m_radius = m_settings.Get("radius", 0.5f).AsFloat();
    const float m_height = m_settings.Get("height", 2).AsFloat(), m_climb = m_settings.Get("climb", 0.4f).AsFloat();
    // Rounded rather than cut off, since a float division may land just below the whole number: a
    // height of 2 must give 20 cells.
    const int m_heightCells = static_cast<int>(std::lround(m_height / kCellHeight));
    const int m_climbCells = static_cast<int>(std::lround(m_climb / kCellHeight));
    std::vector<Vec2> m_outline;
    // Switches Recast's logging and timers off.
    rcContext m_context{false};
    Owned<rcCompactHeightfield> m_field{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
};

std::vector<Triangle> TrianglesOfParts(const Model& model, const Value& names) {
    std::vector<Triangle> all;
    for (const Value& name : names.AsList()) {
        const auto part = TrianglesOf(model, name.AsText());
        // A misspelt name would otherwise just leave its triangles out of the mesh.
        if (part.empty()) name.Refuse("a node with triangles in the model " + model.name);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

/// Where a model was compiled to, given its path or its bare name.
std::string ModelPath(Job& job, const Value& name) {
    // A name with a slash is taken as a path without its extension; a bare name is searched for,
    // first as a ".model" and then as a ".glb".
    if (Contains(name.AsText(), "/")) return name.AsText() + ".glb";
    for (const char* extension : {".model", ".glb"}) {
        const std::string source = job.Find(name.AsText() + extension);
        if (!source.empty()) return source.substr(0, source.rfind('.')) + ".glb";
    }
    // A recipe may write further models, which have no source of their own.
    return job.Source().substr(0, job.Source().rfind('/') + 1) + name.AsText() + ".glb";
}

void CompileNavigation(Job& job) {
    const Value source = job.ReadYaml(job.Source());
    source.AllowOnly(
        {"model", "ground", "obstacles", "outline", "blocks", "radius", "height", "climb", "slope", "cell"});
    // Without a `model`, the source belongs to the model that shares its bare name.
    const std::string path = ModelPath(job, source.Get("model", BareName(job.Source())));
    const Model model = Model::Decode(path, job.ReadCompiled(path));
    job.Write(job.Source(), BakeNavigation(TrianglesOfParts(model, source.Get("ground", Value::List{Value("Ground")})),
                                           TrianglesOfParts(model, source.Get("obstacles", Value::List{})), source));
}

}  // namespace

QUORVI_CONTENT_STEP(Navigation, {".navigation",
                                 &CompileNavigation,
                                 {"pipeline/navigation", "engine/navigation/NavigationMesh.cpp"},
                                 1});

// A Baker holds a reference to the settings and uses up its field, so each bake gets a new one.
Bytes BakeNavigation(const std::vector<Triangle>& ground, const std::vector<Triangle>& obstacles,
                     const Value& settings) {
    return Baker(settings).Bake(ground, obstacles);
}

}  // namespace pipeline
