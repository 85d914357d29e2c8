/*
 * Collects what one camera draws and puts it in order. `Begin` empties the lists and works out the
 * view's planes. Each draw then goes into the list of meshes or of batches, with an entry that
 * holds its sorting key and its place in that list. `Sort` orders the entries alone and joins
 * neighbouring batch draws, so the two lists must be read through the entries.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Compares all but the run of indices. Shaders are compared by address, so equal texts at
// different addresses do not match.
bool IsAlike(const BatchDraw& a, const BatchDraw& b) {
    const auto state = [](const BatchDraw& d) {
        return std::tie(d.batch, d.texture, d.secondTexture, d.shader, d.depthTest, d.scissor, d.parameters,
                        d.transform);
    };
    return state(a) == state(b);
}

}  // namespace

void DrawQueue::Begin(const Camera& camera) {
    m_camera = &camera;
    // A point is in view when each clip coordinate lies between -w and w. Adding a row of the
    // matrix to the w row, or subtracting it, turns each limit into a plane that is positive on
    // the inside. The planes are not normalised, so only the sign of a result has meaning.
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    const Vec3 forward = camera.GetNode().Forward();
    m_sightPlane = Vec4(forward, -glm::dot(forward, camera.GetNode().Position()));
    m_entries.clear();
    m_meshes.clear();
    m_batches.clear();
    m_boneRows.clear();
    m_scratch.Clear();
}

bool DrawQueue::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(m_planes, [&bounds](const Vec4& plane) {
        const Vec3 normal(plane);
        // Takes the corner that lies farthest along the plane's normal. If even that one is behind
        // the plane, the whole box is outside. A box near an edge of the view may pass without
        // being visible.
        const Vec3 corner = glm::mix(bounds.min, bounds.max, glm::greaterThan(normal, Vec3(0)));
        return glm::dot(normal, corner) + plane.w >= 0;
    });
}

float DrawQueue::DistanceTo(const Vec3& point) const { return glm::dot(m_sightPlane, Vec4(point, 1)); }

// Call this before the draw is pushed, since the list's present size becomes the draw's index.
void DrawQueue::Enter(DrawOrder order, bool blended, float distance, bool isMesh) {
    // NaN has no place in an ordering, and sorting by it would be undefined.
    if (std::isnan(distance)) distance = 0;
    const size_t index = isMesh ? m_meshes.size() : m_batches.size();
    // Blended distances are negated, so that 10 ranks as -10 and comes before 3 at -3. The
    // sequence number keeps ties in the order they were added, which the sort alone does not
    // promise.
    m_entries.push_back({order, blended, blended ? -distance : distance, static_cast<uint32_t>(m_entries.size()),
                         static_cast<uint32_t>(index), isMesh});
}

void DrawQueue::Add(const BatchDraw& draw, DrawOrder order, float distance) {
    if (!draw.batch || draw.count == 0) return;
    Enter(order, true, distance, false);
    m_batches.push_back(draw);
}

void DrawQueue::AddMesh(const Mesh& mesh, uint32_t part, const Material& material, const Mat4& transform,
                        std::span<const Mat4> bones, const Placement& placement) {
    // An opaque material that is partly faded has to blend too, and then sorts farthest first.
    const bool blended = material.GetShader().GetPass() != Shader::Pass::Opaque || placement.opacity < 1;
    const auto firstBoneRow = static_cast<uint32_t>(m_boneRows.size());
    // Stores the upper three rows of each bone, as the fourth of an affine matrix is 0, 0, 0, 1.
    // All patches added by this call share these rows.
    for (const Mat4& bone : bones)
        for (int row = 0; row < 3; ++row)
            m_boneRows.emplace_back(bone[0][row], bone[1][row], bone[2][row], bone[3][row]);

    const size_t firstDraw = m_meshes.size();
    for (const Mesh::Patch& patch : mesh.Patches()) {
        if (patch.material != part) continue;
        float distance = placement.distance;
        // With bones, the patch's own bounds do not tell where it ends up, so it is neither culled
        // nor given a distance of its own.
        if (bones.empty()) {
            const Bounds bounds = Transformed(patch.bounds, transform);
            if (!Sees(bounds)) continue;
            // The ground comes after what stands on it, and so is shaded only where it shows.
            if (!blended) distance = DistanceTo(bounds.Center()) + glm::length(mesh.GetBounds().Extent());
        }
        if (m_meshes.size() > firstDraw) {
            // Patches out of sight between two in sight are drawn with them when there are fewer of those triangles
            // than of the ones in sight: a triangle outside the view costs far less than a draw call.
            MeshDraw& last = m_meshes.back();
            const uint32_t end = last.first + last.count;
            // With 300 indices from 0 and a patch of 100 at 600, the gap of 300 is within 400, so
            // one draw of 700 results. It keeps the distance of its first patch. The first test
            // also stops the unsigned subtraction from wrapping.
            if (end <= patch.first && patch.first - end <= last.count + patch.count) {
                last.count = patch.first + patch.count - last.first;
                continue;
            }
        }
        Enter(placement.order, blended, distance, true);
        m_meshes.push_back({&mesh, &material, patch.first, patch.count, firstBoneRow,
                            static_cast<uint32_t>(bones.size()), transform, placement.opacity, placement.scissor});
    }
}

void DrawQueue::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    const uint32_t first = m_scratch.IndexCount(), packed = Premultiplied(color).Packed();
    m_scratch.AddTriangle({a, {}, packed}, {b, {}, packed}, {c, {}, packed});
    // The group defaults to `kNoGroup`, so with the highest order too this sorts last.
    AddScratch(first, nullptr, {.order = {.order = std::numeric_limits<int>::max()}}, false);
}

// Takes everything from `first` to the end of the scratch batch, so call it before other triangles
// are added. If nothing was added, the count is 0 and `Add` drops the draw.
void DrawQueue::AddScratch(uint32_t first, const Texture* texture, const Placement& placement, bool depthTest,
                           const char* shader) {
    Add({.batch = &m_scratch,
         .first = first,
         .count = m_scratch.IndexCount() - first,
         .texture = texture,
         .shader = shader,
         .scissor = placement.scissor,
         .depthTest = depthTest},
        placement.order, placement.distance);
}

void DrawQueue::Sort() {
    std::ranges::sort(m_entries, {}, [](const Entry& e) { return std::tuple(e.order, e.blended, e.rank, e.sequence); });

    // Draws that follow one another in the same state become one. Pieces of the scratch batch that were written apart,
    // such as the shadows of units that were shown between other things, are first copied together.
    size_t kept = 0;
    // Entries are packed in place. `kept` never passes the entry being read, so nothing unread is
    // overwritten.
    for (const Entry& entry : m_entries) {
        const Entry* last = kept > 0 ? &m_entries[kept - 1] : nullptr;
        if (!last || last->isMesh || entry.isMesh || !IsAlike(m_batches[last->index], m_batches[entry.index])) {
            m_entries[kept++] = entry;
            continue;
        }
        BatchDraw &joined = m_batches[last->index], &next = m_batches[entry.index];
        if (joined.first + joined.count != next.first) {
            if (joined.batch != &m_scratch) {
                m_entries[kept++] = entry;
                continue;
            }
            // Take runs at 0 and 12, six long, in a scratch batch of 24. The first is copied to 24
            // and the second to 30, giving one run of 12 from 24. A third piece is then only
            // copied to 36, as the joined run already ends the batch. Runs of other entries stay
            // valid because copies are only appended.
            if (joined.first + joined.count != m_scratch.IndexCount())
                joined.first = m_scratch.RepeatIndices(joined.first, joined.count);
            m_scratch.RepeatIndices(next.first, next.count);
        }
        joined.count += next.count;
    }
    m_entries.resize(kept);
}

}  // namespace engine
