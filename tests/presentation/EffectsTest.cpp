/*
 * Checks how effects are lent out by the shared pool and come back to it, both those a unit shows
 * through its EffectManager and those started without a unit. Tests create effects, run frames and
 * read the group's use count. Run updates the manager before each world step. The cases cover
 * placing, pausing, reuse, a group that goes away under its effects, and requests that cannot be
 * met.
 */
#include <gtest/gtest.h>

#include "TestUnit.h"
#include "presentation/animation/AniEventInfo.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectMemPoolManager.h"
#include "support/Allocations.h"
#include "support/TestWorld.h"

using engine::Node;
using engine::Vec3;

namespace {

class Effects : public testing::Test {
protected:
    Effects() { effects.Init(unit); }
    // A preload replaces what was there: a group not named between start and end is gone
    // afterwards, as TestSpark's is once TestAura alone is preloaded.
    void Preload(std::string_view name, int count, bool overCreate = true) {
        pool.StartPreLoad();
        pool.CreateEffectPreResource(name, count, overCreate, false);
        pool.EndPreLoad();
    }
    // Only for names that have a group; GetPoolGroup gives null for others.
    int InUse(std::string_view name) { return pool.GetPoolGroup(name)->GetUseCount(); }
    void Run(int frames) {
        for (; frames > 0; --frames) {
            effects.OnUpdate();
            driver.Step();
        }
    }

    engine::Driver driver{TestSettings()};
    EffectMemPoolManager& pool = *EffectMemPoolManager::Instance();
    Node& node = engine::Instantiate(TemplateFromYaml("{at: [5, 0, 0], children: [{name: Hand, at: [0, 1, 0]}]}"));
    TestUnit& unit = TestUnit::On(node);
    EffectManager effects;
};

TEST_F(Effects, StandAtTheBoneOrFallBackOnTheUnit) {
    effects.CreateEffect("TestAura", "Hand", {}, engine::kRight, true);
    // There is no Tail, so the unit's own node becomes the parent. The position counts in world
    // space: the spark stands at 1, 2, 3 although the unit is at 5, 0, 0.
    effects.CreateEffect("TestSpark", "Tail", {1, 2, 3}, engine::kForward, true);
    const Node *aura = node.FindChild("Hand/TestAura"), *spark = node.FindChild("TestSpark");
    ASSERT_TRUE(aura && spark);
    EXPECT_EQ(aura->Position(), Vec3(5, 1, 0));
    EXPECT_TRUE(engine::NearlyEqual(aura->Forward(), engine::kRight));
    EXPECT_EQ(spark->Position(), Vec3(1, 2, 3));
}

TEST_F(Effects, GoBackWhenTheyEndButNotWhilePaused) {
    effects.CreateEffect("TestSpark");
    EffectManager::AddEffectInPool("TestSpark", Vec3(), engine::kForward);
    Run(5);
    EXPECT_EQ(InUse("TestSpark"), 2);
    effects.SetPause(unit.paused = true);
    // Long enough for a spark to end. The one started without a unit goes back, while the unit's
    // own is held by the pause and keeps the count at 1.
    Run(60);
    EXPECT_EQ(InUse("TestSpark"), 1);
    effects.SetPause(unit.paused = false);
    EXPECT_TRUE(effects.IsEffectPlay("TestSpark"));
    Run(30);
    EXPECT_EQ(InUse("TestSpark"), 0);
}

TEST_F(Effects, AUnitLosesItsHoldOnAnEffectThatWentBack) {
    effects.CreateEffect("TestAura");
    Run(2);
    effects.StopEffect("TestAura");
    auto* reused = EffectManager::AddEffectInPool("TestAura", Vec3(), engine::kForward)->Get<ManagedParticleRes>();
    // With nothing left unused, the effect just taken must be the one the unit gave back. The
    // unit's pause and stop by the same name may not touch it now.
    ASSERT_EQ(pool.GetPoolGroup("TestAura")->GetUnuseCount(), 0);
    effects.SetPause(true);
    effects.StopEffect("TestAura");
    Run(2);
    EXPECT_TRUE(reused->IsPlaying());
}

TEST_F(Effects, OneThatOutlivesItsGroupIsDestroyedWhenItEnds) {
    effects.CreateEffect("TestSpark", true);
    effects.CreateEffect("TestSpark", false);
    const engine::Handle<Node> follower = node.FindChild("TestSpark");
    Run(2);
    // Drops the sparks' group while both still play. They play on, and having no group to return
    // to, they are destroyed at their end.
    Preload("TestAura", 1);
    Run(2);
    EXPECT_TRUE(follower);
    Run(30);
    EXPECT_FALSE(follower);
    EXPECT_FALSE(pool.GetPoolGroup("TestSpark"));
}

TEST_F(Effects, WhatCannotBeShownIsSkipped) {
    Preload("TestSpark", 2, false);
    // A smaller second preload neither shrinks the group nor adds to it: it stays at 2, and as it
    // may not grow, the third request shows nothing.
    Preload("TestSpark", 1, false);
    for (int i = 0; i < 3; ++i) effects.CreateEffect("TestSpark");
    EXPECT_EQ(InUse("TestSpark"), 2);
    EXPECT_FALSE(EffectManager::AddEffectInPool("NoSuchEffect", &node));
    EXPECT_TRUE(driver.GetLog().Contains("ResourcePool.DoLoadFailed() - failed. name = NoSuchEffect"));

    const AniEventInfo ofTheWrongKind;
    // The chain stops at the first true, so it passes only if all three handlers were called and
    // refused.
    EXPECT_FALSE(effects.OnEvent_CreateEffect(ofTheWrongKind) || effects.OnEvent_DeleteEffect(ofTheWrongKind) ||
                 effects.OnEvent_PlayCameraEffect(ofTheWrongKind));
    // The sound manager's answer, which takes a stop without a name as done.
    EXPECT_TRUE(effects.OnEvent_SoundStop(ofTheWrongKind));
}

TEST_F(Effects, TheCommonOnesAreTakenAndReturnedWithoutAllocating) {
    pool.StartPreLoad();
    pool.CreateCommonEffectPreResource();
    pool.EndPreLoad();
    const auto showAll = [this] {
        for (const auto& common : EffectMemPoolManager::kCommonEffects) effects.CreateEffect(common.name);
        Run(3);
        for (const auto& common : EffectMemPoolManager::kCommonEffects) {
            EXPECT_EQ(InUse(common.name), 1);
            effects.StopEffect(common.name);
        }
        Run(1);
    };
    // The first round may still allocate while storage grows to its working size, so the count is
    // taken after it.
    showAll();
    const size_t before = AllocationCount();
    showAll();
    EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
