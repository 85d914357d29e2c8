#pragma once

#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace engine {

/// A component that shows something to each camera that sees its node's layer, while it is live.
class Renderer : public Component, public DrawSource {
public:
    void Describe(Fields& fields) override;

    /// Its own copies, made on first asking, which keep their identity and their source's name.
    const std::vector<Asset<Material>>& GetMaterials();
    /// The first, or another by its place; none when there is none.
    Asset<Material> GetMaterial(size_t index = 0);
    /// The materials as they are, perhaps shared with others and so not to be written to.
    const std::vector<Asset<Material>>& SharedMaterials() const { return m_materials; }
    /// A material that this renderer once gave out is its own again; any other is copied before it is given out.
    void SetMaterial(Asset<Material> material, size_t index = 0);
    void SetMaterials(std::vector<Asset<Material>> materials);

    /// See `DrawOrder::order`.
    int m_order = 1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFieldsSet() override;

    /// Adds its triangles for a camera that sees its layer.
    virtual void Show(DrawQueue& queue, const Placement& placement) = 0;

private:
    void Submit(DrawQueue& queue) final;
    bool Owns(const Asset<Material>& material) const;

    std::vector<Asset<Material>> m_materials;
    std::vector<std::weak_ptr<Material>> m_ownCopies;
};

}  // namespace engine
