#include "Bench.h"
#include "ReferenceFrame.h"
#include "engine/navigation/Navigation.h"
#include "support/TestBattle.h"
#include "support/TestTables.h"

using namespace engine;

namespace {

/// An undrawn frame of the hero against that many forest monsters, who all come for it from across the field and
/// cannot die. Each run is two seconds of closing in and fighting.
double FrameSeconds(int monsters) {
    constexpr int kFramesPerRun = 60;
    TestBattle battle;
    SetTuning("BaseAbiliyHpMinValue", 1e12);
    SetTuning("MonsterBaseAbiliyHpMinValue", 1e12);
    battle.AddHero().SetUseAutoActiveSkill(true);
    Random dice;
    for (int i = 0; i < monsters; ++i) {
        const int enemy = 1011 + i % 4 * 10;
        EditRow<rtDataEnemy>(enemy).m_findEnemyDistance = 100;
        battle.AddMonster(enemy, *NearestWalkablePoint({dice.Float(-19, 19), 0, dice.Float(-19, 19)}));
    }
    return bench::MedianSeconds(5, [&] { battle.Step(kFramesPerRun); }) / kFramesPerRun;
}

}  // namespace

QUORVI_BENCH(Battle) {
    const double few = FrameSeconds(30), many = FrameSeconds(300);
    const Driver drawing(TestSettings(true));
    bench::Report("battle_frame_ms", 1000 * few);
    bench::Report("battle_vs_reference", few / bench::ReferenceFrameSeconds());
    bench::Report("cost_of_10x_monsters", many / few);
}
