/*
 * Reads mesh references from fields and puts meshes on the draw queue. Both renderers first turn
 * away a missing or unseen mesh, then share ShowParts, which queues a draw for each part that has
 * a material. The plain renderer hands over no bones, while the skinned one works out a matrix for
 * each bind pose from where its bones stand at that moment.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/Model.h"

namespace engine {

QUORVI_COMPONENT(MeshRenderer);
QUORVI_COMPONENT(SkinnedMeshRenderer);

void FieldCodec<Asset<Mesh>>::Read(Asset<Mesh>& field, const Value& value, Node*) {
    // "Robot:Arm" splits into Robot and Arm, and the node's name must then be Arm. A plain "Robot"
    // takes the first node that has a mesh.
    const std::vector<std::string> names = Split(value.AsText(), ':');
    Value modelName(names[0]);
    modelName.SetOrigin(value.GetOrigin());
    Asset<Model> model;
    ReadField(model, modelName);

    const auto found = std::ranges::find_if(model->nodes, [&names](const ModelNode& node) {
        return node.mesh && (names.size() == 1 || node.name == names[1]);
    });
    // The next line dereferences found, so it relies on Refuse not returning.
    if (found == model->nodes.end()) value.Refuse("a model's node that has a mesh");
    field = found->mesh;
}

void MeshRendererBase::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", m_mesh);
}

void MeshRendererBase::ShowParts(DrawQueue& queue, const Mat4& transform, std::span<const Mat4> bones,
                                 const Placement& placement) {
    const auto& materials = SharedMaterials();
    if (materials.empty() || m_mesh->Patches().empty()) return;
    // The last patch has to hold the highest material number. With 2 there and two materials,
    // parts 0, 1 and 2 get materials 0, 1 and 1.
    for (uint32_t part = 0; part <= m_mesh->Patches().back().material; ++part) {
        if (const Material* material = materials[std::min<size_t>(part, materials.size() - 1)].get())
            queue.AddMesh(*m_mesh, part, *material, transform, bones, placement);
    }
}

void MeshRenderer::Show(DrawQueue& queue, const Placement& placement) {
    const Mat4& transform = GetNode().WorldMatrix();
    if (m_mesh && queue.Sees(Transformed(m_mesh->GetBounds(), transform))) ShowParts(queue, transform, {}, placement);
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRendererBase::Describe(fields);
    fields.Add("bones", m_bones);
    fields.Add("rootBone", m_rootBone);
    fields.Add("localBounds", m_localBounds);
}

void SkinnedMeshRenderer::Show(DrawQueue& queue, const Placement& placement) {
    const Mat4& root = (m_rootBone ? *m_rootBone : GetNode()).WorldMatrix();
    if (!m_mesh || !queue.Sees(Transformed(m_localBounds, root))) return;

    const std::vector<Mat4>& bindPoses = m_mesh->BindPoses();
    std::array<Mat4, Mesh::kMostBones> bones;
    for (size_t i = 0; i < bindPoses.size(); ++i) {
        const Node* bone = i < m_bones.size() ? m_bones[i].Get() : nullptr;
        // The bind pose takes a vertex from the mesh's space into the bone's, and the bone's
        // matrix takes it on into the world.
        bones[i] = bone ? bone->WorldMatrix() * bindPoses[i] : GetNode().WorldMatrix();
    }
    ShowParts(queue, GetNode().WorldMatrix(), std::span(bones).first(bindPoses.size()), placement);
}

}  // namespace engine
