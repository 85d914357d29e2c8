/*
 * Turns decoded models into live nodes. Load decodes a file and swaps in material resources where
 * they exist. Build copies the model's node list under a root in two passes, first the nodes and
 * then their renderers, with AddSkin tying a skinned mesh to the new nodes that move it.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_RESOURCE(Model);
QUORVI_COMPONENT(ModelRoot);

namespace {

/// How much larger than at rest a skinned mesh may get while it moves.
constexpr float kRoomToMove = 2;

void ApplyModelKey(Node& node, const Value& name) {
    Asset<Model> model;
    ReadField(model, name);
    Model::Build(model, node);
}

[[maybe_unused]] const bool kRegisteredModelKey = TreeBuilder::RegisterNodeKey("model", &ApplyModelKey);

MeshRendererBase& AddSkin(const ModelNode& source, Node& node, const std::vector<Node*>& nodes) {
    auto& skin = node.Add<SkinnedMeshRenderer>();
    for (int bone : source.bones) skin.m_bones.push_back(nodes[bone]);

    // Parents come before their children, so the lowest index is the top of the skeleton.
    const size_t root = std::ranges::min_element(source.bones) - source.bones.begin();
    // The root is a place in the bone list, not a node index: for bones {5, 3, 4} it is 1. The
    // same place picks the bind pose below.
    skin.m_rootBone = skin.m_bones[root];
    const Bounds atRest = Transformed(source.mesh->GetBounds(), source.mesh->BindPoses()[root]);
    // This is the farthest that the resting mesh can lie from the root bone, whichever way it
    // turns. A centre 1 away and a diagonal of 2 give a reach of 2, and so a box 8 wide, 4 to each
    // side.
    const float reach = glm::length(atRest.Center()) + glm::length(atRest.Extent()) / 2;
    skin.m_localBounds = Bounds::Around({}, Vec3(2 * reach * kRoomToMove));
    return skin;
}

}  // namespace

Asset<Model> Model::Load(ResourceFile file) {
    auto model = std::make_shared<Model>(Decode(file.Name(), file.bytes));
    Resources& resources = TheWorld().GetResources();
    for (ModelNode& node : model->nodes) {
        for (Asset<Material>& material : node.materials) {
            const auto path = resources.FindByName(material->Name(), Material::kExtension);
            if (Asset<Material> named = path ? resources.Load<Material>(*path) : nullptr) material = named;
        }
    }
    return model;
}

const ModelClip* Model::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &ModelClip::name);
    // The pointer leads into the model's own list, so it lasts no longer than the model does.
    return found == clips.end() ? nullptr : &*found;
}

void Model::Build(const Asset<Model>& model, Node& root) {
    root.GetOrAdd<ModelRoot>().m_model = model;
    std::vector<Node*> nodes;
    for (const ModelNode& source : model->nodes) {
        nodes.push_back(&CreateNode(source.name, source.parent < 0 ? &root : nodes[source.parent]));
        nodes.back()->SetLocalPose(source.position, source.rotation, source.scale);
    }
    // A skin may follow nodes that come later in the list than its own, so all nodes must exist
    // before this pass.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& source = model->nodes[i];
        if (!source.mesh) continue;
        MeshRendererBase& renderer =
            source.bones.empty() ? nodes[i]->Add<MeshRenderer>() : AddSkin(source, *nodes[i], nodes);
        renderer.m_mesh = source.mesh;
        renderer.SetMaterials(source.materials);
    }
}

}  // namespace engine
