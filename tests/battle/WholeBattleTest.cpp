/*
 * Runs whole battles on the game's own data rows, first one with a fixed line-up and then random
 * ones. A random battle is set up from dice, stepped with interference thrown in, checked after
 * each frame, sometimes brought to an orderly end, and then parked so that the next can use the
 * same pools. The dice and the battle take the same seed, so a failing seed can be run again. The
 * list of blows serves as the fingerprint by which two runs are compared.
 */
#include <cstdlib>

#include "battle/PlainBattle.h"
#include "battle/pools/UnitMemPoolManager.h"
#include "engine/navigation/Navigation.h"

namespace {

using CorvaneDataManager::Rows;

TEST(WholeBattle, ANewHeroBeatsAWaveAndItsBossOnItsOwn) {
    TestBattle battle;
    Player& hero = battle.AddHero({0, 0, -10});
    hero.SetUseAutoActiveSkill(true);
    // The rows run 1011, 1021, 1031, 1041 and then 1011 and 1021 again. These six and the boss
    // make the 7 deaths expected below, so a wait that ran out shows there.
    for (int i = 0; i < 6; ++i) battle.AddMonster(1011 + i % 4 * 10, {i * 3 - 8, 0, 4});
    battle.Until([&] { return battle.units.GetMonsters().empty(); }, 60);
    hero.OnLevelUp(2);
    battle.AddMonster(1091, {0, 0, 15}, true);
    battle.Until([&] { return battle.units.GetBoss().empty(); }, 90);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_GE(battle.deaths.size(), 7u);
    EXPECT_THAT(battle.DamageTo(hero), testing::Not(IsEmpty()));
    EXPECT_THAT(battle.driver.GetLog().Errors(), IsEmpty());
}

/// Battles of the game's own units, with skills, buffs, pauses and deaths thrown in at random, one after another on the
/// same pools.
class Brawl {
public:
    explicit Brawl(uint64_t seed) : m_battle(seed), m_dice(seed) {}

    void Fight() {
        SetUp();
        for (int frame = 0; frame < 450 && !testing::Test::HasFailure(); ++frame) {
            if (m_dice.Int(0, 8) == 0) Meddle();
            Step();
        }
        // Half the battles are broken off, as when the player leaves.
        if (m_dice.Int(0, 2) == 0) Finish();
        // Needed after a finished battle as well, because the hero is still out. A unit left
        // active here would carry over into the next battle.
        m_battle.ParkAll();
        for (const engine::Node* group : UnitMemPoolManager::Instance()->GetNode().Children())
            for (const engine::Node* unit : group->Children()) EXPECT_FALSE(unit->IsActive()) << unit->Path();
        EXPECT_THAT(m_battle.driver.GetLog().Errors(), IsEmpty());
    }

    /// Every blow so far.
    std::vector<std::pair<int, double>> Story() const {
        std::vector<std::pair<int, double>> story;
        for (const auto& damage : m_battle.damages) story.emplace_back(damage.unit->GetCUID(), damage.amount);
        return story;
    }

private:
    // Copies the range so that it can be indexed whatever its type. The upper bound of Int is
    // exclusive, which makes the size itself the right limit; the range must not be empty.
    template <class Range>
    auto Pick(const Range& range) {
        std::vector<std::decay_t<decltype(*range.begin())>> all;
        for (const auto& item : range) all.push_back(item);
        return all[m_dice.Int(0, static_cast<int>(all.size()))];
    }
    Vec3 Somewhere() { return *engine::NearestWalkablePoint({m_dice.Float(0, 19), 0, m_dice.Float(0, 19)}); }
    UnitList Everyone() const {
        UnitList all = m_battle.units.GetAllUnits();
        all.push_back(&m_battle.Hero());
        return all;
    }

    void SetUp() {
        for (int slot = 0; slot < 3; ++slot) {
            const rtDataPlayerSkill* skill = Pick(Rows<rtDataPlayerSkill>());
            m_battle.EquipRune(skill->Index, Pick(skill->m_linkSkillRune)->Index, slot);
        }
        m_battle.phase = GMP_Play;
        m_battle.AddHero(Somewhere()).SetUseAutoActiveSkill(m_dice.Int(0, 2) == 0);
        for (int i = 0; i < 6; ++i) AddMonster();
    }

    void AddMonster() { m_battle.AddMonster(Pick(Rows<rtDataEnemy>())->Index, Somewhere(), m_dice.Int(0, 8) == 0); }

    // One throw of 0 to 11 picks the event, so the three values without a case of their own, 9 to
    // 11, make a hero's skill the most frequent one. The unit is drawn from everyone, dead or
    // inactive ones included, and the cases that need more check for it.
    void Meddle() {
        UnitManager& units = m_battle.units;
        Player& hero = m_battle.Hero();
        Unit& unit = *Pick(Everyone());
        const bool fighting = unit.m_bActive && unit.IsReady() && !unit.IsDead();
        const bool isGuardian = unit.GetUnitType() == UT_GUARDIAN;
        switch (m_dice.Int(0, 12)) {
            case 0: return units.OnPause(m_dice.Int(0, 3) == 0);
            case 1: return AddMonster();
            case 2: return unit.OnDotHit(&hero, 1e9);
            case 3: return void(m_battle.AddGuardian(Pick(Rows<rtDataGuardian>())->Index, Somewhere()));
            case 4:
                if (unit.GetUnitType() == UT_MONSTER) units.HideUnit(&unit);
                if (isGuardian) unit.OnDeSpawn();
                return;
            case 5:
                if (isGuardian) static_cast<Guardian&>(unit).UseActiveSkill();
                return hero.SetGameItem(PlayerGameInfo::Instance()->GetHolyBulletItem(), m_dice.Int(0, 2) == 0);
            case 6:
            case 7:
                if (fighting) unit.GetBuffManager()->AddBuff(Pick(Rows<rtDataBuff>()), nullptr, &hero);
                return;
            case 8:
                if (!hero.IsDead()) return;
                hero.OnRevival();
                return units.RevivalUnit(&hero);
            default:
                hero.GetPlayerUnitInfo()->InitSkillCoolTime();
                hero.UseActiveSkill(Pick(hero.GetUnitInfo()->GetActiveSkills())->GetSkillIndex());
        }
    }

    void Step() {
        m_battle.Step();
        for (const Unit* unit : Everyone())
            if (unit->m_bActive && unit->IsReady()) Check(*unit);
    }

    void Check(const Unit& unit) {
        const Vec3 position = unit.GetPosition();
        const UnitInfo& info = *unit.GetUnitInfo();
        // One test covers five values, since a single NaN or infinity makes the whole sum
        // non-finite.
        ASSERT_TRUE(std::isfinite(position.x + position.y + position.z + unit.GetDirection().x + info.GetCurHp()))
            << Describe(unit);
        ASSERT_TRUE(info.GetCurHp() >= 0 && info.GetCurHp() <= info.GetMaxHp()) << Describe(unit);
        // A slash alone may cut through the pillar.
        const bool slashing = unit.GetAnimationManager()->IsPlaying("Skill_Slash");
        ASSERT_LT(glm::distance(position, *engine::NearestWalkablePoint(position)), slashing ? 3.0f : 1.0f)
            << Describe(unit);
    }

    static std::string Describe(const Unit& unit) {
        return engine::Format("{0} in {1}, playing {2}", unit.GetNode().Name(),
                              unit.GetStateManager()->GetCurStateType(),
                              unit.GetAnimationManager()->GetCurPlayAnimationName());
    }

    /// With nobody thinking any more, everyone must come to rest; and once sent away, reach the pools.
    void Finish() {
        UnitManager& units = m_battle.units;
        // The dice may have left the battle paused, and paused units would not come to rest before
        // the frames run out.
        units.OnPause(false);
        m_battle.phase = GMP_BossClear;
        StepUntilAll([](Unit& unit) {
            const STATES_TYPE state = unit.GetStateManager()->GetCurStateType();
            const bool heroStillFalls =
                unit.GetUnitType() == UT_PLAYER && static_cast<Player&>(unit).IsPlayingDeadAnimation();
            if (unit.IsDead()) return state == UST_DEAD && !heroStillFalls;
            return !unit.m_bActive || (state == UST_WAIT && unit.GetAnimationManager()->IsIdlePlaying());
        });
        // Everyone returns its own list, so units may leave the manager's while this loop runs.
        // The hero is not sent away, which is why the next wait accepts a player at once.
        for (Unit* unit : Everyone()) {
            if (unit->GetUnitType() == UT_MONSTER) units.HideUnit(unit);
            unit->GetBuffManager()->OnAllBuffClear();
            if (unit->GetUnitType() == UT_GUARDIAN) unit->OnDeSpawn();
        }
        StepUntilAll([](Unit& unit) { return unit.GetUnitType() == UT_PLAYER; });
    }

    // Stops as soon as nobody is pending, or after 900 frames. The second loop then names each
    // unit that is still not done, instead of reporting only that time ran out.
    void StepUntilAll(bool (*done)(Unit&)) {
        const auto pending = [done](Unit* unit) { return !done(*unit); };
        for (int frame = 0; frame < 900 && std::ranges::any_of(Everyone(), pending); ++frame) Step();
        for (Unit* unit : Everyone()) EXPECT_TRUE(done(*unit)) << "stuck: " << Describe(*unit);
    }

    TestBattle m_battle;
    engine::Random m_dice;
};

constexpr int kBattlesPerWorld = 10;

/// QUORVI_SOAK_BATTLES sets how many.
TEST(WholeBattle, RandomBattlesEndSoundly) {
    const char* setting = std::getenv("QUORVI_SOAK_BATTLES");
    const int battles = engine::ParseInt(setting ? setting : "").value_or(20);
    // Rounds up to whole worlds: 20 battles give seeds 1 and 2, while 21 give a third seed and so
    // 30 battles.
    for (int seed = 1; seed * kBattlesPerWorld < battles + kBattlesPerWorld; ++seed) {
        Brawl brawl(seed);
        for (int battle = 0; battle < kBattlesPerWorld; ++battle) {
            brawl.Fight();
            ASSERT_FALSE(HasFailure()) << "seed " << seed << ", battle " << battle;
        }
    }
}

TEST(WholeBattle, TheSameSeedGivesTheSameBattle) {
    // The second fight runs on pools already used by the first, so reuse has to be repeatable too.
    const auto story = [](uint64_t seed) {
        Brawl brawl(seed);
        brawl.Fight();
        brawl.Fight();
        return brawl.Story();
    };
    const auto first = story(77);
    // Without enough blows the equality below would prove little, as two empty stories are equal.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(story(77), first);
    EXPECT_NE(story(78), first);
}

}  // namespace
