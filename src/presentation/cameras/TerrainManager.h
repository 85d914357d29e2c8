#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class CapsuleCollider;
class Material;
class Shader;
}  // namespace engine

/// Stands in every battle map. It makes scenery see-through while that hides the hero, and loads the battle's own
/// scenes when they are missing. Disable it before its first frame to show a map alone.
class TerrainManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Makes what stands in the line of sight see-through. All return together, once nothing does.
    void TestTransparent(const engine::Vec3& vStart, const engine::Vec3& vEnd, float fRadius);
    void StartTransparent(const engine::Node* transTree);
    /// Restores all.
    void InitTransparent();
    bool IsTransparented(const engine::Node* transTree) const;

private:
    /// A material that is see-through now, and the shader to give back.
    struct stMeshRender {
        std::shared_ptr<engine::Material> mat;
        const engine::Shader* shader;
    };
    struct TransparentInfo {
        bool Blocks(const engine::Vec3& vStart, const engine::Vec3& vEnd, float fRadius) const;

        engine::Handle<engine::Node> m_Trans;
        engine::Handle<engine::CapsuleCollider> m_capsuleCol;
        bool m_bTransparent = false;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    static engine::Routine CompleteScene();
    void StartTransparent(TransparentInfo& info);

    std::vector<engine::Handle<engine::Node>> m_TransTransparentObjectParent;
    std::vector<TransparentInfo> m_listTransparentObjectInfo;
    std::vector<stMeshRender> m_listShader;
};
