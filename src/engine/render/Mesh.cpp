#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>

#include "engine/core/Value.h"
#include "engine/render/VertexLayout.h"

namespace engine {

namespace {

/// A part with more triangles is halved, so that a map costs only what the camera sees of it.
constexpr size_t kMostPatchTriangles = 192;

using Triangle = std::array<uint32_t, 3>;

/// The parts of a vertex after its position and normal, which many meshes give all their vertices alike: a map has no
/// picture on it, and a rigid body one bone. Such a part is sent once rather than with each vertex.
struct VertexPart {
    size_t offset, size;
};
constexpr VertexPart kUv{offsetof(MeshVertex, uv), sizeof(Vec2)}, kColor{offsetof(MeshVertex, color), 4},
    kSkin{offsetof(MeshVertex, bones), 8}, kGlow{offsetof(MeshVertex, glow), 4};
constexpr std::array kParts{kUv, kColor, kSkin, kGlow};
constexpr size_t kPositionAndNormal = offsetof(MeshVertex, uv);
static_assert(offsetof(MeshVertex, normal) == sizeof(Vec3) && offsetof(MeshVertex, weights) == kSkin.offset + 4 &&
              sizeof(MeshVertex) == kGlow.offset + kGlow.size);

/// Where each part lies in what is sent: first each vertex, with the parts that it holds for itself in that order,
/// then one whole vertex, whose parts that all share are read by every vertex.
struct SentLayout {
    size_t stride = kPositionAndNormal;
    std::array<size_t, kParts.size()> offsets{};

    SentLayout(uint8_t partsOfEach, size_t count) {
        for (size_t i = 0; i < kParts.size(); ++i) {
            if (partsOfEach & (1u << i)) {
                offsets[i] = stride;
                stride += kParts[i].size;
            }
        }
        for (size_t i = 0; i < kParts.size(); ++i)
            if (!(partsOfEach & (1u << i))) offsets[i] = stride * count + kParts[i].offset;
    }
    size_t Bytes(size_t count) const { return stride * count + sizeof(MeshVertex); }
};

/// A vertex's bytes, as the graphics card reads them.
const std::byte* BytesOf(const MeshVertex& vertex) { return reinterpret_cast<const std::byte*>(&vertex); }

const std::byte* PartOf(const MeshVertex& vertex, const VertexPart& part) { return BytesOf(vertex) + part.offset; }

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, const std::vector<std::vector<uint32_t>>& parts,
           std::vector<Mat4> bindPoses)
    : m_name(std::move(name)), m_vertices(std::move(vertices)), m_bindPoses(std::move(bindPoses)) {
    if (m_bindPoses.size() > kMostBones) throw DataError("mesh " + m_name + " has too many bones");
    if (!m_vertices.empty()) m_bounds = {m_vertices[0].position, m_vertices[0].position};
    for (const MeshVertex& vertex : m_vertices) {
        if (!std::isfinite(SquaredLength(vertex.position))) throw DataError("mesh " + m_name + " has a stray vertex");
        if (!m_bindPoses.empty() && std::ranges::max(vertex.bones) >= m_bindPoses.size())
            throw DataError("mesh " + m_name + " follows a bone that it lacks");
        m_bounds.Include(vertex.position);
        m_rigid &= vertex.weights[0] == 255;
        m_firstBone &= vertex.weights[0] == 255 && vertex.bones[0] == 0;
    }

    for (uint32_t material = 0; material < parts.size(); ++material) {
        const std::vector<uint32_t>& indices = parts[material];
        if (indices.empty()) continue;
        if (indices.size() % 3 != 0 || std::ranges::max(indices) >= m_vertices.size())
            throw DataError("mesh " + m_name + " has a broken triangle");
        std::vector<Triangle> triangles;
        for (size_t i = 0; i < indices.size(); i += 3)
            triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
        AddPatches(material, triangles);
    }
}

void Mesh::AddPatches(uint32_t material, std::span<Triangle> triangles) {
    const Vec3& start = m_vertices[triangles[0][0]].position;
    Bounds bounds{start, start};
    for (const Triangle& triangle : triangles)
        for (uint32_t index : triangle) bounds.Include(m_vertices[index].position);

    if (triangles.size() <= kMostPatchTriangles || !m_bindPoses.empty()) {
        m_patches.push_back(
            {material, static_cast<uint32_t>(m_indices.size()), static_cast<uint32_t>(3 * triangles.size()), bounds});
        for (const Triangle& triangle : triangles) m_indices.insert(m_indices.end(), triangle.begin(), triangle.end());
        return;
    }

    const int axis = bounds.Extent().x > bounds.Extent().z ? 0 : 2;
    std::ranges::stable_sort(triangles, {}, [&](const Triangle& t) { return m_vertices[t[0]].position[axis]; });
    AddPatches(material, triangles.first(triangles.size() / 2));
    AddPatches(material, triangles.subspan(triangles.size() / 2));
}

void Mesh::Bind() const {
    const bool isNew = !m_layout.Exists();
    glBindVertexArray(m_layout.Id());
    if (!isNew) return;

    // Vertices go up in the order that the patches use them, so that a patch reads one short stretch of memory.
    constexpr uint32_t kUnused = ~0u;
    std::vector<uint32_t> newIndex(m_vertices.size(), kUnused), order, indices;
    // Few vertices go unused, and lists that doubled as they grew would take up to twice the room.
    order.reserve(m_vertices.size());
    indices.reserve(m_indices.size());
    for (uint32_t index : m_indices) {
        if (newIndex[index] == kUnused) {
            newIndex[index] = static_cast<uint32_t>(order.size());
            order.push_back(index);
        }
        indices.push_back(newIndex[index]);
    }
    std::vector<uint32_t>().swap(newIndex);

    const MeshVertex shared = order.empty() ? MeshVertex{} : m_vertices[order[0]];
    m_partsOfEach = 0;
    for (size_t i = 0; i < kParts.size(); ++i) {
        const VertexPart& part = kParts[i];
        const auto differs = [&](uint32_t index) {
            return std::memcmp(PartOf(m_vertices[index], part), PartOf(shared, part), part.size) != 0;
        };
        if (std::ranges::any_of(order, differs)) m_partsOfEach |= static_cast<uint8_t>(1u << i);
    }
    const SentLayout layout(m_partsOfEach, order.size());
    std::vector<std::byte> vertices(layout.Bytes(order.size()));
    for (size_t k = 0; k < order.size(); ++k) {
        const MeshVertex& vertex = m_vertices[order[k]];
        std::byte* out = &vertices[k * layout.stride];
        std::memcpy(out, BytesOf(vertex), kPositionAndNormal);
        for (size_t i = 0; i < kParts.size(); ++i)
            if (m_partsOfEach & (1u << i))
                std::memcpy(out + layout.offsets[i], PartOf(vertex, kParts[i]), kParts[i].size);
    }
    std::memcpy(&vertices[layout.stride * order.size()], BytesOf(shared), sizeof shared);
    // The graphics card's copy is made while only the sent lists are held.
    m_sentVertices = order.size();
    std::vector<uint32_t>().swap(order);
    std::vector<MeshVertex>().swap(m_vertices);
    std::vector<uint32_t>().swap(m_indices);

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    // Few ever read a mesh after it is drawn (a collider made later, a particle that takes its shape), and they
    // can have it back from the graphics card.
    m_sentIndices = indices.size();
    using enum VertexInput::Type;
    const auto once = [&](size_t part) { return !(m_partsOfEach & (1u << part)); };
    const VertexInput inputs[] = {
        {3, Float, offsetof(MeshVertex, position)}, {3, Float, offsetof(MeshVertex, normal)},
        {2, Float, layout.offsets[0], once(0)},     {4, Share, layout.offsets[1], once(1)},
        {4, Byte, layout.offsets[2], once(2)},      {4, Share, layout.offsets[2] + 4, once(2)},
        {1, Float, layout.offsets[3], once(3)}};
    SetVertexLayout(layout.stride, inputs);
}

const std::vector<MeshVertex>& Mesh::Vertices() const {
    Recall();
    return m_vertices;
}

const std::vector<uint32_t>& Mesh::Indices() const {
    Recall();
    return m_indices;
}

size_t Mesh::HeldBytes() const {
    return std::span(m_vertices.data(), m_vertices.capacity()).size_bytes() +
           std::span(m_indices.data(), m_indices.capacity()).size_bytes();
}

void Mesh::Recall() const {
    if (m_sentVertices == 0 && m_sentIndices == 0) return;
    // The element buffer belongs to the vertex array that is bound, so both are put back as they were.
    GLint layout = 0, buffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    glBindVertexArray(m_layout.Id());
    const auto readBack = [](GLenum target, auto& into, size_t count) {
        into.resize(count);
        const size_t bytes = std::span(into).size_bytes();
        if (const void* mapped = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT)) {
            std::memcpy(static_cast<void*>(into.data()), mapped, bytes);
            glUnmapBuffer(target);
        }
    };
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    const size_t count = std::exchange(m_sentVertices, 0);
    const SentLayout sentLayout(m_partsOfEach, count);
    std::vector<std::byte> sent;
    readBack(GL_ARRAY_BUFFER, sent, sentLayout.Bytes(count));
    MeshVertex shared;
    std::memcpy(static_cast<void*>(&shared), &sent[sentLayout.stride * count], sizeof shared);
    m_vertices.assign(count, shared);
    for (size_t k = 0; k < count; ++k) {
        const std::byte* in = &sent[k * sentLayout.stride];
        auto* out = reinterpret_cast<std::byte*>(&m_vertices[k]);
        std::memcpy(out, in, kPositionAndNormal);
        for (size_t i = 0; i < kParts.size(); ++i)
            if (m_partsOfEach & (1u << i))
                std::memcpy(out + kParts[i].offset, in + sentLayout.offsets[i], kParts[i].size);
    }
    std::vector<std::byte>().swap(sent);
    readBack(GL_ELEMENT_ARRAY_BUFFER, m_indices, std::exchange(m_sentIndices, 0));
    glBindVertexArray(static_cast<GLuint>(layout));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 extent = bounds.Extent();
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * extent[axis];
    return Bounds::Around(Vec3(matrix * Vec4(bounds.Center(), 1)), size);
}

}  // namespace engine
