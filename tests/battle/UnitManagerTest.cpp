/*
 * Puts units into a staged battle, steps it and reads back what the unit manager, the movers and
 * the unit pools hold. Tests add or edit rows before they place units, because a unit takes its
 * values from its row. A unit that dies or is hidden stays listed for a while, so tests wait with
 * Until before they look at its group. Groups are found by the row's index, and a returned object
 * serves again for that row, so several tests check that nothing of its earlier life is left.
 */
#include "battle/PlainBattle.h"
#include "battle/movement/MoveManager.h"
#include "battle/pools/UnitMemPoolManager.h"
#include "engine/collision/Collider.h"
#include "player/levels/LevelInfoManager.h"
#include "support/Allocations.h"

namespace {

class Roster : public PlainBattle {
protected:
    static UnitMemPoolManager& Pools() { return *UnitMemPoolManager::Instance(); }
    static PoolGroup* GroupOf(const rtData& row) { return Pools().GetPoolGroup(std::to_string(row.Index)); }
    // A map makes the comparison independent of the list's order. An enemy listed twice would keep
    // only its last count.
    static std::map<int, int> Counts(const UnitMemPoolManager::PreLoadingList& list) {
        std::map<int, int> counts;
        for (const auto& [enemy, info] : list) counts[enemy] = info.m_nCount;
        return counts;
    }
};

TEST_F(Roster, ADeadMonsterDissolvesAndComesBackAsNew) {
    rtDataSkill& entrance = NewSkill(SDT_PASSIVE);
    entrance.m_skillType = ST_PASSIVE;
    entrance.m_skillAttackTargetType = SATT_MINE;
    LinkRows(entrance.m_linkBuff, {NewBuff(BT_ATTACK, 9, 1).Index});
    rtDataEnemy& row = NewEnemy();
    row.m_Scale = 1.5f;
    row.m_AbilityTypeList = {AT_HP_UP};
    row.m_AbilityValueList = {0.5f};
    LinkRows(row.linkSkillSpawn, {entrance.Index});

    Monster* first = nullptr;
    // Three lives of one pooled object: first a boss killed without a push, then a common monster
    // knocked back by 3, then one without a push again, whose time would show any leftover of the
    // knockback.
    for (const float push : {0, 3, 0}) {
        Monster& monster = Place(row, {0, 0, 3}, first == nullptr);
        Step();
        EXPECT_EQ(&monster, first ? first : &monster);
        EXPECT_EQ(monster.GetUnitDetailType(), first ? UDT_MONSTER : UDT_BOSS);
        EXPECT_EQ(monster.GetCurHp(), 15000);
        EXPECT_EQ(monster.GetUnitInfo()->GetAttackValue(), 60) << "its spawn skill's buff";
        EXPECT_EQ(monster.GetNode().LocalScale(), Vec3(1.5f));
        first = &monster;

        rtDataSkill& blow = NewSkill(SDT_ATTACK);
        blow.m_skillAttackDamageType = SADT_KNOCKBACK;
        blow.m_skillAttackKnockBackDistance = push;
        monster.Damage(HitBy(hero, blow), 15000);
        // The push of 3 adds about 0.2 seconds: 2.7 until the list is empty instead of 2.5.
        EXPECT_NEAR(Until([&] { return units.GetMonsters().empty(); }), push > 0 ? 2.7 : 2.5, 0.1);
        EXPECT_THAT(units.GetBoss(), IsEmpty());
        EXPECT_EQ(GroupOf(row)->GetUnuseCount(), 1);
        EXPECT_FALSE(monster.GetNode().IsActive());
    }
    ExpectNoErrors();
}

TEST_F(Roster, AModelThatCannotDissolveFadesAndASphereGivesItsSize) {
    rtDataEnemy& row = NewEnemy();
    row.m_strTemplate = "Mon_Unseen";
    row.m_Scale = 2;
    Monster& monster = Place(row, {0, 1, 3});
    EXPECT_EQ(monster.GetColRadius(), 1);
    EXPECT_EQ(monster.GetColHeight(), 2.5f);
    // Told that it has no collider, the mover keeps the size it had, whatever the scale.
    MoveManager bare;
    // The mover first measures the sphere at scale 2, so that it has a size to keep. Scaling the
    // old values along with the node to 4 would give radius 2 and height 5 below.
    bare.Init(&monster, nullptr, monster.GetNode().Get<engine::SphereCollider>());
    monster.GetNode().SetLocalScale(Vec3(4));
    bare.Init(&monster, nullptr, nullptr);
    EXPECT_EQ(bare.GetColRadius(), 1);
    EXPECT_EQ(bare.GetColHeight(), 2.5f);
    monster.GetNode().SetLocalScale(Vec3(2));
    Step();
    EXPECT_NEAR(monster.GetPosition().y, 0, 1e-4) << "it is set down on the ground";
    units.HideUnit(&monster);
    EXPECT_NEAR(Until([&] { return units.GetMonsters().empty(); }), 4, 0.1);
}

TEST_F(Roster, TheGroundTestFindsTheFlatGroundOnlyOnALineThatCrossesIt) {
    const MoveManager& mover = *hero.GetMoveManager();
    Vec3 hit(7);
    // From y 5 to y -5 the line crosses the ground at y 0, straight below its start. The second
    // line ends at y 1 and does not reach it.
    EXPECT_TRUE(mover.ColGroundTest({3, 5, -2}, {3, -5, -2}, hit));
    EXPECT_NEAR(glm::distance(hit, Vec3(3, 0, -2)), 0, 1e-4f);
    hit = Vec3(7);
    EXPECT_FALSE(mover.ColGroundTest({3, 5, -2}, {3, 1, -2}, hit));
    EXPECT_EQ(hit, Vec3(7)) << "a miss leaves the point alone";
}

TEST_F(Roster, AUnitStoppedInTheFrameItSetOffDoesNotRunOnTheSpot) {
    hero.GetStateManager()->StateMove({9, 0, 0}, 0);
    // Both orders come before any step, so the run animation asked for by the first must not
    // outlive the second.
    hero.InitState();
    Step(2);
    EXPECT_TRUE(Plays(hero, "Idle"));
}

TEST_F(Roster, AChaseWithoutAWayHeadsForTheTargetNotForTheLastPointSent) {
    hero.GetStateManager()->StateMove({9, 0, 0}, 0);
    Until([&] { return StateOf(hero) != UST_MOVE; });
    Monster& faraway = Dummy({9, 0, -900});
    hero.GetStateManager()->StateMove(&faraway);
    Wait(1);
    EXPECT_NEAR(hero.GetPosition().x, 9, 0.01);
    // Falling back on the old point, (9, 0, 0), would keep the hero standing with z near 0. A z
    // below -4 after a second shows that it runs towards the target.
    EXPECT_LT(hero.GetPosition().z, -4);
}

TEST_F(Roster, AChaseGoesOnToAHiddenTargetAndEndsBesideItButStopsWhenItIsPutAway) {
    // Both are 0.45 in radius, and a chase ends 0.1 short of the target's surface.
    const Vec3 place(6, 0, 6);
    for (const bool park : {false, true}) {
        hero.InitMoveData({0, 0, 0}, engine::kForward);
        Monster& target = Dummy(place);
        hero.GetStateManager()->StateMove(&target);
        Step();
        units.HideUnit(&target);
        // A hidden target can still be walked to until it leaves the battle. One put back into its
        // group cannot, and the chase must end on the spot.
        if (park) Pools().SubUnitResource(&target);
        const Vec3 start = hero.GetPosition();
        Until([&] { return !hero.GetMoveManager()->IsMoving(); }, 5);
        // The 1 is measured between the centres: 0.45 + 0.45 for the two radii and 0.1 for the
        // gap.
        EXPECT_NEAR(glm::distance(hero.GetPosition(), park ? start : place), park ? 0 : 1, 1e-3)
            << (park ? "parked" : "hidden");
    }
}

TEST_F(Roster, ThePhaseAndThePauseDecideWhatAUnitMayDo) {
    Monster& monster = Dummy({0, 0, 15});
    // Returns the distance covered in 10 frames of the given phase. The monster starts 13 from its
    // goal and covers 1 in a call that lets it walk, so it does not arrive between calls.
    const auto moves = [&](GameModePhase in) {
        phase = in;
        const Vec3 before = monster.GetPosition();
        monster.GetStateManager()->StateMove({0, 0, 2}, 0);
        Step(10);
        return glm::distance(before, monster.GetPosition());
    };
    EXPECT_NEAR(moves(GMP_BossClear), 1, 1e-3);
    // Distances are not negative, so a sum of 0 means that it stood still in both phases.
    EXPECT_EQ(moves(GMP_BossReward) + moves(GMP_StartReady), 0);
    EXPECT_EQ(StateOf(hero), UST_WAIT);

    units.OnPause(true);
    Monster& late = Dummy({5, 0, 5});
    EXPECT_EQ(moves(GMP_Play), 0);
    EXPECT_TRUE(late.IsPause());
    units.OnPause(false);
    EXPECT_NEAR(moves(GMP_Play), 1, 1e-3);
    EXPECT_EQ(StateOf(hero), UST_MOVE);
}

TEST_F(Roster, TroopsShareTheirBossesSideAndAStageChangeKeepsOnlyTheHerosOwn) {
    EXPECT_EQ(units.GetBossDir(), engine::kForward);
    Monster& boss = Place(dummyRow, {0, 0, 6}, true);
    Place(dummyRow, {4, 0, 8}, true);
    const Monster* troop = units.CreateMonster(dummyRow.Index, 1, {9, 0, 0}, engine::kForward, &boss);
    EXPECT_EQ(troop->GetUnitDetailType(), UDT_BOSS);
    EXPECT_TRUE(boss.CheckAllyUnit(troop));
    // The mean of the bosses at (0, 0, 6) and (4, 0, 8). The troop has the detail type of a boss
    // too but must stay out, or its x of 9 would move the centre to 13 / 3.
    EXPECT_NEAR(glm::distance(units.GetBossCenter(), Vec3(2, 0, 7)), 0, 1e-3);

    auto& petRow = AddRow<rtDataGuardian>(nextRow++);
    petRow.m_strTemplate = dummyRow.m_strTemplate;
    const Guardian& pet = AddGuardian(petRow.Index, {-3, 0, 0});
    units.DelStageChangeUnit();
    EXPECT_THAT(units.GetAllUnits(), ElementsAre(&pet));
    EXPECT_THAT(units.GetBoss(), IsEmpty());
    EXPECT_THAT(pet.GetAI()->GetEnemyList(), IsEmpty());
}

TEST_F(Roster, AUnitThatThePoolsCannotGiveIsNone) {
    rtDataEnemy& row = NewEnemy();
    row.m_strTemplate = "Mon_Nothing";
    EXPECT_EQ(units.CreateMonster(row.Index, 1, {}, engine::kForward), nullptr);
    EXPECT_TRUE(driver.GetLog().Contains("ResourcePool.DoLoadFailed() - failed. name = Mon_Nothing"));
    EXPECT_EQ(units.CreatePlayerGuardian(999999, 1, {}, engine::kForward, &hero), nullptr);
    EXPECT_EQ(units.CreateClone(row.Index, {}, engine::kForward, &hero), nullptr) << "the index is an enemy's";
    EXPECT_THAT(units.GetAllUnits(), IsEmpty());

    // A preload tries for every unit that it was asked for.
    Pools().StartPreLoad();
    Pools().CreateMonsterUnitPreResource(row.Index, 3);
    Pools().EndPreLoad();
    // One failure comes from CreateMonster above, three from the preload, which does not give up
    // after the first.
    EXPECT_EQ(
        std::ranges::count_if(driver.GetLog().Errors(),
                              [](const std::string& line) { return line.find("name = Mon_Nothing") != line.npos; }),
        1 + 3);
    ASSERT_NE(GroupOf(row), nullptr) << "asked for, the group stays";
    EXPECT_EQ(GroupOf(row)->GetUnuseCount(), 0);
}

TEST_F(Roster, OnlyTheEventsNamedForAnEffectGiveOneToPreload) {
    struct Event {
        bool hit;
        std::string name, effect;
    };
    // The flag picks the record's class, and the name is set separately. The trail entry has the
    // same class as a hit and the rune entry the same as a shown effect, yet neither is expected
    // in the result.
    const std::vector<std::vector<Event>> animations = {{{true, "OnEvent_AttackHit", "FX_hit"},
                                                         {true, "OnEvent_AttackTrail", "FX_trail"},
                                                         {false, "OnEvent_ShowEffect", "FX_shown"},
                                                         {false, "OnEvent_RuneEffect", "FX_rune"},
                                                         {true, "OnEvent_AttackHit", ""}},
                                                        {{true, "OnEvent_AttackHit", "FX_hit"}}};
    auto model = std::make_shared<CharacterModelInfo>();
    for (const std::vector<Event>& events : animations) {
        auto& animation = *model->m_listAniInfo.emplace_back(std::make_shared<AniInfo>());
        for (const Event& event : events) {
            std::shared_ptr<AniEventInfo> record;
            if (event.hit) {
                auto hit = std::make_shared<AniEvent_AttackHit>();
                hit->m_strEffectName = event.effect;
                record = hit;
            } else {
                auto shown = std::make_shared<AniEvent_Effect>();
                shown->m_strEffectName = event.effect;
                record = shown;
            }
            record->m_strEventName = event.name;
            animation.m_listAniEvent.push_back(record);
        }
    }
    Monster& monster = Dummy({0, 0, 5});
    monster.GetUnitInfo()->SetModelInfo(model);
    // Effects are listed per event in animation order, so FX_hit stays in twice. The event with no
    // effect name adds nothing.
    EXPECT_THAT(UnitMemPoolManager::GetUnitPreResourceModelInfo(&monster), ElementsAre("FX_hit", "FX_shown", "FX_hit"));
}

TEST_F(Roster, AReusedHeroDropsWhatTheLastBattleGaveIt) {
    EditRow<rtDataPlayer>(hero.GetUnitInfo()->GetUnitIndex()).m_Scale = 1.25f;
    hero.GetPlayerUnitInfo()->SetEnchant(std::make_shared<EnchantList>(EnchantList{{MAT_HP, 50}}));
    Give(hero, NewBuff(BT_ATTACK, 99, 1));
    Step();
    ParkAll();
    ASSERT_EQ(&AddHero({3, 0, 0}), &hero);
    Step();
    EXPECT_EQ(hero.GetUnitInfo()->GetAttackValue(), 100);
    EXPECT_EQ(hero.GetCurHp(), 1000);
    EXPECT_EQ(hero.GetNode().LocalScale(), Vec3(1.25f));
}

TEST_F(Roster, TheHeroEntersEveryBattleAtTheFullHpOfItsEnchants) {
    hero.GetUnitInfo()->AddHp(-600);
    // This goes into the player's own list, not onto the unit as in the test above, so it counts
    // in the next battle. Hp must be filled after the enchant has raised the maximum.
    PlayerGameInfo::Instance()->m_listUnitEnchant->push_back({MAT_HP, 50});
    ParkAll();
    ASSERT_EQ(&AddHero({3, 0, 0}), &hero);
    EXPECT_GT(hero.GetMaxHp(), 1000);
    EXPECT_EQ(hero.GetCurHp(), hero.GetMaxHp());
}

TEST_F(Roster, PreloadingFitsTheGroupsAndDestroysTheOthersUnderTheirUsers) {
    const rtDataEnemy& wanted = NewEnemy();
    Pools().CreateMonsterUnitPreResource(wanted.Index, 3);
    EXPECT_TRUE(driver.GetLog().Contains("PreLoading Not Ready!!!! Please StartPreLoad() Call"));
    EXPECT_EQ(GroupOf(wanted), nullptr);

    Give(hero, NewBuff(BT_BLEEDING_SKILLATTACK, 9, 1), &Dummy({0, 0, 9}));
    phase = GMP_Play;
    Step(2);
    // The second pass asks for fewer, so the group must also shrink, from 3 to 2.
    for (const int count : {3, 2}) {
        Pools().StartPreLoad();
        Pools().CreateMonsterUnitPreResource(wanted.Index, count);
        Pools().EndPreLoad();
        EXPECT_EQ(GroupOf(wanted)->GetUnuseCount(), count);
    }
    // The dummy's group was not asked for and is gone, although its monster stood in the battle
    // and was named when the hero got its buff. Stepping on brings out whatever still reaches for
    // that monster.
    Wait(2);
    EXPECT_EQ(GroupOf(dummyRow), nullptr);
    EXPECT_THAT(units.GetAllUnits(), IsEmpty());
    EXPECT_EQ(StateOf(hero), UST_WAIT);
    EXPECT_THAT(Pools().GetUnitPreResourceModelInfo(), testing::Contains("FX_shot_wave"));

    for (int i = 0; i < 3; ++i) Place(wanted, {i * 2, 0, 9});
    EXPECT_EQ(GroupOf(wanted)->GetUseCount(), 3);
}

TEST_F(Roster, AStageIsPreloadedForItsLargestNeeds) {
    auto &stage = AddRow<rtDataStage>(nextRow++), &next = AddRow<rtDataStage>(nextRow++);
    stage.m_nArrayIndexEnemyIndex = {5, 6, 5};
    stage.m_nIndexBoss = 7;
    stage.m_nArrayBossTroopEnemyIndex = {7, 7, 9, 0};
    next.m_nIndexBoss = 8;
    LinkRows(stage.linkInstanceStageNext, {next.Index});
    // The stages link to each other, so following the links must end at a stage already visited.
    LinkRows(next.linkInstanceStageNext, {stage.Index});
    PlayerGameInfo::Instance()->SetCurStageIndex(&stage);

    auto level = std::make_shared<StageLevelInfo>();
    // Slots count from 1 into {5, 6, 5}, so slots 1 and 3 both mean enemy 5. The first group needs
    // 5 once and 6 three times, the second 6 once and 5 twice: together three of 5 and four of 6.
    for (const std::vector<int>& slots : {std::vector{1, 2, 2, 2}, {2, 3, 3}}) {
        auto& points = level->m_listSpawnGroup.emplace_back(std::make_shared<SpawnGroup>())->m_listSpawn;
        for (const int slot : slots) points.emplace_back(std::make_shared<Spawn>())->m_nUnitIndex = slot;
    }
    LevelInfoManager::Instance()->ChangeLevelInfo(level);
    // Enemy 7 is needed once as boss and twice as troop, and the larger need, 2, is taken instead
    // of the sum. The troop index 0 gives no entry.
    EXPECT_EQ(Counts(Pools().GetStageMonsterPreLoadingList()), (std::map<int, int>{{5, 3}, {6, 4}, {7, 2}, {9, 1}}));
    EXPECT_EQ(Counts(Pools().GetBossDungeonStageMonsterPreLoadingList()), (std::map<int, int>{{7, 2}, {8, 1}, {9, 1}}));
}

TEST_F(Roster, AFrameWithoutBlowsAllocatesNothing) {
    rtDataEnemy& row = NewBrawler();
    row.m_findEnemyDistance = 99;
    row.m_findAllyAttackDistance = 5;
    for (int i = 0; i < 10; ++i) Place(row, {i * 2 - 10, 0, -19});
    hero.InitMoveData({0, 0, 19}, engine::kForward);
    Give(hero, NewBuff(BT_ATTACK, 99, 1));
    phase = GMP_Play;
    // Containers that grow on first use must reach their size before the count is taken.
    Wait(2);
    const size_t before = AllocationCount();
    Step(10);
    EXPECT_EQ(AllocationCount(), before);
}

TEST(TutorialHero, CannotDie) {
    TestBattle battle;
    Player& hero = *battle.units.CreateTutorialPlayer({}, engine::kForward);
    battle.Step();
    hero.OnHit({.unitAttacker = &hero, .nHitCount = 1, .dDamageRate = 1e9});
    EXPECT_FALSE(hero.IsDead());
    EXPECT_NEAR(hero.GetUnitHpRate(), 0.2, 1e-6);
}

}  // namespace
