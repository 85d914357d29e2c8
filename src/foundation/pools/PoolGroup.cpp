/*
 * Keeps the objects of one resource in two lists, in use and free, and moves them between the two.
 * An object can be destroyed from outside while its wrapper is still listed, so wrappers are
 * checked for a living object before reuse. Free objects are parked under the group's parent node,
 * so CreateParent should run before anything is put back.
 */
#include "foundation/pools/PoolGroup.h"

#include <algorithm>

void PoolGroup::Init(int nMaxCount, bool bOverCreate, bool bNonDestroy) {
    m_nCreateMaxCount = nMaxCount;
    // A count of zero means no limit, whatever the flag says.
    m_bOverCreate = bOverCreate || nMaxCount == 0;
    m_bNonDestroy = bNonDestroy;
}

void PoolGroup::Destroy() {
    if (m_tranParent) m_tranParent->Destroy();
}

std::unique_ptr<ResourcePool> PoolGroup::GetUnuseResource() {
    // Takes the most recently returned object first and discards wrappers whose object is gone.
    while (!m_stackUnuseResource.empty()) {
        std::unique_ptr<ResourcePool> resource = std::move(m_stackUnuseResource.back());
        m_stackUnuseResource.pop_back();
        if (resource->GetObject()) return resource;
    }
    return nullptr;
}

void PoolGroup::CreateParent(engine::Node* tranParent, std::string strName) {
    m_tranParent = &engine::CreateNode(std::move(strName), tranParent);
}

engine::Node* PoolGroup::AddResource(std::string_view strResourceName) {
    std::unique_ptr<ResourcePool> resource = GetUnuseResource();
    if (!resource) {
        // Objects that went down with a scene must not keep the group full.
        std::erase_if(m_listUseResource, [](const auto& used) { return !used->GetObject(); });
        // With a maximum of 3 and three living objects in use the caller gets null. Had one of
        // them died, the clean-up above would leave two, and a new one would be made.
        if (!m_bOverCreate && GetUseCount() + GetUnuseCount() >= m_nCreateMaxCount) return nullptr;
        resource = CreateResourcePool(strResourceName);
        if (!resource) return nullptr;
    }
    // The reference is to the wrapper and not to its slot in the list, so it stays good if the
    // list moves its elements.
    ResourcePool& taken = *m_listUseResource.emplace_back(std::move(resource));
    taken.Active();
    return taken.GetObject();
}

bool PoolGroup::PopUseResource(const engine::Node* obj) {
    const auto found = std::ranges::find(m_listUseResource, obj, &ResourcePool::GetObject);
    // The null check matters because a wrapper whose object died also yields null and would match.
    if (!obj || found == m_listUseResource.end()) return false;
    // Off the list first: hiding the object runs hooks, which may come back here.
    std::unique_ptr<ResourcePool> resource = std::move(*found);
    m_listUseResource.erase(found);
    PushUnuseResource(std::move(resource));
    return true;
}

void PoolGroup::PushUnuseResource(std::unique_ptr<ResourcePool> resource) {
    // Also catches a creation that failed, so the free list takes in only wrappers with a living
    // object.
    if (!resource || !resource->GetObject()) return;
    MoveMemPoolParent(*resource);
    resource->Deactive();
    m_stackUnuseResource.push_back(std::move(resource));
}

void PoolGroup::MoveMemPoolParent(const ResourcePool& resourcePool) const {
    engine::Node* object = resourcePool.GetObject();
    if (!object) return;
    object->SetParent(m_tranParent, engine::Keep::LocalPose);
    // Set after the change of parent, since the pose is relative to it. This clears whatever pose
    // and scale the last user left.
    object->SetLocalPose({0, -2000, 0}, engine::kNoRotation, engine::Vec3(1));
}

void PoolGroup::SetAllUnuseResource() {
    // The member is emptied before the loop, so a hook that comes back to PopUseResource cannot
    // alter the list being walked.
    for (auto& resource : std::exchange(m_listUseResource, {})) PushUnuseResource(std::move(resource));
}

int PoolGroup::ReadyCreatablePreResource() {
    // Objects still in use are taken back as well, so a preload must not run while someone relies
    // on them.
    SetAllUnuseResource();
    return m_nCreateMaxCount - GetUnuseCount();
}

void PoolGroup::CreatePreResource(std::string_view strResourceName) {
    int missing = ReadyCreatablePreResource();
    // With a maximum of 5, three free objects give 2 and two are made; seven give -2 and two are
    // deleted. A failed creation still counts as a try, so the loop ends.
    for (; missing > 0; --missing) PushUnuseResource(CreateResourcePool(strResourceName));
    for (; missing < 0; ++missing) DeleteResourcePool();
    // Handing out all the free objects then needs no new memory for the list.
    m_listUseResource.reserve(m_stackUnuseResource.size());
}

void PoolGroup::DeleteResourcePool() {
    // The qualified name calls this class's own version even where a derived class has another.
    if (const auto resource = PoolGroup::GetUnuseResource()) resource->Destroy();
}
