/*
 * Routes requests for pooled nodes to one group per resource name. A preload runs in a fixed
 * order: StartPreLoad clears each group's mark, CreatePreResource sets it for the groups it fills,
 * and EndPreLoad drops those left unmarked unless they are non-destroy. Outside that phase objects
 * can still be handed out and given back.
 */
#include "foundation/pools/MemPoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

PoolGroup* MemPool::GetPoolGroup(std::string_view strResourceName) const {
    const auto* group = m_dicPoolGroup.Find(strResourceName);
    return group ? group->get() : nullptr;
}

engine::Node* MemPool::AddResource(std::string_view strResourceName) {
    PoolGroup* group = GetPoolGroup(strResourceName);
    // A group made here is not marked, so the next EndPreLoad drops it unless that phase asks for
    // it. The result can be null when the group cannot supply an object.
    return (group ? *group : CreatePoolGroup(strResourceName, 0, true, false)).AddResource(strResourceName);
}

bool MemPool::SubResource(const engine::Node* obj) {
    // The groups are asked in turn, as the node does not tell its group. The search stops at the
    // first success, so the loop does not go on after hooks that may have changed the map.
    for (const auto& entry : m_dicPoolGroup)
        if (entry.second->PopUseResource(obj)) return true;
    return false;
}

void MemPool::StartPreLoad() {
    m_bPreLoadingReadyDone = true;
    for (const auto& entry : m_dicPoolGroup) entry.second->m_bPreLoadDone = false;
}

void MemPool::CreatePreResource(std::string_view strResourceName, int nMaxCount, bool bOverCreate, bool bNonDestroy) {
    if (PoolGroup* group = RequestPoolGroup(strResourceName, nMaxCount, bOverCreate, bNonDestroy))
        group->CreatePreResource(strResourceName);
}

void MemPool::EndPreLoad() {
    m_bPreLoadingReadyDone = false;
    // The names are copied first because removing entries while walking the map would disturb the
    // walk.
    std::vector<std::string> unwanted;
    for (const auto& [name, group] : m_dicPoolGroup)
        if (!group->m_bPreLoadDone && !group->IsNonDestroy()) unwanted.push_back(name);
    for (const std::string& name : unwanted) {
        // The group has to take down its parent node before the map lets go of it.
        GetPoolGroup(name)->Destroy();
        m_dicPoolGroup.Remove(name);
    }
    // Comes after the removals, so that what only the dropped groups used can go too.
    engine::TheWorld().GetResources().ReleaseUnused();
}

PoolGroup& MemPool::EnterPoolGroup(std::unique_ptr<PoolGroup> group, std::string_view strResourceName,
                                   engine::Node& owner, std::string_view prefix) {
    group->CreateParent(&owner, engine::Format("{0}{1}", prefix, strResourceName));
    // The map takes ownership, and the returned reference holds until the group is removed or
    // replaced.
    return *(m_dicPoolGroup[strResourceName] = std::move(group));
}

PoolGroup* MemPool::RequestPoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate,
                                     bool bNonDestroy) {
    if (!m_bPreLoadingReadyDone) {
        engine::LogError("PreLoading Not Ready!!!! Please StartPreLoad() Call");
        return nullptr;
    }
    PoolGroup* group = GetPoolGroup(strResourceName);
    if (group) {
        // Only the settings change here; CreatePreResource then fits the number of objects to the
        // new count.
        group->Init(nMaxCount, bOverCreate, bNonDestroy);
    } else {
        group = &CreatePoolGroup(strResourceName, nMaxCount, bOverCreate, bNonDestroy);
    }
    group->m_bPreLoadDone = true;
    return group;
}
