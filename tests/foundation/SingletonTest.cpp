/*
 * Checks how long shared objects live and when they are made: those that sit on a scene node,
 * plain ones, and the resource manager with its cache of templates. Each test, or each round of a
 * loop, builds a Driver of its own, and the objects belong to that world, so no state is carried
 * from one to the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/singletons/Singleton.h"
#include "support/TestWorld.h"

class Lighthouse : public SceneSingleton<Lighthouse> {};

class Ledger : public Singleton<Ledger> {
public:
    int inits = 0;
    void OnInit() override { ++inits; }
};

TEST(SceneSingleton, IsMadeOnceAndOutlivesScenesUntilDestroyed) {
    engine::Driver driver(TestSettings());
    EXPECT_FALSE(Lighthouse::IsInited());
    // A handle can still be asked after the node is gone, which a bare pointer could not.
    const engine::Handle<Lighthouse> first = Lighthouse::Instance();
    EXPECT_EQ(first->GetNode().Name(), "(singleton) Lighthouse");

    driver.GetWorld().GetScenes().Load("Blank");
    driver.WaitForScene("Blank");
    ASSERT_TRUE(first);
    EXPECT_EQ(Lighthouse::Instance(), first);

    first->GetNode().DestroyNow();
    // Existing looks without making anything, so it must be asked before Instance, which makes a
    // new one.
    EXPECT_FALSE(Lighthouse::Existing());
    EXPECT_TRUE(Lighthouse::Instance());
}

TEST(SceneSingleton, AdoptsOneFromTheSceneAndComplainsOfTwo) {
    for (const int placed : {1, 2}) {
        engine::Driver driver(TestSettings());
        const Lighthouse& first = engine::CreateNode("Placed").Add<Lighthouse>();
        if (placed == 2) engine::CreateNode("Twin").Add<Lighthouse>();
        EXPECT_EQ(Lighthouse::Instance(), &first);
        // The second call must not complain again: the count of errors below stays at one for two
        // placed objects.
        EXPECT_EQ(Lighthouse::Instance(), &first);
        EXPECT_EQ(driver.GetLog().Contains("Using instance already created: Placed"), placed == 1);
        // One object gives 0 errors and two give 1; the unsigned 1 matches the type of size().
        EXPECT_EQ(driver.GetLog().Errors().size(), placed - 1u);
    }
}

TEST(SceneSingleton, IsNotMadeAgainAfterQuitting) {
    engine::Driver driver(TestSettings());
    Lighthouse::Instance();
    driver.GetWorld().Quit();
    // After quitting, callers get null instead of a fresh object, so whoever asks during shutdown
    // has to allow for that.
    EXPECT_FALSE(Lighthouse::Instance());
    EXPECT_TRUE(driver.GetLog().Contains("Instance 'Lighthouse' already destroyed on application quit"));
}

TEST(Singleton, IsSetUpOnceInEachWorld) {
    for (int world = 0; world < 2; ++world) {
        engine::Driver driver(TestSettings());
        Ledger::Instance()->inits += 10;
        // One set-up and the ten added make 11. Another set-up on the second call would give 12,
        // and an object left over from the first world 21.
        EXPECT_EQ(Ledger::Instance()->inits, 11);
    }
}

TEST(ResourceManager, TakesANameFromTheFirstFolderAndCachesIt) {
    engine::Driver driver(TestSettings());
    ResourceManager& resources = *ResourceManager::Instance();
    EXPECT_FALSE(resources.GetEffectTemplate(""));
    EXPECT_FALSE(resources.GetEffectTemplate("NoSuchEffect"));
    // The name exists among the effects, but a lookup for units must not find it there.
    EXPECT_FALSE(resources.GetUnitTemplate("TestSpark"));
    // Failed lookups leave no entry behind.
    EXPECT_EQ(resources.m_EffectResource.GetCount(), 0);
    EXPECT_EQ(resources.GetEffectTemplate("TestSpark"),
              driver.GetWorld().GetResources().LoadTemplate("Effect/TestSpark"));

    // Folders are separated by commas and tried in order, so the spark in "Effect/Hit" wins over
    // the one in "Effect".
    GameResource<engine::Node> hitsFirst("Effect/Hit, Effect");
    EXPECT_NE(hitsFirst.LoadResource("TestSpark"), resources.GetEffectTemplate("TestSpark"));

    resources.DelEffectTemplate("TestSpark");
    EXPECT_FALSE(resources.m_EffectResource.ContainsKey("TestSpark"));
    // Deleting clears the cached entry only; the next request loads the template again.
    EXPECT_TRUE(resources.GetEffectTemplate("TestSpark"));
}

TEST(ResourceManager, LoadingAllReachesSubfoldersAgainAfterARelease) {
    engine::Driver driver(TestSettings());
    GameResource<engine::Node> effects("Effect");
    // The second round shows that a release leaves nothing behind that would keep the folder from
    // being loaded again.
    for (int round = 0; round < 2; ++round) {
        effects.AllResourceLoad();
        EXPECT_TRUE(effects.GetResource("FX_Blood"));
        effects.AllDestroy();
        EXPECT_EQ(effects.GetCount(), 0);
    }
}
