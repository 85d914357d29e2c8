#pragma once

#include "battle/units/Unit.h"

class Hit;
class Skill;

/// Flies a pooled effect level towards a unit, and strikes with the launching skill as that then is.
class Projectile : public engine::Component {
public:
    /// The skill and the resolver are the owner's.
    void Init(Skill& skill, Unit& unitOwner, Unit* unitTarget, Hit& hit);
    void StartPos(const engine::Vec3& vStart);
    void SetPause(bool bPause) { m_bPause = bPause; }

    /// False once it has hit or lost its target.
    bool IsActive() const { return m_bActive; }
    /// None once its effect is back in the pool.
    Unit* GetOwner() const { return m_unitOwner; }
    const engine::Vec3& GetPosition() const { return m_vCurPosition; }
    const engine::Vec3& GetDirection() const { return m_vMoveDirection; }

private:
    void OnFrame() override;
    void OnDisabled() override;
    void Hit_Attack();

public:
    /// One level step towards the target's ground point; false on arrival.
    bool Move_Base(const engine::Vec3& vTargetPosition);
    /// One step of an arced flight: the same ground track as a level one, lifted by an arc that peaks halfway from the
    /// launch point and turning smoothly into its climb and fall. False on arrival.
    bool Move_Curve(const engine::Vec3& vTargetPosition);

private:
    engine::Handle<Unit> m_unitOwner, m_unitTarget;
    Skill* m_skill = nullptr;
    Hit* m_getHit = nullptr;
    engine::Vec3 m_vStartPosition{}, m_vCurPosition{}, m_vMoveDirection = engine::kForward;
    float m_fSpeed = 5;
    bool m_bActive = false, m_bPause = false;
};
