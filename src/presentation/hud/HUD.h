#pragma once

#include "engine/core/Enum.h"
#include "presentation/PresentedUnit.h"

namespace engine {
class Camera;
}  // namespace engine

QUORVI_ENUM(HUD_TYPE, HUD_NONE, HUD_TEXT, HUD_DAMAGE, HUD_NAME, HUD_GAGE, HUD_ONESELF_GAGE, HUD_GAGE2, HUD_GOLD,
            HUD_Critical);

/// A piece of UI that floats over a unit. Its manager steps it, and keeps it for reuse once it is no longer alive.
class HUD : public engine::Component {
public:
    virtual HUD_TYPE GetHUDType() const { return HUD_NONE; }
    void Init(const engine::Camera* gameCamera, const engine::Camera* uiCamera);
    /// Brings it to life over a point of the world.
    void SetInfo(PresentedUnit* unit, const engine::Vec3& vStartPos, bool bFollow);
    virtual void OnUpdate();
    virtual void OnLanguageChangeMode() {}
    /// Shows or hides it. Either way it then belongs to no unit.
    void SetActive(bool bActive);

    PresentedUnit* GetUnit() const { return m_Unit; }
    /// Whether it is alive, shown or not.
    bool IsActive() const { return m_bActive; }
    bool IsFollow() const { return m_bFollow; }
    void SetWaitTime(float fWaitTime) { m_fWaitTime = fWaitTime; }
    float GetWaitTime() const { return m_fWaitTime; }

    /// Where it stands, and whether it shows; in its manager's space.
    const engine::Vec3& GetPlace() const { return m_vPlace; }
    bool IsSeen() const { return m_bSeen; }
    /// Where a point of the world is seen, in its manager's space; the origin without both cameras.
    engine::Vec3 Project(const engine::Vec3& vWorldPos) const;
    /// How far in front of the battle camera a point of the world lies; 0 without it.
    float Distance(const engine::Vec3& vWorldPos) const;

protected:
    /// Moves it there, in its manager's space.
    void Place(const engine::Vec3& vLocal);
    void Show(bool bSeen);
    /// Moves it to the whole UI unit that lies over the point, and answers that local position.
    engine::Vec3 CalcFollowPosition(const engine::Vec3& vTargetPos);
    /// Hides a follower while its unit's head is out of view.
    void UpdateFollowVisible();
    engine::Vec3 GetFollowUnitPosition() const { return m_Unit->GetPosition() + engine::kUp * m_Unit->GetColHeight(); }
    /// True once the wait is over.
    bool UpdateWaitTime();
    bool IsUnitShown() const { return m_Unit && m_Unit->GetNode().IsActive(); }

    engine::Handle<PresentedUnit> m_Unit;
    engine::Vec3 m_vStartPosition;
    bool m_bFollow = false, m_bActive = false;

private:
    engine::Handle<const engine::Camera> m_GameCamera, m_UICamera;
    float m_fWaitTime = 0;
    engine::Vec3 m_vPlace;
    bool m_bSeen = false;
};
