/*
 * Tints, sizes and places the editor's markers. ToolObject colours the meshes at and below its
 * node, GroupObject fits itself around the recorded positions of its group's spawns, and
 * ToolBilboard carries its sign from the main camera's view into that of the screen camera.
 */
#include "tools/map/markers/ToolObject.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/math/VelmorMath.h"

QUORVI_COMPONENT(ToolObject);
QUORVI_COMPONENT(GroupObject);
QUORVI_COMPONENT(ToolBilboard);

void ToolObject::Describe(engine::Fields& fields) { fields.Add("color", m_color); }

void ToolObject::OnCreated() {
    if (m_color) ChangeColor(*m_color);
}

void ToolObject::ChangeColor(const engine::Color& color) {
    for (auto* renderer : GetNode().GetAllBelow<engine::MeshRenderer>())
        for (const auto& material : renderer->GetMaterials()) material->SetColor("_Color", color);
}

void GroupObject::SetSelect(bool bSelect) { ChangeColor(VelmorMath::GetColor(255, bSelect ? 0 : 255, 0, 50)); }

void GroupObject::Enclose() {
    constexpr float kSizePerRadius = 3;
    const auto& spawns = m_SpawnGourp->m_listSpawn;
    engine::Vec3 centre;
    for (const auto& spawn : spawns) centre += spawn->m_vPos / static_cast<float>(spawns.size());
    // Starts at 1, so a group with one spawn or none still gets size 3. Spawns at x = 0 and x = 4
    // give centre 2, radius 2 and size 6.
    float radius = 1;
    for (const auto& spawn : spawns) radius = std::max(radius, glm::distance(centre, spawn->m_vPos));
    if (!spawns.empty()) GetNode().SetPosition(centre);
    SetSize(kSizePerRadius * radius);
}

void ToolBilboard::Describe(engine::Fields& fields) {
    fields.Add("screenCamera", m_screenCamera);
    fields.Add("offset", m_offset);
}

void ToolBilboard::OnLateFrame() {
    engine::Node& sign = GetNode();
    const engine::Vec3 pixel = engine::Camera::Main()->WorldToScreen(sign.Parent()->ToWorld(m_offset));
    const float parentScale = sign.Parent()->WorldScale().x;
    const bool seen = pixel.z > 0 && parentScale > 0;
    sign.SetPosition(m_screenCamera->ScreenToWorld({pixel.x, pixel.y, 0}));
    sign.SetRotation(engine::kNoRotation);
    // Dividing by the parent's scale cancels it: under a parent of scale 2 the local scale is
    // halved. An unseen sign gets scale 0, and then no division takes place.
    sign.SetLocalScale(engine::Vec3(seen ? engine::WidgetRoot::kWorldPerUnit / parentScale : 0));
}
