#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"

namespace engine {

/// The key frames of one node's position, rotation or scale, in engine space.
struct ModelTrack {
    enum class Target { Position, Rotation, Scale };

    std::string node;
    Target target = Target::Position;
    /// Values hold until the next key; otherwise they are joined by straight lines.
    bool stepped = false;
    /// Seconds, rising, at least one.
    std::vector<float> times;
    /// One for each time: (x, y, z, 0), or a quaternion's (x, y, z, w).
    std::vector<Vec4> values;
};

struct ModelClip {
    std::string name;
    /// The time of its last key.
    float duration = 0;
    std::vector<ModelTrack> tracks;
    /// What the file's `extras` hold for it; null when nothing.
    Value extras;
};

struct ModelNode {
    std::string name;
    /// An earlier node, or -1.
    int parent = -1;
    Vec3 position, scale{1};
    Quat rotation = kNoRotation;
    Asset<Mesh> mesh;
    std::vector<Asset<Material>> materials;
    /// The nodes that a skinned mesh follows.
    std::vector<int> bones;
    Value extras;
};

/// A binary glTF file, mirrored along x into engine space. `model: Name` in a template makes its nodes the children of
/// that node, with their renderers.
///
/// A material is the ".material" resource of its name when there is one. Otherwise it has the model shader, or the
/// transparent one when it blends, or the one that its `extras.shader` names; an emissive or unlit one glows, and so
/// does a vertex by its `_GLOW`.
struct Model {
    static constexpr std::string_view kExtension = ".glb";
    static Asset<Model> Load(ResourceFile file);
    /// Needs no world, and so looks up no ".material". Throws a `DataError` for a damaged file.
    static Model Decode(std::string name, std::string_view bytes);

    /// None when there is no such clip.
    const ModelClip* FindClip(std::string_view clipName) const;
    /// Makes the nodes under `root`, which gets a `ModelRoot`.
    static void Build(const Asset<Model>& model, Node& root);

    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<ModelClip> clips;
};

/// Marks the node that a model was built under, and keeps its clips at hand.
class ModelRoot : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("model", m_model); }

    Asset<Model> m_model;
};

}  // namespace engine
