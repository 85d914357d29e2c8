#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/pools/PoolGroup.h"
#include "foundation/singletons/SceneSingleton.h"

/// Pool groups by resource name, and the preload phase that fills those a stage needs and drops the others.
class MemPool {
public:
    virtual ~MemPool() = default;

    PoolGroup* GetPoolGroup(std::string_view strResourceName) const;
    /// Hands out an object of that name. A group that was not preloaded is made, without a limit.
    engine::Node* AddResource(std::string_view strResourceName);
    /// Gives an object back to the group that handed it out; false when none did.
    bool SubResource(const engine::Node* obj);

    void StartPreLoad();
    /// Fills the group to exactly that count. Only inside a preload phase.
    void CreatePreResource(std::string_view strResourceName, int nMaxCount, bool bOverCreate, bool bNonDestroy);
    /// Destroys the groups that the phase did not ask for.
    void EndPreLoad();

protected:
    /// Makes a group and enters it, usually through `EnterPoolGroup`.
    virtual PoolGroup& CreatePoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate,
                                       bool bNonDestroy) = 0;
    /// Enters a group under its name, with a new parent node named `prefix` + name below `owner`.
    PoolGroup& EnterPoolGroup(std::unique_ptr<PoolGroup> group, std::string_view strResourceName, engine::Node& owner,
                              std::string_view prefix);
    /// The group to fill, set up anew and marked as asked for. Outside a preload phase: an error, and none.
    PoolGroup* RequestPoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate, bool bNonDestroy);

    engine::OrderedMap<std::string, std::unique_ptr<PoolGroup>> m_dicPoolGroup;
    bool m_bPreLoadingReadyDone = false;
};

/// A pool that is a manager of the game, so that its objects survive scene changes.
template <class T>
class MemPoolManager : public SceneSingleton<T>, public MemPool {};
