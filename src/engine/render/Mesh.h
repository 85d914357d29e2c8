#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuObject.h"

namespace engine {

struct MeshVertex {
    Vec3 position, normal{0, 1, 0};
    Vec2 uv;
    /// As `Color::Packed` gives it.
    uint32_t color = 0xFFFFFFFF;
    /// Places in the renderer's bone list, and their shares in 255ths.
    std::array<uint8_t, 4> bones{}, weights{255, 0, 0, 0};
    /// 0 is lit as usual; at 1 it shows its own colour whatever the light.
    float glow = 0;
};

/// Triangles in engine space, which never change. The front of a triangle is the side that (b - a) x (c - a) points to.
class Mesh {
public:
    static constexpr size_t kMostBones = 64;

    /// A run of indices that one material draws, and that is left out as a whole when it is out of sight.
    struct Patch {
        uint32_t material, first, count;
        Bounds bounds;
    };

    /// One list of indices for each material. A skinned mesh has a matrix for each bone, from the mesh's space to the
    /// bone's. Throws a `DataError` for an index or bone that is not there.
    Mesh(std::string name, std::vector<MeshVertex> vertices, const std::vector<std::vector<uint32_t>>& parts,
         std::vector<Mat4> bindPoses = {});

    const std::string& Name() const { return m_name; }
    /// Once the mesh has been drawn, these are kept only by the graphics card, and read back from it, in the order in
    /// which they were sent, for the first who asks again.
    const std::vector<MeshVertex>& Vertices() const;
    /// Three for each triangle, of all materials.
    const std::vector<uint32_t>& Indices() const;
    /// What it keeps in memory of its vertices and indices, beside the graphics card's copy.
    size_t HeldBytes() const;
    const std::vector<Patch>& Patches() const { return m_patches; }
    const std::vector<Mat4>& BindPoses() const { return m_bindPoses; }
    const Bounds& GetBounds() const { return m_bounds; }
    /// Whether every vertex follows one bone only.
    bool IsRigid() const { return m_rigid; }
    /// Whether every vertex follows the first bone of the list only, as a mesh without bones does.
    bool FollowsFirstBone() const { return m_firstBone; }

    /// For the renderer.
    void Bind() const;

private:
    /// Reads back what was let go after sending.
    void Recall() const;
    void AddPatches(uint32_t material, std::span<std::array<uint32_t, 3>> triangles);

    std::string m_name;
    mutable std::vector<MeshVertex> m_vertices;
    mutable std::vector<uint32_t> m_indices;
    /// What the graphics card holds, when this holds none of it.
    mutable size_t m_sentVertices = 0, m_sentIndices = 0;
    /// Which of the parts that a mesh may share by all its vertices the graphics card holds for each vertex; the
    /// others it holds once, after the vertices.
    mutable uint8_t m_partsOfEach = 0;
    std::vector<Patch> m_patches;
    std::vector<Mat4> m_bindPoses;
    Bounds m_bounds;
    bool m_rigid = true, m_firstBone = true;
    GpuObject m_layout{GpuObject::Kind::VertexArray};
    GpuObject m_vertexBuffer{GpuObject::Kind::Buffer}, m_indexBuffer{GpuObject::Kind::Buffer};
};

/// The box along the axes around a box that was moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace engine
