#pragma once

#include <vector>

#include "battle/hits/Hit.h"
#include "battle/skills/Projectile.h"

class AniEvent_AttackHit;

/// One unit's projectiles, from their launch until their effects are back in the pool.
class ProjectilManager {
public:
    explicit ProjectilManager(Unit& owner) : m_OwnerUnit(owner), m_getHit(owner) {}

    /// Launches the event's effect from the event's bone. Nothing happens when the pool has no such effect.
    void AddProjectile(Skill& skill, Unit* unitTarget, const AniEvent_AttackHit& eventInfo);
    /// Returns those that have finished.
    void OnUpdate();
    /// Returns all, flying or not.
    void ForceDelProjectile();
    void SetPause(bool bPause);
    /// Puts every projectile's effect, with all below it, on that layer.
    void ChangeLayer(engine::Layer layer);

private:
    engine::Vec3 LaunchPoint(const AniEvent_AttackHit& eventInfo) const;
    /// False when the pool has taken the effect back by itself, and perhaps handed it to somebody else.
    bool Owns(const Projectile* projectile) const { return projectile && projectile->GetOwner() == &m_OwnerUnit; }
    void ReturnToPool(Projectile* projectile) const;

    Unit& m_OwnerUnit;
    HitNormal m_getHit;
    std::vector<engine::Handle<Projectile>> m_listProjectil;
};
