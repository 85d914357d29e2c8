#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A mesh is written as the name of a model, for its first one, or as "Model:Node".
template <>
struct FieldCodec<Asset<Mesh>> {
    static void Read(Asset<Mesh>& field, const Value& value, Node* holder);
};

/// What the two renderers of meshes share. Each part of the mesh is drawn with the material in its place, or the last.
class MeshRendererBase : public Renderer {
public:
    void Describe(Fields& fields) override;

    Asset<Mesh> m_mesh;

protected:
    void ShowParts(DrawQueue& queue, const Mat4& transform, std::span<const Mat4> bones, const Placement& placement);
};

/// Draws a mesh where its node is.
class MeshRenderer : public MeshRendererBase {
private:
    void Show(DrawQueue& queue, const Placement& placement) override;
};

/// Draws a mesh that bends with its bones. A bone that is gone counts as its node.
class SkinnedMeshRenderer : public MeshRendererBase {
public:
    void Describe(Fields& fields) override;

    std::vector<Handle<Node>> m_bones;
    Handle<Node> m_rootBone;
    /// Holds the mesh in every pose, in the space of the root bone.
    Bounds m_localBounds;

private:
    void Show(DrawQueue& queue, const Placement& placement) override;
};

}  // namespace engine
