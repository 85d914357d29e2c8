/*
 * Lets units fight by their own AI and checks whom they choose, when they use skills and how they
 * move. The fixture puts the battle into play, and Hold freezes the units whose actions would blur
 * a result. Tests build their data rows first, place units from them, then run frames with Step,
 * Wait or Until and read the log of damages. Amounts serve as fingerprints: a brawler's plain blow
 * does 20 to the hero, its Skill01 does 40.
 */
#include "battle/PlainBattle.h"
#include "player/levels/LevelInfoManager.h"

namespace {

class Minds : public PlainBattle {
protected:
    Minds() { phase = GMP_Play; }

    /// Freezing, unlike a stun, outlasts hits.
    void Hold(Unit& unit) { Give(unit, NewBuff(BT_FREEZING, 999)); }
    // The cool time of 50 is longer than these tests run, so a rune can be used once in each. The
    // rune is returned for further settings.
    rtDataSkill& Equip(rtDataSkill& rune, int slot = 0) {
        rune.m_coolTime = 50;
        EquipRune(AddRow<rtDataPlayerSkill>(nextRow++).Index, rune.Index, slot);
        return rune;
    }
    // The guardian borrows a new brawler's template and normal attack, but has its own special and
    // farewell skills. One frame passes before it is returned.
    Guardian& Pet(const Vec3& position) {
        const rtDataEnemy& brawler = NewBrawler();
        rtDataSkill& special = NewSkill(SDT_ATTACK, "Skill01");
        special.m_coolTime = 50;
        rtDataSkill& farewell = NewSkill(SDT_ONESELF, "DeSpawn");
        auto& row = AddRow<rtDataGuardian>(nextRow++);
        row.m_strTemplate = brawler.m_strTemplate;
        row.m_moveSpeed = 6;
        row.m_findEnemyDistance = 4;
        row.m_SkillAttackApplyRate = 4;
        LinkRows(row.linkSkillNormal, {brawler.linkSkillNormal.GetDataIndex()});
        LinkRows(row.linkSkillActive, {special.Index});
        LinkRows(row.linkSkillDeSpawn, {farewell.Index});
        Guardian& pet = AddGuardian(row.Index, position);
        Step();
        return pet;
    }
    // Compares exactly, so the expected amount must be one that the skill's numbers yield without
    // rounding.
    int Taken(const Unit& unit, double damage) const {
        return static_cast<int>(std::ranges::count(DamageTo(unit), damage));
    }
};

TEST_F(Minds, TheHeroWalksRoundThePillarAndKeepsUpItsCombo) {
    hero.InitMoveData({12, 0, 6}, engine::kForward);
    Monster& monster = Dummy({12, 0, 17});
    Hold(monster);
    Until([&] {
        // Checked on each poll along the way, not just on arrival, so a path that cuts through the
        // pillar fails.
        EXPECT_GT(glm::distance(hero.GetPosition(), kPillar), kPillarRadius);
        return !damages.empty();
    });
    // Seven more blows must follow, each within 0.9 seconds of the last, which a broken combo
    // would miss.
    for (size_t blows = 1; blows < 8; ++blows) EXPECT_LT(Until([&] { return damages.size() > blows; }), 0.9f) << blows;
}

TEST_F(Minds, TheHeroUsesItsSkillsUnaskedOnlyWithTheSwitchOn) {
    Equip(NewSkill(SDT_ATTACK, "Skill_Leap")).m_DamageRate = {7};
    Monster& monster = Dummy({0, 0, 2});
    Hold(monster);
    Wait(3);
    // 1400 is the mark of the leap: a skill attack of 200 times the rate of 7.
    EXPECT_EQ(Taken(monster, 1400), 0);
    hero.SetUseAutoActiveSkill(true);
    Kill(monster, hero);
    Hold(Dummy({0, 0, 6}));
    Wait(8);
    // Counted over all victims. The cool time of 50 outlasts the 8 seconds, so one use is the most
    // there can be.
    EXPECT_EQ(std::ranges::count(damages, 1400, &Report::amount), 1);
}

TEST_F(Minds, ASkillButtonWorksWithoutATargetButASlashSaysWhyNot) {
    const int leap = Equip(NewSkill(SDT_JUMP_ATTACK, "Skill_Leap")).Index;
    const int slash = Equip(NewSkill(SDT_SLASH, "Skill_Slash"), 1).Index;
    const int roar = Equip(NewSkill(SDT_ONESELF, "Skill_Roar"), 2).Index;
    Hold(Dummy({0, 0, -18}));
    std::vector<std::string> warnings;
    hero.GetAI()->SetEvent([&](const std::string& text) { warnings.push_back(text); });

    EXPECT_FALSE(hero.UseActiveSkill(slash));
    EXPECT_THAT(warnings, ElementsAre(CorvaneDataManager::ToLocalize("$strKey_UI_Message_Skill_CanNotUse")));
    EXPECT_TRUE(hero.UseActiveSkill(leap));
    EXPECT_FALSE(hero.UseActiveSkill(roar)) << "one skill at a time";
    // The leap has to be over first, or the next refusal could come from the skill still running
    // instead of its cool time.
    Until([&] { return StateOf(hero) != UST_ATTACK; });
    EXPECT_FALSE(hero.UseActiveSkill(leap)) << "cooling down";
    units.OnPause(true);
    EXPECT_FALSE(hero.UseActiveSkill(roar));
    units.OnPause(false);
    // The same skill works once the pause ends, which shows that the pause alone had stopped it.
    EXPECT_TRUE(hero.UseActiveSkill(roar));
}

TEST_F(Minds, MonstersWanderUntilTheySeeTheHeroButBossesStand) {
    Hold(hero);
    rtDataEnemy& row = NewBrawler();
    // Too short a sight for either monster to notice the hero from its place.
    row.m_findEnemyDistance = 1;
    Monster &wanderer = Place(row, {-10, 0, -10}), &boss = Place(row, {10, 0, -10}, true);
    Until([&] { return StateOf(wanderer) == UST_MOVE; }, 30);
    const Vec3 start = wanderer.GetPosition();
    Wait(1);
    // Wandering goes at about one unit a second.
    EXPECT_NEAR(glm::distance(wanderer.GetPosition(), start), 1, 0.05);
    Wait(6);
    EXPECT_NEAR(glm::distance(boss.GetPosition(), Vec3(10, 0, -10)), 0, 1e-3);

    // The row is changed while its monsters are alive, and the test relies on them going by the
    // new distance.
    row.m_findEnemyDistance = 99;
    Until([&] { return Taken(hero, 20) >= 3; }, 15);
}

TEST_F(Minds, AHitProvokesItsVictimAndTheAlliesNearIt) {
    Hold(hero);
    rtDataEnemy& row = NewBrawler();
    // With no sight of their own, the monsters can learn of the hero only through the hit.
    row.m_findEnemyDistance = 0;
    row.m_findAllyAttackDistance = 3;
    // The others stand 2.9, 3.5 and 9 from the victim, against an alarm distance of 3. The first
    // is reached at once; the second only when the bodies' radii are taken off; the third by
    // neither measure.
    Monster &victim = Place(row, {-10, 0, 0}, true), &alarmed = Place(row, {-10, 0, 2.9f}, true);
    Monster &onlooker = Place(row, {-10, 0, -3.5f}, true), &far = Place(row, {-10, 0, 9}, true);
    victim.OnHit(HitBy(hero, NewSkill(SDT_ATTACK)));
    EXPECT_EQ(alarmed.GetAI()->GetAggroTarget(), &hero);
    EXPECT_EQ(onlooker.GetAI()->GetAggroTarget(), nullptr) << "the alarm reaches from centre to centre";
    // The flinch is noticed in the next frame, while the alarm already worked inside OnHit.
    Step();
    EXPECT_EQ(victim.GetAI()->GetAggroTarget(), &hero);
    EXPECT_EQ(onlooker.GetAI()->GetAggroTarget(), &hero) << "a flinch is seen from surface to surface";
    EXPECT_EQ(far.GetAI()->GetAggroTarget(), nullptr);
}

TEST_F(Minds, ATauntComesFirstAndAGuardianThatLeftIsForgotten) {
    Hold(hero);
    Guardian& pet = Pet({5, 0, 0});
    Hold(pet);
    Give(pet, NewBuff(BT_AGGRO, 5));
    // Far from the guardian, so that its taunt, not its nearness, has to explain the first blow.
    Monster& monster = Place(NewBrawler(), {-1.5f, 0, 2});
    Until([&] { return !damages.empty(); });
    EXPECT_EQ(damages[0].unit, &pet);

    // Waits out the blow under way, so that the hit meets a monster at rest.
    Until([&] { return StateOf(monster) == UST_WAIT; });
    monster.OnHit(HitBy(pet, NewSkill(SDT_ATTACK)));
    Step();
    ASSERT_EQ(monster.GetAI()->GetAggroTarget(), &pet);
    // Takes away the taunt along with the freezing, leaving the hit as the monster's only tie to
    // the guardian.
    pet.GetBuffManager()->OnAllBuffClear();
    pet.OnDeSpawn();
    EXPECT_EQ(StateOf(pet), UST_DESPAWN);
    Until([&] { return units.GetGuardians().empty(); });
    Until([&] { return Taken(hero, 20) > 0; });
}

TEST_F(Minds, AWoundedMonsterUsesItsDesperateSkillAsOftenAsItMay) {
    Hold(hero);
    rtDataSkill& rage = NewSkill(SDT_ATTACK, "Skill01");
    rage.m_SkillStartHpPercent = 0.5f;
    rage.m_SkillUseMaxCount = 2;
    rtDataEnemy& row = NewBrawler();
    LinkRows(row.linkSkillActive, {rage.Index});
    Monster& monster = Place(row, {0, 0, 1.5f});
    Wait(4);
    EXPECT_EQ(Taken(hero, 40), 0);
    monster.OnDotHit(&hero, 5000);
    Step();
    // Healed again after one frame, yet both uses are still expected: once set off, the skill does
    // not need the wound to last.
    monster.GetUnitInfo()->FillHp();
    // Long enough for a third use, which the maximum count of 2 must prevent.
    Wait(15);
    EXPECT_EQ(Taken(hero, 40), 2);
}

TEST_F(Minds, AWoundedMonsterFleesTheWayTheHeroFacesOncePerLife) {
    Hold(hero);
    auto level = std::make_shared<StageLevelInfo>();
    auto& points = level->m_listSpawnGroup.emplace_back(std::make_shared<SpawnGroup>())->m_listSpawn;
    // One refuge on either side of the hero; the one at 15 lies the way it faces.
    for (const float z : {-15, 15}) points.emplace_back(std::make_shared<Spawn>())->m_vPos = {0, 0, z};
    LevelInfoManager::Instance()->ChangeLevelInfo(level);
    auto& rule = AddRow<rtDataAIEscape>(nextRow++);
    rule.m_eEscapeType = ET_HP;
    rule.m_fEscapeValue = 0.3f;
    rule.m_nEscapeRate = 99;
    rtDataEnemy& row = NewBrawler();
    row.m_attackDelay = 2;
    row.m_findEnemyDistance = 99;
    row.m_nEscapeMaxCount = 1;
    LinkRows(row.linkAIEscape, {rule.Index});

    Monster& monster = Place(row, {0, 0, 1.5f});
    Until([&] { return !damages.empty(); });
    monster.OnDotHit(&hero, 7500);
    Until([&] { return StateOf(monster) == UST_ESCAPE; });
    // From 1.5 to 15 is 13.5 units, and at a speed of 3.6 that takes 3.75 seconds.
    EXPECT_NEAR(Until([&] { return StateOf(monster) != UST_ESCAPE; }), 13.5 / 3.6, 0.1);
    EXPECT_NEAR(monster.GetPosition().z, 15, 0.01);
    // The total includes the blow before the flight. The monster is still wounded, so it is the
    // escape count of 1 that lets it come back and fight.
    Until([&] { return Taken(hero, 20) == 4; }, 15);
}

TEST_F(Minds, AGuardianFollowsWarpsAndFightsWithItsMastersAttack) {
    Hold(hero);
    Guardian& pet = Pet({0, 0, -8});
    Wait(2);
    EXPECT_LT(Gap(hero, pet), 1.2f);
    hero.InitMoveData({0, 0, 17}, engine::kRight);
    Step(2);
    // Two frames are too few to walk there, so the guardian must have warped to 1.5 behind the
    // hero, which faces right.
    EXPECT_NEAR(glm::distance(pet.GetPosition(), Vec3(-1.5f, 0, 17)), 0, 0.01);

    RaiseHero(AT_ATTACK_ABILITY_UP, 0.5f);
    Monster& monster = Dummy({-4, 0, 17});
    Hold(monster);
    Wait(3);
    pet.UseActiveSkill();
    Wait(3);
    // The hero's 100 raised by half: the guardian's normal blows use its master's attack.
    EXPECT_GT(Taken(monster, 150), 1);
    EXPECT_EQ(Taken(monster, 200), 1) << "its skill attack is its own: 50 x 4";

    Kill(hero, monster);
    // Lets a blow already begun land before the log is emptied.
    Wait(1.5f);
    damages.clear();
    Wait(3);
    EXPECT_THAT(damages, IsEmpty()) << "it does not fight on for a dead master";
}

TEST_F(Minds, ARevivedHeroIsKnownOnceAndAttackedAgain) {
    Guardian& pet = Pet({0, 0, -1});
    Monster& monster = Place(NewBrawler(), {0, 0, 9});
    Kill(hero, monster);
    Step(2);
    EXPECT_FALSE(monster.CheckEnemyUnit(&hero));

    hero.OnRevival();
    units.RevivalUnit(&hero);
    EXPECT_EQ(hero.GetCurHp(), 1000);
    // Reviving must not enter the hero a second time in the guardian's list.
    EXPECT_THAT(pet.GetAI()->GetAllyList(), ElementsAre(&hero));
    EXPECT_NEAR(Until([&] { return !hero.IsRevival(); }), 1, 0.04);
    // Both sides have to take up the fight again: the monster hits the hero, and is itself hit.
    Until([&] { return Taken(hero, 20) > 0 && !DamageTo(monster).empty(); });
}

TEST_F(Minds, AnOpposingHeroFightsWithItsSavedSkills) {
    Hold(hero);
    BasePlayerInfo rival;
    rival.m_strNickName = "Rival";
    rival.m_SlotSkill[0]->m_nSkillIndex = AddRow<rtDataPlayerSkill>(nextRow++).Index;
    rival.m_SlotSkill[0]->m_nSelectRuneIndex = NewSkill(SDT_ATTACK, "Skill_Leap").Index;
    const PKPlayer* opponent = units.CreatePKPlayer(rival, {0, 0, 5}, -engine::kForward);
    EXPECT_EQ(opponent->GetUnitViewName(), "Rival");
    EXPECT_TRUE(hero.CheckEnemyUnit(opponent));
    Until([&] { return Plays(*opponent, "Skill_Leap") && Taken(hero, 1) > 0; });
}

}  // namespace
