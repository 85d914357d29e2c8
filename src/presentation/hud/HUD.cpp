/*
 * Ties a UI node to a point or a unit of the world, seen through the game camera and placed
 * through the UI camera. Init has to come before SetInfo, which places the element, marks it alive
 * and runs the first update. Being alive and being shown are separate: a follower out of view is
 * hidden but lives on, while a dead or hidden unit ends it.
 */
#include "presentation/hud/HUD.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/helpers/GlobalFuntion.h"

using engine::Vec3;

void HUD::Init(const engine::Camera* gameCamera, const engine::Camera* uiCamera) {
    m_GameCamera = gameCamera;
    m_UICamera = uiCamera;
}

void HUD::SetInfo(PresentedUnit* unit, const Vec3& vStartPos, bool bFollow) {
    m_Unit = unit;
    m_vStartPosition = CalcFollowPosition(vStartPos);
    m_bActive = true;
    m_bFollow = bFollow;
    // Comes last, because the update is virtual, reads the fields set above and may already end
    // the element.
    OnUpdate();
}

void HUD::OnUpdate() {
    UpdateFollowVisible();
    if (!IsUnitShown() || m_Unit->IsDead()) {
        m_bActive = false;
    } else if (m_bFollow) {
        CalcFollowPosition(GetFollowUnitPosition());
    }
}

void HUD::SetActive(bool bActive) {
    Show(bActive);
    // This drops the unit, so it has to be called before SetInfo and not after.
    m_Unit = nullptr;
}

Vec3 HUD::Project(const Vec3& vWorldPos) const {
    if (!m_GameCamera || !m_UICamera || !GetNode().Parent()) return {};
    const Vec3 local =
        GetNode().Parent()->ToLocal(GlobalFuntion::CalcFollowPosition(m_GameCamera, m_UICamera, vWorldPos));
    return {local.x, local.y, 0};
}

float HUD::Distance(const Vec3& vWorldPos) const {
    return m_GameCamera ? m_GameCamera->WorldToViewport(vWorldPos).z : 0;
}

void HUD::Place(const Vec3& vLocal) {
    m_vPlace = vLocal;
    GetNode().SetLocalPosition(vLocal);
}

void HUD::Show(bool bSeen) {
    m_bSeen = bSeen;
    GetNode().SetActive(bSeen);
}

Vec3 HUD::CalcFollowPosition(const Vec3& vTargetPos) {
    Vec3 local;
    if (m_GameCamera && m_UICamera) {
        GetNode().SetPosition(GlobalFuntion::CalcFollowPosition(m_GameCamera, m_UICamera, vTargetPos));
        // Whole units, rounded down: 10.7 becomes 10 and -3.2 becomes -4.
        local = {std::floor(GetNode().LocalPosition().x), std::floor(GetNode().LocalPosition().y), 0};
    }
    Place(local);
    return local;
}

void HUD::UpdateFollowVisible() {
    if (!m_bFollow || !m_GameCamera || !m_UICamera || !m_Unit) return;
    const Vec3 seen = m_GameCamera->WorldToViewport(GetFollowUnitPosition());
    // With a perspective camera, a point behind it can also fall between 0 and 1, hence the depth
    // test.
    Show(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && (m_GameCamera->m_orthographic || seen.z > 0));
}

bool HUD::UpdateWaitTime() {
    // Stopping at exactly 0 is what makes the comparison below reliable.
    m_fWaitTime = std::max(0.0f, m_fWaitTime - engine::DeltaTime());
    return m_fWaitTime == 0;
}
