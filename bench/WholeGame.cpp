#include <algorithm>
#include <chrono>

#include "Bench.h"
#include "ReferenceFrame.h"
#include "app/Game.h"
#include "battle/units/Player.h"
#include "engine/render/RenderSystem.h"
#include "flow/modes/AdventureMode.h"
#include "flow/modes/GamePlayManager.h"
#include "support/Allocations.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"
#include "ui/scenes/SceneManager.h"

namespace {

constexpr int kMonsters = 30, kFrames = 600;

AdventureMode* Mode() {
    const auto* controller = engine::TheWorld().FindInScene<GamePlayManager>();
    return controller ? dynamic_cast<AdventureMode*>(controller->GetGameMode()) : nullptr;
}

/// The real game on a forest day, with its HUD, where nobody can die and the hero uses its skills among 30 monsters.
void StartCrowdedDay(engine::Driver& driver) {
    PlugGame(driver.GetWorld());
    PlayerGameInfo& player = StartNewGame();
    SetTuning("BaseAbiliyHpMinValue", 1e12);
    SetTuning("MonsterBaseAbiliyHpMinValue", 1e12);
    player.SetSurvivalStageMode(1, true);
    SceneManager::LoadScene(SceneManager::kLoadingScene);

    driver.WaitUntil([] { return Mode() && Mode()->GetGameModePhase() == GMP_Play; }, "the day to begin");
    AdventureMode* mode = Mode();
    UnitManager& units = mode->GetUnitManager();
    units.GetPlayer()->SetUseAutoActiveSkill(true);
    driver.Wait(3);
    for (int i = static_cast<int>(units.GetMonsters().size()); i < kMonsters; ++i)
        mode->CreateSpawnBuffMonster(units.GetPlayer(), 1011 + i % 4 * 10);
    driver.Wait(5);
}

/// Sorted.
std::vector<double> FrameTimes(bool draw) {
    std::vector<double> times(kFrames);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        engine::TheWorld().Step(1.0f / 30, draw);
        if (draw) bench::FinishDrawing();
        time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    return times;
}

}  // namespace

QUORVI_BENCH(WholeGame) {
    engine::Driver drawn(TestSettings(true));
    StartCrowdedDay(drawn);
    drawn.Screenshot();
    const double reference = bench::ReferenceFrameSeconds();
    const size_t allocationsBefore = AllocationCount();
    const std::vector<double> frames = FrameTimes(true);
    bench::Report("allocations_per_frame", static_cast<double>(AllocationCount() - allocationsBefore) / kFrames);
    bench::Report("frame_vs_reference", frames[kFrames / 2] / reference);
    bench::Report("slow_fight_frame_vs_median", frames[kFrames * 99 / 100] / frames[kFrames / 2]);
    bench::Report("draw_calls", drawn.GetWorld().Get<engine::RenderSystem>().LastFrame().drawCalls);

    engine::Driver undrawn(TestSettings());
    StartCrowdedDay(undrawn);
    bench::Report("logic_vs_reference", FrameTimes(false)[kFrames / 2] / reference);
}
