/*
 * Drives the object pools through preload phases and checks what they hand out, take back and
 * destroy. The pool makes a group for a name, the group makes its objects, and each object copies
 * a template node. A phase is opened, given its requests and closed; after that AddResource hands
 * a node out and SubResource parks it again.
 */
#include <gtest/gtest.h>

#include "foundation/pools/MemPoolManager.h"
#include "support/TestWorld.h"

namespace {

class Crate : public ResourcePool {
public:
    void Instantiate(const engine::Node& source) override { m_objResource = &engine::Instantiate(source); }
};

class CrateGroup : public PoolGroup {
    std::unique_ptr<ResourcePool> CreateResourcePool(std::string_view name) override {
        // A null result plays the part of a name for which nothing can be made.
        if (name == "missing") return nullptr;
        auto crate = std::make_unique<Crate>();
        crate->Instantiate(TemplateFromYaml("name: Crate"));
        return crate;
    }
};

class CratePool : public MemPoolManager<CratePool> {
    PoolGroup& CreatePoolGroup(std::string_view name, int count, bool overCreate, bool keep) override {
        // The group goes under the pool's own node, and the prefix makes its parent "POOL_crate"
        // for the name "crate".
        PoolGroup& group = EnterPoolGroup(std::make_unique<CrateGroup>(), name, GetNode(), "POOL_");
        group.Init(count, overCreate, keep);
        return group;
    }
};

class Pools : public testing::Test {
protected:
    // This is a whole phase with a single request, so a group that was neither asked for here nor
    // marked to be kept is dropped.
    void Preload(std::string_view name, int count, bool overCreate = false, bool keep = false) {
        pool.StartPreLoad();
        pool.CreatePreResource(name, count, overCreate, keep);
        pool.EndPreLoad();
        driver.Step();
    }

    // Members are set up in the order of declaration: the world has to exist before the pool is
    // asked for its instance.
    engine::Driver driver{TestSettings()};
    CratePool& pool = *CratePool::Instance();
};

TEST_F(Pools, HandOutUpToTheLimitAndReuseTheLastParked) {
    Preload("crate", 2);
    engine::Node *first = pool.AddResource("crate"), *second = pool.AddResource("crate");
    ASSERT_TRUE(first && second && first->IsActive());
    EXPECT_FALSE(pool.AddResource("crate"));

    // Even an object that was moved out of the pool's tree has to find its way back under its
    // group.
    first->SetParent(nullptr, engine::Keep::LocalPose);
    EXPECT_TRUE(pool.SubResource(second));
    EXPECT_TRUE(pool.SubResource(first));
    // A second return is refused, or the same node could later be handed out twice.
    EXPECT_FALSE(pool.SubResource(first));
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent()->Name(), "POOL_crate");
    EXPECT_EQ(first->LocalPosition(), engine::Vec3(0, -2000, 0));
    // The first crate was parked last, so it is the next one out.
    EXPECT_EQ(pool.AddResource("crate"), first);
}

TEST_F(Pools, AnObjectDestroyedElsewhereFreesItsPlace) {
    Preload("crate", 1);
    pool.AddResource("crate")->DestroyNow();
    EXPECT_TRUE(pool.AddResource("crate"));
}

TEST_F(Pools, APreloadTakesAllBackAndTrimsToItsCount) {
    // Without a preload the group is made on demand and sets no limit to these five.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(pool.AddResource("crate"));
    Preload("crate", 3);
    const PoolGroup& group = *pool.GetPoolGroup("crate");
    EXPECT_EQ(group.GetUseCount(), 0);
    EXPECT_EQ(group.GetUnuseCount(), 3);
    // The two surplus nodes must be gone from the tree, not just from the counts.
    EXPECT_EQ(group.m_tranParent->Children().size(), 3u);
}

TEST_F(Pools, APhaseDropsWhatItDidNotAskForUnlessKept) {
    Preload("kept", 1, false, true);
    Preload("dropped", 1);
    // A handle turns false once its node is destroyed, which shows that the parked object went
    // together with its group.
    const engine::Handle<engine::Node> parked = pool.GetPoolGroup("dropped")->m_tranParent->Children()[0];
    Preload("missing", 2);
    EXPECT_EQ(pool.GetPoolGroup("kept")->GetUnuseCount(), 1);
    EXPECT_FALSE(pool.GetPoolGroup("dropped"));
    EXPECT_FALSE(parked);
    EXPECT_FALSE(pool.AddResource("missing"));

    // No phase is open here, so the request is refused and logged.
    pool.CreatePreResource("late", 1, false, false);
    EXPECT_FALSE(pool.GetPoolGroup("late"));
    EXPECT_TRUE(driver.GetLog().Contains("PreLoading Not Ready!!!!"));
}

}  // namespace
