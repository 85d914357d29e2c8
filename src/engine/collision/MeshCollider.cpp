/*
 * Flattens a model's node hierarchy into one list of triangles in model space and answers ray
 * casts from a tree built over that list. Setting the fields gathers the triangles anew and
 * replaces the tree; a cast only reads it.
 */
#include "engine/collision/MeshCollider.h"

#include "engine/render/Model.h"

namespace engine {

QUORVI_COMPONENT(MeshCollider);

std::vector<Triangle> TrianglesOf(const Model& model, std::string_view part) {
    struct Placed {
        Mat4 matrix{1};
        bool wanted = false;
    };
    std::vector<Placed> placed;
    std::vector<Triangle> triangles;
    for (const ModelNode& node : model.nodes) {
        // Parents must come before their children in `nodes`, since a parent is looked up among
        // those already placed. It is copied because the emplace_back below may move the vector's
        // contents.
        const Placed parent = node.parent < 0 ? Placed{Mat4(1), part.empty()} : placed[node.parent];
        const Placed& here = placed.emplace_back(Placed{
            parent.matrix * ComposePose(node.position, node.rotation, node.scale), parent.wanted || node.name == part});
        // A node that is not wanted has still been placed, as its children need its matrix.
        if (!here.wanted || !node.mesh) continue;

        const auto corner = [&](size_t i) {
            return Vec3(here.matrix * Vec4(node.mesh->Vertices()[node.mesh->Indices()[i]].position, 1));
        };
        for (size_t i = 0; i + 2 < node.mesh->Indices().size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return triangles;
}

void MeshCollider::SetTriangles(std::vector<Triangle> triangles) { m_tree = TriangleTree(std::move(triangles)); }

void MeshCollider::Describe(Fields& fields) {
    fields.Add("model", m_model);
    fields.Add("part", m_part);
}

void MeshCollider::OnFieldsSet() {
    // Without a model the tree stays as it is, so triangles given through SetTriangles survive.
    if (!m_model) return;
    auto triangles = TrianglesOf(*m_model, m_part);
    if (triangles.empty()) throw DataError("the model " + m_model->name + " has no triangles under \"" + m_part + "\"");
    SetTriangles(std::move(triangles));
}

std::optional<float> MeshCollider::IntersectLocal(const Ray& ray, float length) const {
    return m_tree.Intersect(ray, length);
}

}  // namespace engine
