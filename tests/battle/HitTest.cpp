/*
 * Follows a blow from its damage figure to its effect on the struck unit. The formula is checked
 * by passing hand-made hits straight to the calculation, while most other tests send hits through
 * OnHit or a started skill and read the recorded damages, deaths, states and positions. The last
 * test covers the searches that pick targets by distance, angle, type and life. Rows are filled in
 * before the monsters that use them are placed, and random rolls are scripted where the result
 * depends on them.
 */
#include "battle/PlainBattle.h"
#include "battle/hits/HitDamage.h"
#include "battle/units/FindUnitFuntion.h"

namespace {

class Hits : public PlainBattle {
protected:
    rtDataSkill& Blow(SKILL_ATTACK_DAMAGE_TYPE type, float push = 0) {
        rtDataSkill& skill = NewSkill(SDT_ATTACK);
        skill.m_skillAttackDamageType = type;
        skill.m_skillAttackKnockBackDistance = push;
        return skill;
    }
};

TEST_F(Hits, DamageFollowsTheFormula) {
    SetTuning("MonsterBaseAbiliyDefenceMinValue", 20);
    rtDataEnemy& row = NewEnemy();
    // The two lists pair up by position: 0.25 comes off short-range damage and 0.5 off long-range
    // damage.
    row.m_AbilityTypeList = {AT_SHORT_DISTANCE_DAMAGE_DOWN, AT_LONG_DISTANCE_DAMAGE_DOWN};
    row.m_AbilityValueList = {0.25f, 0.5f};
    Monster &plain = Place(row, {0, 0, 5}), &boss = Place(row, {5, 0, 5}, true);
    RaiseHero(AT_CRITICAL_DAMAGE_RATE_UP, 0.25f);
    RaiseHero(AT_BOSS_DAMAGE_UP, 0.5f);
    RaiseHero(AT_HOLY_BULLET_DAMAGE_UP, 0.125f);
    rtDataSkill &normal = NewSkill(SDT_ATTACK), &ranged = NewSkill(SDT_ATTACK);
    normal.m_skillType = ST_NORMAL;
    ranged.m_attackDistanceType = ADT_LONG;

    // The rate multiplies and the hit count divides: three hits at rate 2 deal 60 x 2 / 3 = 40
    // each. The critical factor 1.75 is 1 plus the tuned 0.5 plus the hero's 0.25, and the factor
    // 1.5 from the boss bonus applies to the boss alone. A null skill is reckoned like the normal
    // attack. The last case comes to 60 x 0.001 x 1.75 = 0.105 and is raised to the minimum of 1.
    const struct {
        const rtDataSkill* skill;
        Unit* target;
        int hitCount;
        double rate;
        bool critical, holy;
        double damage;
    } cases[] = {{&normal, &plain, 1, 1, false, false, 60},     // (100 - 20) x 0.75
                 {nullptr, &plain, 1, 1, false, false, 60},     //
                 {&normal, &plain, 0, 1, false, false, 60},     // no hit count counts as one
                 {&normal, &plain, 3, 2, false, false, 40},     //
                 {&ranged, &plain, 1, 1, false, false, 90},     // (200 - 20) x 0.5
                 {&ranged, &boss, 1, 2, true, false, 472.5},    // 180 x 1.75 x 0.5 x 1.5 x 2
                 {&normal, &plain, 1, 2, false, true, 127.5},   // 60 x (2 + 0.125)
                 {&normal, &plain, 1, 0.001, true, false, 1}};  //
    for (const auto& c : cases) {
        const HitInfo hit{&hero, SkillInfo::Create(c.skill), c.hitCount, c.rate, c.critical, c.holy};
        EXPECT_DOUBLE_EQ(HitDamage::CalHitDamage(hit, *c.target), c.damage);
    }

    SetTuning("DamageMinMaxRateValue", 0.2);
    const HitInfo hit = HitBy(hero, normal);
    // With a spread above zero the result depends on a roll. The factor here is 1.1 held as a
    // float, about 1.1000000238, and 60 times that gives the long figure expected below.
    driver.GetWorld().GetRandom().Script({0.1});
    EXPECT_DOUBLE_EQ(HitDamage::CalHitDamage(hit, plain), 66.000001430511474609375) << "1.1 is a float";
    // A bonus of 9 adds nine times the base value, which takes the hero's defence from 10 to 100.
    RaiseHero(AT_DEFENCE_UP, 9);
    EXPECT_EQ(HitDamage::CalHitDamage(HitBy(plain, normal), hero), 1) << "defence 100 against attack 30";
}

TEST_F(Hits, AllTargetsShareOneCriticalRoll) {
    Monster &left = Dummy({-2, 0, 0}), &right = Dummy({2, 0, 0});
    RaiseHero(AT_CRITICAL_DAMAGE_USABLE_RATE_UP, 0.25f);
    rtDataSkill& sweep = NewAreaSkill(SDT_ATTACK, "", 5);
    sweep.m_skillAbilityType = AT_CRITICAL_DAMAGE_USABLE_RATE_UP;
    sweep.m_skillAbilityValue = 0.25f;
    const SkillInfoPtr skill = SkillInfo::Create(&sweep);
    // Title and skill add 0.25 each, so the critical chance is 0.5 and the roll must lie below it:
    // 0.49 is critical and 0.5 is not. The skill has no clip and strikes inside StateAttack, so no
    // step is needed between the two casts.
    for (const double roll : {0.49, 0.5}) {
        driver.GetWorld().GetRandom().Script({roll});
        hero.GetStateManager()->StateAttack(nullptr, skill);
    }
    EXPECT_THAT(DamageTo(left), ElementsAre(300, 200));
    EXPECT_THAT(DamageTo(right), ElementsAre(300, 200));
}

TEST_F(Hits, ReactionDependsOnWhatTheUnitIsDoing) {
    Monster& monster = Dummy({0, 0, 3});
    rtDataSkill &swing = NewSkill(SDT_ATTACK, "Attack01"), &spell = NewSkill(SDT_ATTACK, "Skill01");
    swing.m_skillType = ST_NORMAL;
    // A normal attack survives a normal blow but is broken off by a knock-back, while an active
    // skill goes on through both of its last-named dangers only as far as tested here: the
    // knock-back. The frozen monster takes its blow without leaving the waiting state.
    const struct {
        const rtDataSkill* doing;
        SKILL_ATTACK_DAMAGE_TYPE blow;
        bool frozen;
        STATES_TYPE after;
    } cases[] = {{nullptr, SADT_NORMAL, false, UST_HIT},      {nullptr, SADT_NONE, false, UST_WAIT},
                 {&swing, SADT_NORMAL, false, UST_ATTACK},    {&swing, SADT_KNOCKBACK, false, UST_HIT},
                 {&spell, SADT_KNOCKBACK, false, UST_ATTACK}, {nullptr, SADT_KNOCKBACK, true, UST_WAIT}};
    for (const auto& c : cases) {
        if (c.doing) Start(monster, *c.doing, nullptr);
        if (c.frozen) Give(monster, NewBuff(BT_FREEZING, 1));
        monster.OnHit(HitBy(hero, Blow(c.blow)));
        EXPECT_EQ(StateOf(monster), c.after) << "case " << &c - cases;
        // Every case has to begin at rest, or the flinch or attack left from the one before would
        // decide its result.
        Until([&] { return StateOf(monster) == UST_WAIT; });
    }
    EXPECT_EQ(DamageTo(monster).size(), 5u) << "a skill without a damage type deals none";
}

TEST_F(Hits, KnockBackThrowsTheUnitDownAndItFlinchesAgainAfterwards) {
    Monster& monster = Dummy({0, 0, 3});
    monster.SetDirection(engine::kRight);
    monster.OnHit(HitBy(hero, Blow(SADT_KNOCKBACK, 4)));
    Step(3);
    // The slide slows down towards its end: at half time (1/2)^3 of the push is left, so z is 3 +
    // 4 x 7/8 = 6.5. The monster faced right before the blow, so looking along -z shows that it
    // was turned towards the hero.
    EXPECT_NEAR(monster.GetPosition().z, 6.5, 0.01) << "seven eighths of the way in half the time";
    EXPECT_NEAR(monster.GetDirection().z, -1, 1e-3);
    EXPECT_TRUE(Plays(monster, "Knockout"));
    Until([&] { return StateOf(monster) == UST_WAIT; });
    EXPECT_NEAR(monster.GetPosition().z, 7, 0.01);

    Wait(0.5f);
    monster.OnHit(HitBy(hero, Blow(SADT_NORMAL)));
    Step();
    EXPECT_TRUE(Plays(monster, "Dmg"));
}

TEST_F(Hits, AUnitThatCannotBeKnockedDownSlidesAndStopsInsideTheBorder) {
    rtDataEnemy& row = NewEnemy();
    row.m_AbilityTypeList = {AT_KNOCK_BACK_RESIST};
    row.m_AbilityValueList = {1};
    // Resistance 1 prevents the fall but not the push. From z 17 a push of 10 would end at 27, so
    // it is the border that stops the slide.
    Monster& monster = Place(row, {0, 0, 17});
    monster.OnHit(HitBy(hero, Blow(SADT_KNOCKBACK, 10)));
    Step(2);
    EXPECT_TRUE(Plays(monster, "Idle"));
    EXPECT_EQ(StateOf(monster), UST_WAIT);
    EXPECT_NEAR(monster.GetPosition().z, kHalfWidth - 0.5 - monster.GetColRadius(), 0.3);
}

TEST_F(Hits, ADelayedHitLandsLaterUnlessItsTargetHasBeenParked) {
    Monster& monster = Dummy({0, 0, 3});
    HitInfo hit = HitBy(hero, Blow(SADT_NORMAL));
    hit.fDelayTime = 0.5f;
    monster.OnHit(hit);
    EXPECT_NEAR(Until([&] { return !damages.empty(); }), 0.5, 0.04);

    // The pending hit and the bleeding both belong to the monster's earlier life. The same object
    // is handed out again, as the assertion confirms, so either of them left over would cost the
    // new monster HP during the two seconds.
    monster.OnHit(hit);
    Give(monster, NewBuff(BT_BLEEDING, 9, 0.1f));
    ParkAll();
    AddHero();
    ASSERT_EQ(&Dummy({0, 0, 3}), &monster);
    Wait(2);
    EXPECT_EQ(monster.GetCurHp(), 10000);
}

TEST_F(Hits, UnitsThatAreNotReadyOrWereHiddenByTheFirstKillTakeNothing) {
    Monster &first = Dummy({-2, 0, 0}), &second = Dummy({2, 0, 0});
    // AddMonster without a following step leaves this one unready, although it stands well within
    // the sweep's range.
    Monster& unready = AddMonster(dummyRow.Index, {0, 0, 2});
    // The second monster is hidden from inside the first one's death event, while the sweep is
    // still dealing its blows. Its full HP shows that a target chosen earlier is not struck once
    // it has been hidden.
    first.OnDeadEvent.Add([&](Unit*, const HitInfo&) { units.HideUnit(&second); });
    rtDataSkill& sweep = NewAreaSkill(SDT_ATTACK, "", 5);
    sweep.m_DamageRate = {100};
    Start(hero, sweep, nullptr);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].amount, 20000) << "the whole blow, not the HP that was left";
    EXPECT_EQ(first.GetCurHp(), 0);
    EXPECT_EQ(second.GetCurHp() + unready.GetCurHp(), 20000);
}

TEST_F(Hits, SearchesMeasureBetweenSurfaces) {
    using namespace FindUnitFuntion;
    Monster &big = Dummy({0, 0, 5}), &side = Dummy({4.8f, 0, 0});
    // This makes the radius 2, so the surface lies 3 from the origin while the centre lies 5 away.
    big.SetSacle(2 / big.GetColRadius());
    const UnitList both{&big, &side}, onlyBig{&big};
    EXPECT_FLOAT_EQ(GetDistanceUnit(hero, big), 3 - hero.GetColRadius());
    EXPECT_EQ(GetFindNearUnit(both, Vec3(), 99), &side) << "its surface is nearer than the first one's centre";
    EXPECT_EQ(GetFindNearUnit(both, Vec3(), 3), nullptr);
    EXPECT_THAT(GetFindNearUnits(both, Vec3(), 3.001f), ElementsAre(&big));
    // An angle of 170 degrees opens 85 to each side, which leaves out the monster standing at 90
    // degrees.
    EXPECT_THAT(GetFindNearUnitsInAngle(both, hero, engine::kForward, 99, 170), ElementsAre(&big));
    EXPECT_THAT(GetFindNearUnits(both, hero, 99, {.listUnitExcept = &onlyBig}), ElementsAre(&side));
    // The excluded types are a bit mask, with one bit for each unit type.
    EXPECT_THAT(GetFindNearUnits(both, hero, 99, {.nExceptType = 1 << UT_MONSTER}), IsEmpty());
    Kill(side, hero);
    EXPECT_EQ(GetFindNearUnit(both, hero, 99), &big);
    EXPECT_EQ(GetFindNearUnits(both, hero, 99, {.bWithDeath = true}).size(), 2u);
}

}  // namespace
