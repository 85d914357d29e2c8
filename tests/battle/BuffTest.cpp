/*
 * Gives buffs to units directly or through skills and checks stats, healing, damage, notices and
 * effects as time passes. Unless a test sets the phase to GMP_Play, it supplies the hits itself
 * and needs no fighting AI. The expected numbers rest on a hero with 1000 HP, an attack of 100, a
 * skill attack of 200 and a defence of 10. The last argument of NewBuff changes its meaning with
 * the type: a period, a count or the index of a row.
 */
#include "battle/PlainBattle.h"

namespace {

class Buffs : public PlainBattle {
protected:
    size_t Running(const Unit& unit) const { return unit.GetBuffManager()->GetUseBuffs().size(); }
    // Leaves 100 of 1000 HP, so that healing has room to show.
    void WoundHero() { hero.GetUnitInfo()->AddHp(-900); }
    /// The hero's buff, as brought by that skill.
    void GiveBy(const rtDataSkill& skill, const rtDataBuff& buff) {
        hero.GetBuffManager()->AddBuff(&buff, SkillInfo::Create(&skill), &hero);
    }
    // The row for the clones comes from the skill's m_RuneSkillValue, not from the buff, so the
    // buff has to be given by a skill. Any unit row will do, and the first is taken. The list of
    // all units holds more than clones, hence the filter.
    UnitList RaiseClones(int count, float seconds) {
        rtDataSkill& skill = NewSkill(SDT_ONESELF);
        skill.m_RuneSkillValue = (*CorvaneDataManager::Rows<rtDataUnit>().begin())->Index;
        GiveBy(skill, NewBuff(BT_CLONE_ONESELF, seconds, 0, count));
        UnitList clones = units.GetAllUnits();
        std::erase_if(clones, [](const Unit* unit) { return unit->GetUnitType() != UT_CLONEONESELF; });
        return clones;
    }
};

TEST_F(Buffs, AbilityBuffsRaiseTheirStatForTheirTime) {
    const UnitInfo& info = *hero.GetUnitInfo();
    // Values are shares added to 1: an attack of 100 with 0.5 gives 150, a defence of 10 with 2
    // gives 30. A move speed share of -3 would fall below zero and stops at 0. The gold gain has
    // no base and shows the bare 0.75.
    const struct {
        BUFF_TYPE type;
        float value;
        std::function<double()> stat;
        double raised;
    } cases[] = {{BT_ATTACK, 0.5f, [&] { return info.GetAttackValue(); }, 150},
                 {BT_SKILLATTACK, 0.5f, [&] { return info.GetSkillAttackValue(); }, 300},
                 {BT_DEFENCE_UP, 2, [&] { return info.GetDefenceValue(); }, 30},
                 {BT_MOVE_SPEED, -3, [&] { return info.GetMoveSpeed(); }, 0},
                 {BT_ATTACK_SPEED, 0.25f, [&] { return info.GetAttackAniSpeed(); }, 1.25},
                 {BT_GOLD_GAIN_UP, 0.75f, [&] { return info.GetAbilityGoldGainUpValue(); }, 0.75}};
    for (const auto& c : cases) {
        const double before = c.stat();
        Give(hero, NewBuff(c.type, 1, c.value));
        // Looks at 0.9 and then 1.1 seconds, just before and just after the buff's one second.
        Wait(0.9f);
        EXPECT_EQ(c.stat(), c.raised) << engine::EnumName(c.type);
        Wait(0.2f);
        EXPECT_EQ(c.stat(), before) << engine::EnumName(c.type);
    }
}

TEST_F(Buffs, RowKindAndGradeDecideBetweenRefreshAndSecondBuff) {
    rtDataBuff& running = NewBuff(BT_ATTACK, 5, 0.5f);
    running.m_nBuffGrade = 2;
    running.m_strEffectName = "FX_holybullet";
    // The running buff has grade 2 and a value of 0.5. An equal or higher grade of the same kind
    // only renews its time, and the old value stays: 100 x 1.5 = 150. A lower grade, another kind
    // or a row that allows duplicates adds a second buff: 100 x (1 + 0.5 + 1) = 250.
    const struct {
        int grade;
        BUFF_KIND kind;
        bool duplicates;
        size_t count;
        double attack;
    } cases[] = {{2, BK_Buff, false, 1, 150},
                 {3, BK_Buff, false, 1, 150},
                 {1, BK_Buff, false, 2, 250},
                 {3, BK_Debuff, false, 2, 250},
                 {2, BK_Buff, true, 2, 250}};
    for (const auto& c : cases) {
        Give(hero, running);
        rtDataBuff& next = NewBuff(BT_ATTACK, 9, 1);
        next.m_nBuffGrade = c.grade;
        next.m_buffKind = c.kind;
        next.m_bBuffDuplication = c.duplicates;
        // Holds in every case, since the buff returned is either the renewed one or the new one.
        EXPECT_EQ(Give(hero, next)->GetRemainTime(), 9);
        Step();
        EXPECT_EQ(Running(hero), c.count) << "case " << &c - cases;
        EXPECT_EQ(hero.GetUnitInfo()->GetAttackValue(), c.attack);
        EXPECT_EQ(Showing("FX_holybullet"), 1);
        hero.GetBuffManager()->OnAllBuffClear();
        EXPECT_EQ(Showing("FX_holybullet"), 0) << "the effect that was started is the one that stops";
    }
    EXPECT_EQ(Give(hero, NewBuff(BT_NONE, 1)), nullptr);
}

TEST_F(Buffs, TheFirstRowPicksTheReceiverAndAResistedRowDropsTheRest) {
    rtDataEnemy& row = NewEnemy();
    row.m_AbilityTypeList = {AT_STUN_RESIST, AT_BLEEDING_RESIST};
    row.m_AbilityValueList = {1, 1};
    Monster& monster = Place(row, {0, 0, 2});
    rtDataSkill& skill = NewSkill(SDT_ATTACK);
    rtDataBuff& first = NewBuff(BT_BLEEDING_SKILLATTACK, 9);
    LinkRows(skill.m_linkBuff, {first.Index, NewBuff(BT_STUN, 9).Index, NewBuff(BT_ATTACK, 9).Index});
    monster.OnHit(HitBy(hero, skill));
    // The bleeding takes hold; the stun meets full resistance, and the attack buff behind it is
    // dropped with it. One buff is left.
    EXPECT_EQ(Running(monster), 1u);
    // Changing the first row alone sends all three to the hero, although the other two rows are as
    // before.
    first.m_buffTargetType = BTT_ALLY;
    monster.OnHit(HitBy(hero, skill));
    EXPECT_EQ(Running(hero), 3u);
}

TEST_F(Buffs, BleedingTicksEachSecondWithoutAReaction) {
    rtDataEnemy& metalRow = NewEnemy();
    metalRow.m_MonsterType = MT_Metal;
    Monster &plain = Dummy({0, 0, 3}), &burnt = Dummy({3, 0, 0}), &metal = Place(metalRow, {-3, 0, 0});
    // Ticks come at 1 and 2 seconds, so 2.5 seconds hold two. Each takes 0.125 of 10000 HP, which
    // is 1250, while a metal monster loses a fixed 7.
    Give(plain, NewBuff(BT_BLEEDING, 2.5f, 0.125f), &hero);
    Give(metal, NewBuff(BT_BLEEDING, 2.5f, 0.125f), &hero);
    // This type goes by the giver's skill attack: 0.25 x 200 = 50, once in 1.5 seconds.
    Give(burnt, NewBuff(BT_BLEEDING_SKILLATTACK, 1.5f, 0.25f), &hero);
    Give(hero, NewBuff(BT_BLEEDING_SKILLATTACK, 1.5f, 0.25f));
    Until([&] { return !damages.empty(); });
    // A tick has just landed, and the unit has not left its waiting state.
    EXPECT_EQ(StateOf(plain), UST_WAIT);
    Wait(3);
    EXPECT_THAT(DamageTo(plain), ElementsAre(1250, 1250));
    EXPECT_THAT(DamageTo(metal), ElementsAre(7, 7));
    EXPECT_THAT(DamageTo(burnt), ElementsAre(50));
    EXPECT_THAT(DamageTo(hero), IsEmpty()) << "there is no attacker to take the damage from";
}

TEST_F(Buffs, AKillingTickEndsEachBuffOnceAndTheCorpseStaysDown) {
    std::vector<BUFF_TYPE> ended;
    hero.OnDeactiveBuffEvent = [&](Buff* buff) { ended.push_back(buff->GetBuffType()); };
    rtDataBuff& stun = NewBuff(BT_STUN, 9);
    stun.m_strAnimationName = "Stun";
    Give(hero, NewBuff(BT_MOVE_SPEED, 9, -1));
    Give(hero, stun);
    // Twice the full HP, so the first tick kills. The death then ends all buffs while this one is
    // still at work, which is why a repeated notice is worth checking.
    Give(hero, NewBuff(BT_BLEEDING, 9, 2));
    Until([&] { return hero.IsDead(); });
    EXPECT_THAT(ended, ElementsAre(BT_MOVE_SPEED, BT_STUN, BT_BLEEDING));
    EXPECT_TRUE(hero.IsPlayingDeadAnimation());
    Until([&] { return !hero.IsPlayingDeadAnimation(); });
    // The stun has an animation of its own, and its end must not bring the corpse back from
    // "Death".
    Wait(1);
    EXPECT_EQ(StateOf(hero), UST_DEAD);
    EXPECT_EQ(hero.GetAnimationManager()->GetCurPlayAnimationName(), "Death");
}

TEST_F(Buffs, AClearedBuffIsToldOfBeforeItEndsAndOneThatRanOutAfter) {
    Monster& monster = Dummy({0, 0, 3});
    struct Heard {
        bool active;
        int showing;
    };
    std::vector<Heard> heard;
    // Both facts are noted inside the event, because the difference between the endings is gone
    // once the call returns.
    hero.OnDeactiveBuffEvent = [&](Buff* buff) { heard.push_back({buff->IsActive(), Showing("FX_holybullet")}); };
    const struct {
        const char* ending;
        std::function<void()> end;
        bool active;
        int showing;
    } cases[] = {{"cleared", [&] { hero.GetBuffManager()->OnAllBuffClear(); }, true, 1},
                 {"ran out", [&] { Wait(1.1f); }, false, 0},
                 {"shaken off",
                  [&] {
                      hero.OnHit(HitBy(monster, NewSkill(SDT_ATTACK)));
                      // The hit shakes the stun off in the next frame, not within OnHit.
                      Step();
                  },
                  false, 0}};
    for (const auto& c : cases) {
        rtDataBuff& stun = NewBuff(BT_STUN, 1);
        stun.m_strEffectName = "FX_holybullet";
        Give(hero, stun);
        c.end();
        ASSERT_EQ(heard.size(), 1u) << c.ending;
        EXPECT_EQ(heard[0].active, c.active) << c.ending;
        EXPECT_EQ(heard[0].showing, c.showing) << c.ending;
        EXPECT_EQ(Showing("FX_holybullet"), 0) << c.ending;
        heard.clear();
    }
}

TEST_F(Buffs, FreezingAndStunHoldAUnitAndAHitShakesOffOnlyTheStun) {
    Monster &frozen = Place(NewBrawler(), {0, 0, 5}), &stunned = Place(NewBrawler(), {5, 0, 0});
    Give(hero, NewBuff(BT_STUN, 99));
    Give(frozen, NewBuff(BT_FREEZING, 3));
    Give(stunned, NewBuff(BT_STUN, 9));
    // Play begins only after the buffs are given, so nobody can move before being held.
    phase = GMP_Play;
    // Damage of this sort must not shake off the stun; only the real hit further down does.
    stunned.OnDotHit(&hero, 1);
    Wait(1);
    // Both monsters stand 5 from the hero, so the sum stays 10 as long as none of the three moves.
    EXPECT_NEAR(Gap(hero, frozen) + Gap(hero, stunned), 10, 1e-3);

    for (Monster* monster : {&frozen, &stunned}) monster->OnHit(HitBy(hero, NewSkill(SDT_ATTACK)));
    Until([&] { return StateOf(stunned) == UST_MOVE; }, 1.5f);
    EXPECT_EQ(StateOf(frozen), UST_WAIT);
    // The hit did not shorten the freezing, which now runs out by itself after its 3 seconds.
    Until([&] { return StateOf(frozen) == UST_MOVE; }, 2);
}

TEST_F(Buffs, AUnitSlowedToAStandstillStillGetsOverAHit) {
    Monster& monster = Dummy({0, 0, 5});
    // A share of -1 brings the speed to exactly 0, so the unit is in its moving state without
    // getting anywhere when the hit comes.
    Give(monster, NewBuff(BT_MOVE_SPEED, 9, -1));
    monster.GetStateManager()->StateMove(&hero);
    Step(3);
    monster.OnHit(HitBy(hero, NewSkill(SDT_ATTACK)));
    EXPECT_NO_THROW(Until([&] { return StateOf(monster) == UST_WAIT; }, 2));
}

TEST_F(Buffs, RecoveryHealsAtOnceAndThenEachPeriodUpToFullHp) {
    WoundHero();
    Give(hero, NewBuff(BT_RECOVERY_PER_SECOND, 9, 0.375f, 2));
    Wait(1.9f);
    EXPECT_THAT(HealsOf(hero), ElementsAre(375));
    Wait(7);
    // From 100 HP, heals of 375 at 0 and 2 seconds lead to 850. The one at 4 seconds finds room
    // for just 150, and at full HP no further heal is reported.
    EXPECT_THAT(HealsOf(hero), ElementsAre(375, 375, 150));
}

TEST_F(Buffs, HitsAndKillsHealThroughBuffsAndPassivesButNotTheDead) {
    Monster &monster = Dummy({0, 0, 3}), &other = Dummy({3, 0, 0});
    const rtDataSkill& blow = NewSkill(SDT_ATTACK);
    WoundHero();
    Give(hero, NewBuff(BT_HIT_GET_HP, 1, 0.25f));
    Give(hero, NewBuff(BT_DEAD_GET_HP, 9, 1));
    RaiseHero(AT_HIT_GET_HP, 0.125f);
    RaiseHero(AT_DEAD_GET_HP, 0.015625f);
    RaiseHero(AT_RECOVERY_PER_SECOND, 0.0625f);
    // A blow of 200 brings 50 through the buff's 0.25 and 25 through the passive's 0.125.
    monster.OnHit(HitBy(hero, blow));
    monster.OnDotHit(&hero, 12800);
    Wait(5.1f);
    // The last heal is the passive recovery: 0.0625 of 1000 HP is 62.5, cut to 62. It comes once
    // within these 5.1 seconds.
    EXPECT_THAT(HealsOf(hero), ElementsAre(50, 25, 200, 62));

    Kill(hero, other);
    // The hero is already dead when its victim falls, and the wait is long enough for the recovery
    // too; neither may give HP to a corpse.
    Kill(other, hero);
    Wait(6);
    EXPECT_EQ(hero.GetCurHp(), 0);
}

TEST_F(Buffs, FocusShortensTheOtherCoolDowns) {
    rtDataSkill &slow = NewSkill(SDT_ATTACK), &focus = NewSkill(SDT_ONESELF);
    slow.m_coolTime = focus.m_coolTime = 8;
    rtDataEnemy& row = NewEnemy();
    LinkRows(row.linkSkillActive, {slow.Index, focus.Index});
    Monster& monster = Place(row, {0, 0, 3});
    const SkillList& skills = monster.GetUnitInfo()->GetActiveSkills();
    for (const auto& skill : skills) skill->UsedSkill(0);

    monster.GetBuffManager()->AddBuff(&NewBuff(BT_SKILL_COOLTIME_DOWN, 1, 0.25f), skills[1], &monster);
    // A quarter of 8 is taken off, leaving 6. The skill that brought the buff keeps its 8.
    EXPECT_EQ(skills[0]->GetCurCoolTime(), 6);
    EXPECT_EQ(skills[1]->GetCurCoolTime(), 8);
    monster.GetBuffManager()->OnAllBuffClear();
    Give(monster, NewBuff(BT_SKILL_COOLTIME_DOWN, 1, 0.5f));
    // Half of what is left goes, not half of the full 8: 6 becomes 3. No frame has run in between,
    // so the figures are exact.
    EXPECT_EQ(skills[0]->GetCurCoolTime(), 3);
    EXPECT_EQ(skills[1]->GetCurCoolTime(), 4) << "without a skill of its own it spares none";
}

TEST_F(Buffs, SummonsAndHolyBulletsComeFromTheirRows) {
    Monster& boss = Dummy({0, 0, 2});
    Give(boss, NewBuff(BT_SPAWN, 1, 2.9f, dummyRow.Index));
    // The 2.9 counts as two summons; with the boss itself that makes three.
    EXPECT_EQ(units.GetMonsters().size(), 3u);

    rtDataSkill& bullet = NewSkill(SDT_ATTACK);
    bullet.m_DamageRate = {4};
    Give(hero, NewBuff(BT_HOLLYBULLET, 1, 0, bullet.Index));
    EXPECT_EQ(Showing("FX_holybullet"), 1);
    EXPECT_EQ(hero.GetHolyBulletMoveFactor(), 2);
    Cast(hero, NewSkill(SDT_ATTACK), &boss);
    Wait(1.1f);
    Cast(hero, NewSkill(SDT_ATTACK), &boss);
    // The first cast goes off with the bullet's rate of 4, 4 x 200 = 800. The second comes after
    // the buff's one second and does the plain 200.
    EXPECT_THAT(DamageTo(boss), ElementsAre(800, 200));
    EXPECT_EQ(Showing("FX_holybullet"), 0);
}

TEST_F(Buffs, ClonesFightWithTheHerosAttackUntilTheBuffEnds) {
    Monster& monster = Dummy({2, 0, 4});
    // With the monster frozen and the hero stunned, damage to the monster can come only from the
    // clones.
    Give(monster, NewBuff(BT_FREEZING, 99));
    Give(hero, NewBuff(BT_STUN, 99));
    RaiseHero(AT_ATTACK_ABILITY_UP, 1);
    const UnitList clones = RaiseClones(2, 5);
    ASSERT_EQ(clones.size(), 2u);
    phase = GMP_Play;
    Wait(4);
    EXPECT_THAT(DamageTo(monster), testing::Not(IsEmpty()));
    // The hero's 100 doubled by the raise given before the clones were made.
    EXPECT_EQ(clones[0]->GetUnitInfo()->GetAttackValue(), 200);
    EXPECT_NEAR(clones[0]->GetUnitHpRate(), 0.2, 0.01);

    WoundHero();
    // Healing given to a clone goes to the hero instead.
    clones[0]->OnHeal(40, "FX_Heal");
    EXPECT_THAT(HealsOf(hero), ElementsAre(40));
    clones[0]->OnHit(HitBy(monster, NewSkill(SDT_ATTACK)));
    EXPECT_TRUE(clones[0]->IsDead());

    Until([&] { return StateOf(*clones[1]) == UST_DESPAWN; });
    // A clone that is already leaving is hurt once more, and must still disappear.
    clones[1]->OnDotHit(&monster, 1);
    Until([&] { return units.GetAllUnits().size() == 1; });
    Give(hero, NewBuff(BT_CLONE_ONESELF, 1, 0, 2));
    EXPECT_EQ(units.GetAllUnits().size(), 1u) << "no skill names a row for them";
}

TEST_F(Buffs, BuffItemsComeBackWithTheTimeTheyHaveLeft) {
    auto& item = AddRow<rtDataBuffItem>(nextRow++);
    LinkRows(item.linkBuff,
             {NewBuff(BT_NONE, 1).Index, NewBuff(BT_ATTACK, 99, 1).Index, NewBuff(BT_DEFENCE_UP, 2, 1).Index});
    BuffItemManager kept;
    kept.AddBuffItem(&item);
    for (int frame = 0; frame < 30; ++frame) kept.OnUpdate();
    kept.AddBuffItem(&hero);
    ASSERT_EQ(Running(hero), 2u);
    // Thirty frames make one second. The attack row alone would last 99, but the whole item runs
    // for 2 here, so 1 is left. The BT_NONE row gives no buff, hence two running.
    EXPECT_NEAR(hero.GetBuffManager()->GetUseBuff(BT_ATTACK)->GetRemainTime(), 1, 1e-3);
    // One frame more than the second that remains, so the item is certain to be over.
    for (int frame = 0; frame < 31; ++frame) kept.OnUpdate();
    EXPECT_THAT(kept.m_listBuffItem, IsEmpty());
}

}  // namespace
