/*
 * Launches pooled effects as one unit's projectiles, watches them on each update and gives their
 * effects back to the pool. AddProjectile fills the list, OnUpdate takes out those that have
 * stopped, and ForceDelProjectile empties it. The pool may reclaim an effect while it is still
 * listed, so later uses of an entry ask Owns first.
 */
#include "battle/skills/ProjectilManager.h"

#include "engine/animation/Animator.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/effects/EffectMemPoolManager.h"
#include "presentation/models/ModelControl.h"

void ProjectilManager::AddProjectile(Skill& skill, Unit* unitTarget, const AniEvent_AttackHit& eventInfo) {
    if (eventInfo.m_strEffectName.empty()) return;
    engine::Node* effect = EffectMemPoolManager::Instance()->AddResource(eventInfo.m_strEffectName);
    if (!effect) return;
    // A recycled effect may still carry the component from an earlier flight, so Init has to set
    // it up afresh before it is listed.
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
    // Without a bone name, a model or a matching bone, the offset is taken from the unit's own
    // node and turns with it.
    const engine::Node& anchor = bone ? *bone : m_OwnerUnit.GetNode();
    return anchor.Position() + anchor.Rotation() * eventInfo.GetOffsetPos();
}

void ProjectilManager::OnUpdate() {
    // Newest first, as they are all taken back.
    for (auto it = m_listProjectil.rbegin(); it != m_listProjectil.rend();) {
        Projectile* projectile = *it;
        if (Owns(projectile) && projectile->IsActive()) {
            ++it;
            continue;
        }
        ReturnToPool(projectile);
        // With A, B, C listed and B finished, next(it).base() points at B itself, and the new
        // reverse iterator reads A. C, already looked at, is not visited twice.
        it = std::make_reverse_iterator(m_listProjectil.erase(std::next(it).base()));
    }
}

void ProjectilManager::ForceDelProjectile() {
    while (!m_listProjectil.empty()) {
        ReturnToPool(m_listProjectil.back());
        m_listProjectil.pop_back();
    }
}

void ProjectilManager::ReturnToPool(Projectile* projectile) const {
    // With no pool left there is nothing to return to, and the callers just forget the entry.
    EffectMemPoolManager* pool = EffectMemPoolManager::Existing();
    if (pool && Owns(projectile)) pool->SubResource(&projectile->GetNode());
}

void ProjectilManager::SetPause(bool bPause) {
    for (Projectile* projectile : m_listProjectil)
        if (Owns(projectile)) projectile->SetPause(bPause);
}

void ProjectilManager::ChangeLayer(engine::Layer layer) {
    for (Projectile* projectile : m_listProjectil)
        if (Owns(projectile)) projectile->GetNode().SetLayerOfTree(layer);
}
