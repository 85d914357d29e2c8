/*
 * Runs each kind of skill on the hero and checks whom it strikes, how hard, and where everyone
 * ends up. Most tests place monsters, fill in a skill row, start it and step the battle until the
 * hero leaves the attack state or an effect appears. The animation clip sets the moments of the
 * strikes, while the row supplies rates, range and the number of loops, visits or explosions.
 * Different damage rates for each strike make the order visible in the recorded amounts. Some
 * tests call a skill's or projectile's methods by hand to reach moments that a clip does not
 * produce.
 */
#include <cmath>
#include <numbers>

#include "battle/PlainBattle.h"
#include "battle/skills/ProjectilManager.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillManager.h"
#include "player/items/GameItemInfo.h"
#include "presentation/animation/AniEventInfo.h"

namespace {

class Skills : public PlainBattle {
protected:
    /// The hero's three normal blows, at rates 1, 2 and 3.
    rtDataSkill& Combo() {
        rtDataSkill* next = nullptr;
        // Built from the last blow to the first, because a row can link only to an index that
        // exists already. The loop ends on step 1, which is the blow a caller starts with.
        for (int step = 3; step > 0; --step) {
            rtDataSkill& skill = NewSkill(SDT_ATTACK, "Attack0" + std::to_string(step));
            skill.m_skillType = ST_NORMAL;
            skill.m_attackRange = 1;
            skill.m_DamageRate = {static_cast<float>(step)};
            if (next) LinkRows(skill.linkSkillNext, {next->Index});
            next = &skill;
        }
        return *next;
    }
    rtDataSkill& Shot() {
        rtDataSkill& skill = NewSkill(SDT_PROJECTILE, "Skill_Wave");
        skill.m_projectileSpeed = 10;
        // The hit effect differs from the one in flight, so tests can count shots and impacts
        // separately.
        skill.m_projectileHitEffect = "FX_Heal";
        return skill;
    }
    void Launch(Unit& target) {
        Start(hero, Shot(), &target);
        // The shot leaves some frames after the skill starts. Waiting for a count of exactly 1
        // requires that no earlier shot is still out.
        Until([] { return Showing("FX_shot_wave") == 1; });
    }
};

TEST_F(Skills, AComboGoesOnWhileItsTargetLivesAndIsNear) {
    const struct {
        float gap;
        double hp;
        std::vector<double> damage;
    } cases[] = {{0.5f, 10000, {100, 200, 300}}, {0.5f, 250, {100, 200}}, {1.8f, 10000, {100}}, {2.5f, 10000, {}}};
    for (const auto& c : cases) {
        Monster& monster = Dummy({0, 0, 9});
        // The gap is meant between surfaces, so both radii are added, and they are known only once
        // the monster exists. With 250 HP the second blow brings the total to 300 and kills, so
        // the third is not struck. At 1.8 the first blow still lands but the combo does not go on,
        // and at 2.5 even the first one misses.
        monster.SetPosition({0, 0, c.gap + hero.GetColRadius() + monster.GetColRadius()});
        monster.GetUnitInfo()->AddHp(c.hp - 10000);
        damages.clear();
        Cast(hero, Combo(), &monster);
        EXPECT_EQ(DamageTo(monster), c.damage) << "gap " << c.gap;
        units.HideUnit(&monster);
        Wait(2);
    }
}

TEST_F(Skills, AClipWithManyHitsSharesOutTheDamageAndPaysGoldForEach) {
    Monster& monster = Dummy({0, 0, 2});
    rtDataSkill& flurry = NewSkill(SDT_ATTACK, "Skill_Flurry");
    flurry.m_skillAbilityType = AT_GOLD_GAIN_UP;
    flurry.m_skillAbilityValue = 0.5f;
    Start(hero, flurry, &monster);
    EXPECT_EQ(countedSkill, flurry.Index);
    Until([&] { return StateOf(hero) == UST_WAIT; });
    // The clip strikes four times, so the 200 of a single skill hit is split into 4 x 50. The gold
    // rate is not split: each strike reports the full 0.5.
    EXPECT_THAT(DamageTo(monster), ElementsAre(50, 50, 50, 50));
    EXPECT_THAT(goldRates, ElementsAre(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(countedSkill, 0);
}

TEST_F(Skills, ASkillWithoutAClipOrAKindEndsEvenWhenStartedOnTheRun) {
    Monster& monster = Dummy({0, 0, 5});
    // Only the skill with an empty clip strikes, at once, which accounts for the single 200 below.
    // The unknown clip and the kind without an implementation have to end without a blow, or Cast
    // would go on waiting.
    for (const rtDataSkill* skill : {&NewSkill(SDT_ATTACK), &NewSkill(SDT_ATTACK, "Unknown"), &NewSkill(SDT_METEOR)}) {
        // Running first makes sure that the hero ends up in the idle clip rather than going on
        // with the running one.
        hero.GetStateManager()->StateMove({-15, 0, 0}, 1);
        Step(3);
        Cast(hero, *skill, &monster);
        Step(2);
        EXPECT_TRUE(Plays(hero, "Idle"));
    }
    EXPECT_THAT(DamageTo(monster), ElementsAre(200));
}

TEST_F(Skills, PassiveAndOneSelfSkillsBringBuffsToTheirTargets) {
    rtDataSkill &aura = NewSkill(SDT_PASSIVE), &roar = NewSkill(SDT_ONESELF, "Skill_Roar");
    aura.m_skillType = ST_PASSIVE;
    aura.m_skillAttackTargetType = roar.m_skillAttackTargetType = SATT_MINE;
    // The aura keeps the damage type that NewSkill sets, yet the list of damages stays empty, so a
    // passive skill only hands out its buffs. Each buff value of 1 adds the base once more: attack
    // 100 becomes 200, defence 10 becomes 20.
    roar.m_skillAttackDamageType = SADT_NONE;
    LinkRows(aura.m_linkBuff, {NewBuff(BT_ATTACK, 9, 1).Index});
    LinkRows(roar.m_linkBuff, {NewBuff(BT_DEFENCE_UP, 9, 1).Index});
    Cast(hero, aura, nullptr);
    Cast(hero, roar, nullptr);
    EXPECT_EQ(hero.GetUnitInfo()->GetAttackValue(), 200);
    EXPECT_EQ(hero.GetUnitInfo()->GetDefenceValue(), 20);
    EXPECT_THAT(damages, IsEmpty());
}

TEST_F(Skills, CleaveStrikesItsConeOnceInEachLoop) {
    Monster &ahead = Dummy({0, 0, 2}), &behind = Dummy({0, 0, -2});
    rtDataSkill& cleave = NewAreaSkill(SDT_CLEAVE, "Skill_Whirlwind", 3);
    // Three loops use the first three rates, giving 200, 400 and 600, and the fourth rate stays
    // unused. The cone of 180 degrees reaches 90 to each side and so leaves out the monster
    // behind.
    cleave.m_RuneSkillValue = 3;
    cleave.m_attackAngle = 180;
    cleave.m_DamageRate = {1, 2, 3, 4};
    cleave.m_RuneEffect = "FX_rune_whirl";
    Cast(hero, cleave, &ahead);
    EXPECT_EQ(Showing("FX_rune_whirl"), 0);
    EXPECT_THAT(DamageTo(ahead), ElementsAre(200, 400, 600));
    EXPECT_THAT(DamageTo(behind), IsEmpty());
}

TEST_F(Skills, DashStrikesEachUnitOnItsWayOnceAndStaysOnTheMap) {
    Monster &first = Dummy({0, 0, 3}), &second = Dummy({1, 0, 7}), &aside = Dummy({6, 0, 5});
    rtDataSkill& dash = NewAreaSkill(SDT_DASH, "Skill_Dash", 2);
    // The value is the length of the dash, which ends at z 10 when the end clip begins. That clip
    // carries the hero on past 12.
    dash.m_RuneSkillValue = 10;
    Start(hero, dash, nullptr);
    Until([&] { return Plays(hero, "Skill02_End"); });
    EXPECT_NEAR(hero.GetPosition().z, 10, 0.3) << "the crowd jostles a little";
    Until([&] { return StateOf(hero) == UST_WAIT; });
    EXPECT_GT(hero.GetPosition().z, 12);
    EXPECT_THAT(DamageTo(first), ElementsAre(200));
    EXPECT_THAT(DamageTo(second), ElementsAre(200));
    EXPECT_THAT(DamageTo(aside), IsEmpty());

    Start(hero, dash, nullptr);
    Until([&] {
        // Checked on every step of the wait, so even a brief excursion over the border would be
        // noticed, not just a wrong final position.
        EXPECT_LT(hero.GetPosition().z, kHalfWidth - 0.4f);
        return StateOf(hero) == UST_WAIT;
    });
    EXPECT_GT(hero.GetPosition().z, kHalfWidth - 2);
}

TEST_F(Skills, SlashVisitsTheFirstEnemiesInTurn) {
    rtDataSkill& slash = NewSkill(SDT_SLASH, "Skill_Slash");
    slash.m_RuneSkillValue = 3;
    slash.m_DamageRate = {1, 2, 3};
    // With no enemy on the map the slash has nowhere to go and must still come to an end.
    Cast(hero, slash, nullptr);

    std::vector<Monster*> monsters;
    for (const Vec3& place : {Vec3(-9, 0, 0), Vec3(9, 0, 0), Vec3(0, 0, -9), Vec3(0, 0, 2)})
        monsters.push_back(&Dummy(place));
    Cast(hero, slash, nullptr);
    // The visits follow the order in which the monsters were added, not their distance: the three
    // at 9 away take 200, 400 and 600, while the nearest, added last, is left alone after three
    // visits.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(10000 - monsters[i]->GetCurHp(), i < 3 ? 200 * (i + 1) : 0);
    EXPECT_LT(Gap(hero, *monsters[2]), 1.2f);
}

TEST_F(Skills, ASlashLooksForEnemiesAgainAtEachDashStart) {
    Monster& first = Dummy({-9, 0, 0});
    rtDataSkill& slash = NewSkill(SDT_SLASH, "Skill_Slash");
    slash.m_RuneSkillValue = 3;
    Start(hero, slash, nullptr);
    Until([&] { return hero.GetPosition() != Vec3(0); });
    // One that comes while the slash is under way is found by a dash start that follows.
    Monster& second = Dummy({9, 0, 0});
    // Stands in for the dash event of the clip. The value 3 leaves visits to spare, so the
    // newcomer can be taken up, and the first monster must not be struck a second time.
    hero.GetSkillManager()->GetSkill(SDT_SLASH)->OnAttack_MoveStart();
    Until([&] { return StateOf(hero) == UST_WAIT; });
    EXPECT_THAT(DamageTo(first), ElementsAre(200));
    EXPECT_THAT(DamageTo(second), ElementsAre(200));
}

TEST_F(Skills, ADashStartAfterTheEndIsStillHeardButMovesAndStrikesNobody) {
    Monster& monster = Dummy({0, 0, 4});
    // Both light their rune again; the slash, whose one visit is done, then only finishes.
    const struct {
        SKILL_DETAIL_TYPE kind;
        std::string clip;
        int runes;
    } cases[] = {{SDT_DASH, "Skill_Dash", 1}, {SDT_SLASH, "Skill_Slash", 1}};
    for (const auto& c : cases) {
        rtDataSkill& skill = NewAreaSkill(c.kind, c.clip, 2);
        skill.m_RuneSkillValue = 1;
        skill.m_RuneEffect = "FX_rune_whirl";
        Cast(hero, skill, nullptr);
        damages.clear();
        const Vec3 at = hero.GetPosition();
        // Counted afresh for each case, because the rune lit by the late call of the case before
        // may still be showing.
        const int before = Showing("FX_rune_whirl");
        hero.GetSkillManager()->GetSkill(c.kind)->OnAttack_MoveStart();
        EXPECT_EQ(Showing("FX_rune_whirl"), before + c.runes) << c.clip;
        Step(10);
        EXPECT_EQ(hero.GetPosition(), at) << c.clip;
        EXPECT_THAT(DamageTo(monster), IsEmpty()) << c.clip;
    }
}

TEST_F(Skills, JumpLandsAtItsTargetAndOneRuneCrushesWhatIsUnderfoot) {
    Monster &target = Dummy({0, 0, 6}), &bystander = Dummy({2.5f, 0, 5});
    target.SetSacle(0.5f);
    // This row is edited in place of a new one because the behaviour under test belongs to it.
    // Ability, push and buffs are cleared so that only the two rates shape the result: 3 for the
    // target, 200 x 3 = 600, and 1 for the bystander.
    auto& crush = EditRow<rtDataSkill>(11114);
    crush.m_DamageRate = {1, 3};
    crush.m_attackRange = 8;
    crush.m_WideAttackRange = 3;
    crush.m_skillAbilityType = AT_NONE;
    crush.m_skillAttackKnockBackDistance = 0;
    crush.m_linkBuff.Clear();
    Cast(hero, crush, &target);
    EXPECT_NEAR(Gap(hero, target), hero.GetColRadius() + target.GetColRadius(), 0.05);
    EXPECT_THAT(DamageTo(target), ElementsAre(600));
    EXPECT_THAT(DamageTo(bystander), ElementsAre(200));

    hero.InitMoveData({0, 0, -15}, engine::kForward);
    Cast(hero, NewSkill(SDT_JUMP_ATTACK, "Skill_Leap"), &target);
    // The target is 21 away and the range is 10, so the leap from z -15 ends at -5.
    EXPECT_NEAR(hero.GetPosition().z, -5, 0.01) << "no further than its range";
}

TEST_F(Skills, BlowSendsALineOfExplosions) {
    std::vector<Monster*> line;
    for (const float z : {2, 4, 6, 8}) line.push_back(&Dummy({0, 0, z}));
    // The explosions fall 2 apart, and a radius of 0.5 keeps each from reaching the neighbouring
    // monsters. Three of them cover z 2, 4 and 6 with rising rates, and the monster at 8 is
    // spared.
    rtDataSkill& blow = NewAreaSkill(SDT_BLOW, "Skill_Quake", 0.5f);
    blow.m_RuneSkillValue = 3;
    blow.m_DamageRate = {1, 2, 3};
    Cast(hero, blow, line[0]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(10000 - line[i]->GetCurHp(), i < 3 ? 200 * (i + 1) : 0);

    blow.m_strAniName = "Skill02_End";
    EXPECT_NO_THROW(Cast(hero, blow, line[0])) << "a clip that never strikes ends it too";
}

TEST_F(Skills, AuthorityPullsTheLivingInAndLeavesTheDeadDead) {
    Monster &far = Dummy({0, 0, 7}), &doomed = Dummy({-7, 0, 0});
    Cast(hero, NewAreaSkill(SDT_AUTHORITY, "Skill_Pull", 7), nullptr);
    const float touching = hero.GetColRadius() + far.GetColRadius();
    // The pull stops short of contact, leaving a gap of roughly half a unit to one unit between
    // the surfaces.
    EXPECT_THAT(Gap(hero, far) - touching, testing::AllOf(testing::Gt(0.49f), testing::Lt(1.0f)));
    EXPECT_THAT(DamageTo(far), ElementsAre(200));

    Start(hero, NewSkill(SDT_AUTHORITY, "Skill_Pull"), &doomed);
    Step(3);
    // The victim dies three steps into the skill. What remains of the pull and its blow must
    // neither revive it nor report a second death.
    Kill(doomed, hero);
    Wait(1);
    EXPECT_TRUE(doomed.IsDead());
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(Skills, WideAttackMarksTheGroundAroundItsTargetOrItsOwner) {
    Monster &target = Dummy({0, 0, 8}), &beside = Dummy({2, 0, 8}), &near = Dummy({0, 0, 2});
    const rtDataSkill& storm = NewAreaSkill(SDT_WIDE_ATTACK, "Skill_Storm", 3);
    Start(hero, storm, &target);
    const engine::Node* marker = driver.Find("FX_magic_line");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Position(), target.GetPosition());
    // The marker's scale equals the skill's range, so it shows the area that will be struck.
    EXPECT_EQ(marker->LocalScale(), Vec3(3));
    Until([] { return Showing("FX_strike_lightning") == 1; });
    EXPECT_NEAR(Until([&] { return !damages.empty(); }), 0.1, 0.04);
    Until([&] { return StateOf(hero) == UST_WAIT; });
    EXPECT_FALSE(marker->IsActive());
    EXPECT_THAT(DamageTo(near), IsEmpty());

    Cast(hero, storm, nullptr);
    // One blow each over both casts: the first storm, centred on the target, struck the far pair,
    // and the second, centred on the hero, reached only the near monster.
    for (const Monster* monster : {&target, &beside, &near}) EXPECT_THAT(DamageTo(*monster), ElementsAre(200));
}

TEST_F(Skills, AProjectileFliesAtItsSpeedAndRestsInAPause) {
    Monster& monster = Dummy({0, 0, 9});
    Launch(monster);
    units.OnPause(true);
    // Two seconds would be ample for the 9 units at 10 a second, so the empty list shows that the
    // shot really rests.
    Wait(2);
    EXPECT_THAT(damages, IsEmpty());
    units.OnPause(false);
    EXPECT_NEAR(Until([&] { return !damages.empty(); }), 0.8, 0.1);
    EXPECT_THAT(DamageTo(monster), ElementsAre(200));
    Step();
    EXPECT_EQ(Showing("FX_shot_wave"), 0);
    EXPECT_EQ(Showing("FX_Heal"), 1);
}

TEST_F(Skills, AnArcedFlightRisesTwoUnitsHalfwayAndLandsOnItsTarget) {
    Monster& monster = Dummy({0, 0, 9});
    Launch(monster);
    Projectile* shot = engine::TheWorld().FindInScene<Projectile>();
    ASSERT_NE(shot, nullptr);
    shot->SetPause(true);  // flown by hand below
    const Vec3 start = shot->GetPosition();
    // The arc is sin(pi x left / whole) x 2 over the level track, "left" taken before each step.
    float highest = 0;
    int steps = 0;
    for (bool flying = true; flying && steps < 100; ++steps) {
        Step();
        const float left = glm::distance(Vec3(0, start.y, 9), shot->GetPosition());
        // GetPosition gives the level track and the node's position adds the lift. With the whole
        // way left the lift is 2 x sin(pi) = 0, with half of it left 2 x sin(pi / 2) = 2. The
        // result turns false on arrival, and the limit of 100 steps keeps a shot that never
        // arrives from looping forever.
        flying = shot->Move_Curve(monster.GetPosition());
        if (steps == 0) {
            EXPECT_NEAR(shot->GetNode().Position().y, start.y, 1e-4f) << "no lift on the first step";
        }
        highest = std::max(highest, shot->GetNode().Position().y - start.y);
        EXPECT_LE(shot->GetNode().Position().y - start.y,
                  2 * std::sin(std::numbers::pi_v<float> * left / (9 - start.z)) + 1e-3f);
    }
    // 10 units a second at 30 frames a second go a third of a unit a step, so one step starts within a sixth of a unit
    // of halfway, where the arc is within 0.01 of its top.
    EXPECT_NEAR(highest, 2, 0.01f);
    EXPECT_NEAR(steps, std::ceil((9 - start.z) * 3), 1);
    EXPECT_NEAR(shot->GetPosition().z, 9, 1e-3f);
    EXPECT_NEAR(shot->GetPosition().y, start.y, 1e-4f) << "the ground track stays at the launch height";
}

TEST_F(Skills, ProjectilesChangeLayerWithEverythingBelowThem) {
    Monster& monster = Dummy({0, 0, 9});
    ProjectilManager projectiles(hero);
    AniEvent_AttackHit launch;
    launch.m_strEffectName = "FX_shot_wave";
    Skill& skill = *hero.GetSkillManager()->GetSkill(SDT_PROJECTILE);
    // The skill is started first so that it holds its target and row when the projectiles are
    // added by hand.
    skill.Start(&monster, SkillInfo::Create(&Shot()));
    projectiles.AddProjectile(skill, &monster, launch);
    projectiles.AddProjectile(skill, &monster, launch);
    projectiles.ChangeLayer(engine::Layer("UI"));
    const auto shots = engine::TheWorld().FindAllInScene<Projectile>();
    ASSERT_EQ(shots.size(), 2u);
    for (const Projectile* shot : shots) {
        EXPECT_EQ(shot->GetNode().GetLayer(), engine::Layer("UI"));
        for (const engine::Node* child : shot->GetNode().Children()) EXPECT_EQ(child->GetLayer(), engine::Layer("UI"));
    }
    // Both shots go back to their pool at once, without having to land first.
    projectiles.ForceDelProjectile();
    EXPECT_EQ(Showing("FX_shot_wave"), 0);
}

TEST_F(Skills, AProjectileStrikesNobodyOnceEitherEndIsOutOfTheFight) {
    // The target dies, the target is hidden, or the hero dies. The hero's death comes last because
    // he could not launch another shot after it.
    const std::function<void(Monster&)> endings[] = {[&](Monster& target) { target.OnDotHit(nullptr, 1e9); },
                                                     [&](Monster& target) { units.HideUnit(&target); },
                                                     [&](Monster&) { hero.OnDotHit(nullptr, 1e9); }};
    for (const auto& end : endings) {
        Monster& monster = Dummy({0, 0, 9});
        Launch(monster);
        end(monster);
        // Drops what the ending itself may have recorded, so that only a strike by the shot can
        // fill the list again. The wait of 1.2 seconds outlasts the flight of about 0.8.
        damages.clear();
        Wait(1.2f);
        EXPECT_THAT(damages, IsEmpty());
        EXPECT_EQ(Showing("FX_shot_wave") + Showing("FX_Heal"), 0);
    }
}

TEST_F(Skills, HolyBulletsStrikeAnAreaUntilTheyAreUsedUp) {
    Monster &target = Dummy({0, 0, 1.5f}), &beside = Dummy({1.5f, 0, 1.5f});
    const auto bullets = PlayerGameInfo::Instance()->GetHolyBulletItem();
    // The argument is the difference to the present count, and two bullets remain afterwards
    // whatever the count was.
    bullets->SubCount(2 - bullets->GetItemCount());
    rtDataSkill& bullet = NewAreaSkill(SDT_ATTACK, "", 4);
    bullet.m_DamageRate = {5, 2};
    bullets->GetSkillInfo()->SetInfo(&bullet);
    hero.SetGameItem(bullets, true);
    EXPECT_EQ(Showing("FX_holybullet"), 1);

    Start(hero, Combo(), &target);
    Step();
    EXPECT_EQ(hero.GetAnimationManager()->GetPlaySpeed(), 1.5f);
    Until([&] { return StateOf(hero) == UST_WAIT; });
    // The two bullets replace the first two blows with their own rates, 100 x 5 for the target and
    // 100 x 2 for its neighbour. The third blow finds none left and strikes the target alone at
    // the combo's rate 3.
    EXPECT_THAT(DamageTo(target), ElementsAre(500, 500, 300));
    EXPECT_THAT(DamageTo(beside), ElementsAre(200, 200));
    EXPECT_EQ(hero.GetGameItem(GAT_HOLYBULLET), nullptr);
    EXPECT_EQ(Showing("FX_holybullet"), 0);
}

}  // namespace
