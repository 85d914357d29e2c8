/*
 * Collects the children of the listed parents when created and tests them against a line of sight
 * on request. What blocks the line gets the see-through shader, while m_listShader remembers each
 * changed material with its former shader. As soon as a test finds nothing in the way, that list
 * is played back and emptied. Apart from this, a routine started on the first frame adds the
 * battle scenes that are not loaded yet.
 */
#include "presentation/cameras/TerrainManager.h"

#include <algorithm>

#include "engine/collision/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/math/VelmorMath.h"

using engine::Node;
using engine::Shader;
using engine::Vec3;

QUORVI_COMPONENT(TerrainManager);

void TerrainManager::Describe(engine::Fields& fields) {
    fields.Add("m_TransTransparentObjectParent", m_TransTransparentObjectParent);
}

void TerrainManager::OnCreated() {
    for (const Node* parent : m_TransTransparentObjectParent) {
        if (!parent) continue;
        for (Node* child : parent->Children())
            m_listTransparentObjectInfo.push_back({child, child->Get<engine::CapsuleCollider>()});
    }
}

void TerrainManager::OnFirstFrame() { StartRoutine(CompleteScene()); }

engine::Routine TerrainManager::CompleteScene() {
    engine::Scenes& scenes = engine::TheWorld().GetScenes();
    // The loading scene may have asked for them already.
    co_await engine::Until([&scenes] { return !scenes.IsLoading(); });
    // Asked only after the wait, so a scene that was still loading counts as loaded and is not
    // added twice.
    for (const char* name : {"04_UI_InGame", "03_InGame"})
        if (!scenes.IsLoaded(name)) scenes.Load(name, engine::SceneMode::Add);
}

bool TerrainManager::TransparentInfo::Blocks(const Vec3& vStart, const Vec3& vEnd, float fRadius) const {
    // Without a capsule an object never blocks the line, but StartTransparent can still be asked
    // for it by node.
    if (!m_capsuleCol) return false;
    const float scale = m_Trans->LocalScale().x;
    const float radius = m_capsuleCol->Radius() * scale, height = m_capsuleCol->Height() * scale;
    const Vec3 foot = m_Trans->Position() + engine::kUp * radius;
    // The capsule is reduced to the segment between the centres of its round ends. With radius
    // 0.5, height 3 and scale 2 it runs from 1 to 5 above the node's position. A capsule no taller
    // than its diameter shrinks to a single point.
    const Vec3 top = foot + engine::kUp * std::max(0.0f, height - 2 * radius);
    return VelmorMath::GetDistanceSegment(vStart, vEnd, foot, top) <= m_capsuleCol->Radius() + fRadius;
}

void TerrainManager::TestTransparent(const Vec3& vStart, const Vec3& vEnd, float fRadius) {
    bool blocked = false;
    for (TransparentInfo& info : m_listTransparentObjectInfo) {
        if (!info.Blocks(vStart, vEnd, fRadius)) continue;
        StartTransparent(info);
        blocked = true;
    }
    // An object that no longer blocks stays see-through while another one does, because restoring
    // is all or nothing.
    if (!blocked) InitTransparent();
}

void TerrainManager::StartTransparent(const Node* transTree) {
    for (TransparentInfo& info : m_listTransparentObjectInfo)
        if (transTree && info.m_Trans == transTree) StartTransparent(info);
}

void TerrainManager::StartTransparent(TransparentInfo& info) {
    constexpr float kAlpha = 0.2f;
    // A second pass would record the see-through shader as the one to give back, and the object
    // could never be restored.
    if (std::exchange(info.m_bTransparent, true)) return;
    // A tree gets a material of its own only now, since most never stand in the way.
    info.m_Trans->VisitBelow<engine::MeshRenderer>([this](engine::MeshRenderer& renderer) {
        for (const auto& material : renderer.GetMaterials()) {
            const Shader& shader = material->GetShader();
            m_listShader.push_back({material, &shader});
            const engine::Color color = shader.Name() == Shader::kScenery ? engine::kWhite : material->GetColor();
            material->SetShader(Shader::Find(Shader::kSeeThroughScenery));
            material->SetColor("_Color", color.WithAlpha(kAlpha));
        }
    });
}

void TerrainManager::InitTransparent() {
    for (const auto& [material, shader] : m_listShader) {
        material->SetColor("_Color", material->GetColor().WithAlpha(1));
        material->SetShader(shader);
    }
    m_listShader.clear();
    // Clearing the marks together with the list lets the next test change the same objects again.
    for (TransparentInfo& info : m_listTransparentObjectInfo) info.m_bTransparent = false;
}

bool TerrainManager::IsTransparented(const Node* transTree) const {
    return std::ranges::any_of(m_listTransparentObjectInfo, [transTree](const TransparentInfo& info) {
        return info.m_bTransparent && info.m_Trans == transTree;
    });
}
