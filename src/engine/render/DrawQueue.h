#pragma once

#include <array>
#include <compare>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace engine {

class Camera;
class DrawQueue;
class Material;
class Mesh;

/// Where something stands in a camera's drawing, lowest first. Among equals opaque meshes come first, then the
/// farthest, then what was added first.
struct DrawOrder {
    /// What belongs to no group is drawn over all groups.
    static constexpr int kNoGroup = std::numeric_limits<int>::max();

    /// A panel's depth.
    int group = kNoGroup;
    /// A panel's widgets stand at 0, and renderers under it at 1 unless they say otherwise.
    int order = 0;

    auto operator<=>(const DrawOrder&) const =
        default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
};

/// Whatever has something to show. `RenderSystem::Add` makes it known.
class DrawSource {
public:
    /// Called for each camera in each drawn frame. It must not change the game.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    ~DrawSource() = default;
};

/// A component, such as a panel, among whose own drawing the models and particles below it take their place. Only
/// orthographic cameras look for one.
class DrawGroup {
public:
    virtual int GroupDepth() const = 0;
    /// Particles fade with it, and nothing is drawn at 0.
    virtual float GroupOpacity() const { return 1; }
    /// As `BatchDraw::scissor`.
    virtual std::optional<Rect> GroupScissor(const Camera&) const { return std::nullopt; }

protected:
    ~DrawGroup() = default;
};

/// Where a renderer's triangles go in the drawing.
struct Placement {
    DrawOrder order;
    /// Along the camera's line of sight.
    float distance = 0;
    float opacity = 1;
    std::optional<Rect> scissor;
};

/// What one camera is about to draw.
class DrawQueue {
public:
    const Camera& GetCamera() const { return *m_camera; }
    /// Whether any of a box in the world may be in the camera's view.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Vec3& point) const;

    void Add(const BatchDraw& draw, DrawOrder order, float distance = 0);
    /// `bones` take a skinned mesh into the world, in place of `transform`. Patches out of sight are left out.
    void AddMesh(const Mesh& mesh, uint32_t part, const Material& material, const Mat4& transform,
                 std::span<const Mat4> bones, const Placement& placement);
    /// A triangle in the world, over all else and for this frame only.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);

    /// A batch for triangles in the world that are made anew for each drawing. Add to it, then call `AddScratch` with
    /// the index count from before. Neighbours that look alike share a draw call.
    Batch& Scratch() { return m_scratch; }
    void AddScratch(uint32_t first, const Texture* texture, const Placement& placement, bool depthTest = true,
                    const char* shader = nullptr);

private:
    friend class MeshPainter;
    friend class Painter;

    struct MeshDraw {
        const Mesh* mesh;
        const Material* material;
        uint32_t first, count, firstBoneRow, boneCount;
        Mat4 transform;
        float opacity;
        std::optional<Rect> scissor;
    };
    struct Entry {
        DrawOrder order;
        /// Opaque meshes are nearest first, so that what they hide is never shaded.
        bool blended;
        float rank;
        uint32_t sequence, index;
        bool isMesh;
    };

    void Begin(const Camera& camera);
    void Enter(DrawOrder order, bool blended, float distance, bool isMesh);
    /// Also joins the draws that continue one another.
    void Sort();

    const Camera* m_camera = nullptr;
    std::array<Vec4, 6> m_planes;
    Vec4 m_sightPlane;
    std::vector<Entry> m_entries;
    std::vector<MeshDraw> m_meshes;
    std::vector<BatchDraw> m_batches;
    std::vector<Vec4> m_boneRows;
    Batch m_scratch;
};

}  // namespace engine
