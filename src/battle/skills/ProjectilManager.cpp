#include "battle/skills/ProjectilManager.h"

#include "engine/animation/Animator.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/effects/EffectMemPoolManager.h"
#include "presentation/models/ModelControl.h"

void ProjectilManager::AddProjectile(Skill& skill, Unit* unitTarget, const AniEvent_AttackHit& eventInfo) {
    if (eventInfo.m_strEffectName.empty()) return;
    engine::Node* effect = EffectMemPoolManager::Instance()->AddResource(eventInfo.m_strEffectName);
    if (!effect) return;
    Projectile& projectile = effect->GetOrAdd<Projectile>();
    projectile.Init(skill, m_OwnerUnit, unitTarget, m_getHit);
    projectile.StartPos(LaunchPoint(eventInfo));
    m_listProjectil.push_back(&projectile);
}

engine::Vec3 ProjectilManager::LaunchPoint(const AniEvent_AttackHit& eventInfo) const {
    // The bone must be in the same place whether or not the world is drawn.
    if (auto* animator = m_OwnerUnit.GetNode().Get<engine::Animator>()) animator->SettlePose();
    ModelControl* model = m_OwnerUnit.GetModelControl();
    const engine::Node* bone =
        model && !eventInfo.m_strBoneName.empty() ? model->GetUseBone(eventInfo.m_strBoneName) : nullptr;
    const engine::Node& anchor = bone ? *bone : m_OwnerUnit.GetNode();
    return anchor.Position() + anchor.Rotation() * eventInfo.GetOffsetPos();
}

void ProjectilManager::OnUpdate() {
    std::erase_if(m_listProjectil, [this](Projectile* projectile) {
        if (Owns(projectile) && projectile->IsActive()) return false;
        ReturnToPool(projectile);
        return true;
    });
}

void ProjectilManager::ForceDelProjectile() {
    for (Projectile* projectile : m_listProjectil) ReturnToPool(projectile);
    m_listProjectil.clear();
}

void ProjectilManager::ReturnToPool(Projectile* projectile) const {
    EffectMemPoolManager* pool = EffectMemPoolManager::Existing();
    if (pool && Owns(projectile)) pool->SubResource(&projectile->GetNode());
}

void ProjectilManager::SetPause(bool bPause) {
    for (Projectile* projectile : m_listProjectil)
        if (Owns(projectile)) projectile->SetPause(bPause);
}
