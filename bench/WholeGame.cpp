#include <algorithm>
#include <chrono>
#include <functional>

#include "Bench.h"
#include "ReferenceFrame.h"
#include "app/Game.h"
#include "battle/hits/HitInfo.h"
#include "battle/units/Actor.h"
#include "battle/units/Player.h"
#include "engine/render/RenderSystem.h"
#include "flow/modes/AdventureMode.h"
#include "flow/modes/GamePlayManager.h"
#include "support/Allocations.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"
#include "ui/popups/PopUpManager.h"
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
    // The monsters that fall while the frames are measured must not win the day, which would end the fight.
    EditRow<rtDataSurvivalStageMode>(player.GetCurSurvivalModeData()->Index).m_ClearPoint = 1'000'000;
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

/// Sorted. Before each frame, `beforeFrame` is told its number.
std::vector<double> FrameTimes(bool draw, const std::function<void(int)>& beforeFrame = {}) {
    std::vector<double> times(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (beforeFrame) beforeFrame(frame);
        engine::TheWorld().Step(1.0f / 30, draw);
        if (draw) bench::FinishDrawing();
        times[frame] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    return times;
}

/// What happens now and then in a real fight besides the fighting: new monsters, saves, and popups opened for the
/// first time.
void Disturb(int frame) {
    constexpr int kSpawnEvery = 100, kSaveEvery = 150, kPopupEvery = 200, kSpawned = 5;
    constexpr UI_ID kPopups[] = {UI_OPTION, UI_REBIRTH, UI_ACHIEVEMENT};
    if (frame % kSpawnEvery == kSpawnEvery / 2) {
        // As many fall as come, so that the fight stays as crowded as it was. The fallen lie among the monsters a
        // while, so only the living are struck.
        UnitManager& units = Mode()->GetUnitManager();
        std::vector<engine::Handle<Unit>> falling;
        for (Unit* unit : units.GetMonsters())
            if (falling.size() < kSpawned && unit && !unit->IsDead()) falling.emplace_back(unit);
        for (Unit* unit : falling) {
            HitInfo hit;
            hit.unitAttacker = units.GetPlayer();
            if (auto* actor = dynamic_cast<Actor*>(unit)) actor->Damage(hit, 2 * unit->GetMaxHp());
        }
        for (int i = 0; i < kSpawned; ++i) Mode()->CreateSpawnBuffMonster(units.GetPlayer(), 1011 + i % 4 * 10);
    }
    if (frame % kSaveEvery == kSaveEvery - 1) PlayerGameInfo::Instance()->SaveData();
    if (frame % kPopupEvery == kPopupEvery / 4) {
        auto* manager = PopUpManager::Instance();
        if (UIPopUp* open = manager->GetTopPopUpUI()) manager->ClosePopUpUI(open);
        manager->OpenPopUpUI(kPopups[frame / kPopupEvery % std::size(kPopups)]);
    }
}

/// The crowded day for a while, so that its process reaches the most memory that a fight takes.
void CrowdedBattle() {
    engine::Driver driver(TestSettings(true));
    StartCrowdedDay(driver);
    FrameTimes(true, Disturb);
}

}  // namespace

QUORVI_BENCH_CHILD(crowded_battle, CrowdedBattle);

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
    const std::vector<double> disturbed = FrameTimes(true, Disturb);
    bench::Report("slow_frame_vs_median", disturbed[kFrames * 99 / 100] / disturbed[kFrames / 2]);

    engine::Driver undrawn(TestSettings());
    StartCrowdedDay(undrawn);
    bench::Report("logic_vs_reference", FrameTimes(false)[kFrames / 2] / reference);

    bench::Report("memory_over_empty_window_mib",
                  bench::RunChild("crowded_battle").peakMiB - bench::RunChild("empty").peakMiB);
}
