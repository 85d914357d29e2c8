#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/pools/ResourcePool.h"

/// The pooled objects of one template. Each is either handed out or parked, hidden, under the group's parent.
class PoolGroup : public engine::Tracked {
public:
    virtual ~PoolGroup() = default;

    /// A maximum of 0 means no limit.
    virtual void Init(int nMaxCount, bool bOverCreate, bool bNonDestroy);
    /// Destroys the parent, and with it every object that is still under it.
    virtual void Destroy();
    /// None when the template is missing.
    virtual std::unique_ptr<ResourcePool> CreateResourcePool(std::string_view strResourceName) = 0;
    /// Takes the entry that was parked last; none when none is parked.
    virtual std::unique_ptr<ResourcePool> GetUnuseResource();

    void CreateParent(engine::Node* tranParent, std::string strName);

    /// Hands out an active object, which the caller places; none when the group is full or the template missing.
    engine::Node* AddResource(std::string_view strResourceName);
    /// Takes an object back; false when it is not one that this group has handed out.
    bool PopUseResource(const engine::Node* obj);
    void PushUnuseResource(std::unique_ptr<ResourcePool> resource);
    void MoveMemPoolParent(const ResourcePool& resourcePool) const;
    /// Takes back all that is handed out.
    void SetAllUnuseResource();

    /// Takes everything back, and answers how many objects the group is short of its maximum.
    int ReadyCreatablePreResource();
    /// Takes everything back, then makes or destroys objects until the group holds its maximum.
    void CreatePreResource(std::string_view strResourceName);
    /// Destroys one parked object.
    void DeleteResourcePool();

    bool IsNonDestroy() const { return m_bNonDestroy; }
    int GetUseCount() const { return static_cast<int>(m_listUseResource.size()); }
    int GetUnuseCount() const { return static_cast<int>(m_stackUnuseResource.size()); }

    engine::Handle<engine::Node> m_tranParent;
    int m_nCreateMaxCount = 0;
    /// Whether it makes objects beyond its maximum on demand.
    bool m_bOverCreate = true;
    /// Whether it outlives a preload phase that did not ask for it.
    bool m_bNonDestroy = false;
    /// Whether the present preload phase asked for it.
    bool m_bPreLoadDone = false;

protected:
    std::vector<std::unique_ptr<ResourcePool>> m_listUseResource, m_stackUnuseResource;
};
