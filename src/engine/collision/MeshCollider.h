#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/collision/Collider.h"
#include "engine/collision/TriangleTree.h"

namespace engine {

struct Model;

/// The triangles of the model's node of that name and of all below it, in the model's space. An empty name means all.
std::vector<Triangle> TrianglesOf(const Model& model, std::string_view part = {});

/// The triangles of a model, such as a map's ground. Fields: `model`, and `part` to take only that node of it.
class MeshCollider : public Collider {
public:
    void SetTriangles(std::vector<Triangle> triangles);

    void Describe(Fields& fields) override;

private:
    void OnFieldsSet() override;
    std::optional<float> IntersectLocal(const Ray& ray, float length) const override;

    std::shared_ptr<Model> m_model;
    std::string m_part;
    TriangleTree m_tree;
};

}  // namespace engine
