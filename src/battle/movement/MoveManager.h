#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Layer.h"
#include "foundation/math/Fader.h"

namespace engine {
class CapsuleCollider;
class NavigationAgent;
class SphereCollider;
}  // namespace engine

class Unit;

/// Places a unit frame by frame: walks it, throws it back, turns it and keeps it on the ground.
/// This base ignores orders to walk; `GameMoveManager` carries them out.
class MoveManager {
public:
    MoveManager();
    virtual ~MoveManager();

    /// The capsule gives the unit's size if there is one, else the sphere.
    void Init(Unit* owner, engine::CapsuleCollider* capsule, engine::SphereCollider* sphere);
    void ResetColScale();
    /// Puts the unit there at once, and ends a knock-back's slide.
    virtual void InitMove(const engine::Vec3& position, const engine::Vec3& direction);
    virtual void SetNavMesh() {}
    void EnabelNav(bool enabled);

    /// A speed of 0 means the unit's own.
    virtual void Move(const engine::Vec3& /*target*/, float /*fSpeed*/) {}
    virtual void Move(Unit* /*unitTarget*/) {}
    /// Turns towards the unit over the next frames.
    virtual void Rotation(Unit* /*unitTarget*/) {}
    /// Throws the unit back; with `bRotate` it faces where the blow came from.
    void HitMove(const engine::Vec3& moveBackDir, float fDistance, bool bRotate, float fTime);
    void SetForceRotate(const engine::Vec3& dir);
    void SetForceMove(const engine::Vec3& pos);
    /// Whether the ground lies on the line from start to end, and where it was met first.
    bool ColGroundTest(const engine::Vec3& start, const engine::Vec3& end, engine::Vec3& hit) const;
    void ForceMoveStop();

    void OnUpdate();

    bool IsMoving() const { return m_bMove; }
    bool IsHitMove() const { return m_bHitMove; }
    float GetColRadius() const { return m_fColliderRadius; }
    float GetColHeight() const { return m_fColliderHeight; }

protected:
    virtual void UpdateMoveSpeed();
    /// Heads for the point, unless the unit stands on it.
    void FaceTowards(const engine::Vec3& point);

    Unit* m_OwnerUnit = nullptr;
    engine::Vec3 m_vTargetPosition{};
    engine::Handle<Unit> m_unitTarget;
    engine::Handle<engine::NavigationAgent> m_nvAgent;
    float m_fOrgColliderRadius = 0, m_fOrgColliderHeight = 0;
    float m_fMoveSpeed = 10;
    bool m_bMove = false, m_bnvMove = false;

private:
    void MoveUpdate();
    void StepKnockBack();
    void StepWalk();
    /// The next corner on the way, or the goal itself.
    engine::Vec3 NextStepTarget();
    /// False when the step ends the walk.
    bool CalMovePosition(const engine::Vec3& target);
    void UpdateTransRotate();
    void UpdateTransPosition();
    /// The ground under or over a position, or the position itself when there is none near.
    engine::Vec3 ColTest(const engine::Vec3& position) const;

    engine::Vec3 m_vPrePosition{}, m_vCurPosition{}, m_vMoveDirection = engine::kForward;
    engine::Vec3 m_vMoveValue{}, m_vHitStartPosition{};
    Fader m_faderHitMove;
    engine::Handle<engine::CapsuleCollider> m_capsuleCol;
    engine::Handle<engine::SphereCollider> m_sphereCol;
    float m_fColliderRadius = 0, m_fColliderHeight = 0;
    engine::NavigationPath m_nvPath;
    engine::LayerMask m_nGroundColLayer{"Ground Collision"};
    float m_fRotSpeed = 5;
    bool m_bHitMove = false;
};
