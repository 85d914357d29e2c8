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
    GetNode().SetActive(bActive);
    m_Unit = nullptr;
}

Vec3 HUD::CalcFollowPosition(const Vec3& vTargetPos) {
    Vec3 local;
    if (m_GameCamera && m_UICamera) {
        GetNode().SetPosition(GlobalFuntion::CalcFollowPosition(m_GameCamera, m_UICamera, vTargetPos));
        // The hero stands on a whole unit, where rounding errors would make what is over him tremble.
        constexpr float kSlack = 0.05f;
        local = {std::floor(GetNode().LocalPosition().x + kSlack), std::floor(GetNode().LocalPosition().y + kSlack), 0};
    }
    GetNode().SetLocalPosition(local);
    return local;
}

void HUD::UpdateFollowVisible() {
    if (!m_bFollow || !m_GameCamera || !m_UICamera || !m_Unit) return;
    const Vec3 seen = m_GameCamera->WorldToViewport(GetFollowUnitPosition());
    GetNode().SetActive(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 &&
                        (m_GameCamera->m_orthographic || seen.z > 0));
}

bool HUD::UpdateWaitTime() {
    m_fWaitTime = std::max(0.0f, m_fWaitTime - engine::DeltaTime());
    return m_fWaitTime == 0;
}
