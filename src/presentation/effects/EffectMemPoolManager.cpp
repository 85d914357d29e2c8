/*
 * Adapts the general pools to effects, with one group for each effect name. A group copies the
 * template and gives the copy its name and its group, by which the effect later finds its way
 * back. Parking a copy ends its current use and restores the template's layer. The preload calls
 * create groups and fill them ahead of need.
 */
#include "presentation/effects/EffectMemPoolManager.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataSkill.h"
#include "foundation/resources/ResourceManager.h"
#include "player/records/SkillRecords.h"

QUORVI_COMPONENT(EffectMemPoolManager);

void EffectPool::Instantiate(const engine::Node& source) {
    m_objResource = &engine::Instantiate(source);
    // A template without this component works too; its copies then get one with the default
    // settings.
    m_ParticleRes = &m_objResource->GetOrAdd<ManagedParticleRes>();
    m_layer = source.GetLayer();
}

void EffectPool::Deactive() {
    ResourcePool::Deactive();
    // The handle is empty once the instance has been destroyed, and then there is nothing left to
    // reset.
    if (!m_ParticleRes) return;
    m_ParticleRes->OnParked();
    if (m_objResource->GetLayer() != m_layer) m_objResource->SetLayerOfTree(m_layer);
}

void EffectPoolGroup::Init(int nMaxCount, bool bOverCreate, bool bNonDestroy) {
    // With a maximum of 5, a later request for 1 leaves 5 and one for 8 raises it to 8.
    PoolGroup::Init(std::max(nMaxCount, m_nCreateMaxCount), bOverCreate, bNonDestroy);
}

std::unique_ptr<ResourcePool> EffectPoolGroup::CreateResourcePool(std::string_view strResourceName) {
    const engine::Node* source = ResourceManager::Instance()->GetEffectTemplate(strResourceName);
    if (!source) {
        engine::LogWarning("ResourcePool.DoLoadFailed() - failed. name = {0}", strResourceName);
        return nullptr;
    }
    auto effect = std::make_unique<EffectPool>();
    effect->Instantiate(*source);
    // SubEffectResource looks the group up by this name, so it must be the one under which the
    // group was entered.
    effect->GetParticleRes()->SetResourceName(strResourceName);
    effect->GetParticleRes()->JoinPoolGroup(this);
    MoveMemPoolParent(*effect);
    return effect;
}

PoolGroup& EffectMemPoolManager::CreatePoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate,
                                                 bool bNonDestroy) {
    PoolGroup& group = EnterPoolGroup(std::make_unique<EffectPoolGroup>(), strResourceName, GetNode(), "POOL_Effect_");
    group.Init(nMaxCount, bOverCreate, bNonDestroy);
    return group;
}

void EffectMemPoolManager::CreateEffectPreResource(std::string_view strEffectName, int nCount, bool bOverCreate,
                                                   bool bNonDestroy) {
    // A data row may name no effect; such a request is dropped before a group is made.
    if (strEffectName.empty()) return;
    if (PoolGroup* group = RequestPoolGroup(strEffectName, nCount, bOverCreate, bNonDestroy)) {
        engine::LogInfo("이펙트 : {0}", strEffectName);
        group->CreatePreResource(strEffectName);
    }
}

void EffectMemPoolManager::CreateCommonEffectPreResource() {
    // The final true keeps these groups across loads, while the effect of a skill slot passes
    // false.
    for (const auto& [name, count, overCreate] : kCommonEffects) CreateEffectPreResource(name, count, overCreate, true);
}

void EffectMemPoolManager::CreateSlotActiveSkillEffectPreResource(const CSkillSlotInfo& skillInfo) {
    if (const auto* rune = CorvaneDataManager::Row<rtDataSkill>(skillInfo.m_nSelectRuneIndex))
        CreateEffectPreResource(rune->m_RuneEffect, 1, true, false);
}

void EffectMemPoolManager::SubEffectResource(ManagedParticleRes& res) {
    PoolGroup* group = GetPoolGroup(res.GetResourceName());
    // Also reached when the group does not take the node. Deactivate then raises OnDestroyEvent,
    // and it does nothing at all if m_bAutoDestory is off.
    if (!group || !group->PopUseResource(&res.GetNode())) res.Deactivate();
}
