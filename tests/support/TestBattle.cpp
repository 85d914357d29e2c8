/*
 * Runs the game's own unit manager on a small piece of ground, with the test in the mode's place.
 * The constructor loads the tables, resets the player, lays the ground and only then starts the
 * units. From there each frame that the driver steps reaches the units through `Ticker`, and what
 * they report by their events gathers in the lists that tests read.
 */
#include "support/TestBattle.h"

#include "battle/pools/UnitMemPoolManager.h"
#include "engine/collision/MeshCollider.h"
#include "engine/navigation/Navigation.h"
#include "pipeline/navigation/NavigationBaker.h"
#include "player/state/PlayerGameInfo.h"
#include "support/TestTables.h"

using namespace engine;

namespace {

// Reads the battle's phase anew in each frame, so a test that changes `phase` sees it take effect
// at the next step.
class Ticker : public Component {
public:
    TestBattle* battle = nullptr;

private:
    void OnFrame() override { battle->units.OnUpdate(battle->phase); }
};

DriverSettings SettingsFor(uint64_t seed, bool draw) {
    DriverSettings settings = TestSettings(draw);
    settings.world.seed = seed;
    return settings;
}

void LayGround() {
    constexpr float kEdge = TestBattle::kHalfWidth;
    const Vec3 low(-kEdge, 0, -kEdge), high(kEdge, 0, kEdge);
    // Two triangles that share the diagonal from `low` to `high` make a square of 40 by 40.
    const std::vector<Triangle> ground = {{low, Vec3(-kEdge, 0, kEdge), high}, {low, high, Vec3(kEdge, 0, -kEdge)}};
    // Baked once for the whole run and kept, which holds because the ground and the pillar are the
    // same for every battle.
    static const Bytes baked = [&ground] {
        Value settings;
        settings.Set("blocks", Value::List{})
            .Append(Value::Map{{"at", Value::List{TestBattle::kPillar.x, TestBattle::kPillar.z}},
                               {"radius", TestBattle::kPillarRadius}});
        return pipeline::BakeNavigation(ground, {}, settings);
    }();

    Node& map = CreateNode("Map");
    map.SetLayer(Layer("Ground Collision"));
    map.Add<MeshCollider>().SetTriangles(ground);
    // The pillar is in the baked navigation alone; the collider is the plain square.
    map.Add<WalkableArea>().SetMesh(NavigationMesh::Load({"Map", baked}));
}

// Two units to the right, moved to walkable ground. The result is dereferenced, so the unit must
// stand where such a point can be found.
Vec3 Beside(const Unit& unit) { return *NearestWalkablePoint(unit.GetPosition() + kRight * 2.0f); }

}  // namespace

TestBattle::TestBattle(uint64_t seed, bool draw) : driver(SettingsFor(seed, draw)) {
    LoadGameTables();
    PlayerGameInfo::Instance()->Init(false);
    LayGround();
    CreateNode("Mode").Add<Ticker>().battle = this;
    units.Init(this);
}

// Every unit that the `Add` methods make passes through here, which turns an empty answer of the
// pools into an exception with the logged errors.
template <class Kind>
Kind& TestBattle::Watch(Kind* actor) {
    if (!actor) throw std::runtime_error("The pools gave no unit: " + Join(driver.GetLog().Errors(), "; "));
    actor->OnDamageEvent = {this, [this](Unit* unit, double damage, bool, DAMAGE_TYPE) {
                                damages.push_back({unit, damage});
                            }};
    actor->OnHealEvent = {this, [this](Unit* unit, double heal) { heals.push_back({unit, heal}); }};
    // The amount noted for a death is the final damage of the hit that killed.
    actor->OnDeadEvent = {this, [this](Unit* unit, const HitInfo& hit) {
                              deaths.push_back({unit, hit.dFinalDamageValue});
                          }};
    return *actor;
}

Player& TestBattle::AddHero(const Vec3& position) { return Watch(units.CreatePlayer(position, kForward)); }

Monster& TestBattle::AddMonster(int index, const Vec3& position, bool boss, int level) {
    return Watch(units.CreateMonster(index, level, position, -kForward, nullptr, boss));
}

Guardian& TestBattle::AddGuardian(int index, const Vec3& position) {
    // The hero is the guardian's master, so `AddHero` has to come first.
    return Watch(units.CreatePlayerGuardian(index, 1, position, kForward, &Hero()));
}

CloneOneSelf* TestBattle::CreateClone(Unit* master, int nIndex) {
    return units.CreateClone(nIndex, Beside(*master), master->GetDirection(), master);
}

// Goes through `AddMonster`, so a summoned monster is watched too, at level 1. A clone is not
// watched, and its own damage and heals stay out of the lists.
void TestBattle::CreateSpawnBuffMonster(Unit* owner, int nMonsterIndex) { AddMonster(nMonsterIndex, Beside(*owner)); }

void TestBattle::EquipRune(int playerSkill, int rune, int slot) {
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    player.LearnRune(playerSkill, rune);
    player.ChangeRune(playerSkill, rune);
    player.EquipSkill(playerSkill, slot);
    if (units.GetPlayer()) Hero().GetPlayerUnitInfo()->SetActiveSkillInfo(player.GetSlotSkillInfo());
}

void TestBattle::ParkAll() {
    UnitMemPoolManager& pools = *UnitMemPoolManager::Instance();
    pools.SubUnitResource(units.GetPlayer());
    for (Unit* unit : units.GetAllUnits()) pools.SubUnitResource(unit);
    units.Init(this);
}

float TestBattle::Until(const std::function<bool()>& condition, float timeout) {
    const double start = TheWorld().GetClock().Time();
    driver.WaitUntil(condition, "the battle to get there", timeout);
    // Subtracted as doubles before the cast, so that a late clock time does not cost the result
    // its precision.
    return static_cast<float>(TheWorld().GetClock().Time() - start);
}

std::vector<double> TestBattle::AmountsOf(const std::vector<Report>& reports, const Unit& unit) {
    std::vector<double> amounts;
    for (const Report& report : reports)
        if (report.unit == &unit) amounts.push_back(report.amount);
    return amounts;
}
