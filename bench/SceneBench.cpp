#include <algorithm>
#include <vector>

#include "Bench.h"
#include "ReferenceFrame.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/TreeBuilder.h"
#include "presentation/cameras/TerrainManager.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30;

/// A map with the hero, 30 running monsters and 10 effects in sight, and bloom.
void SetUpBattle() {
    // Only the scenery: left to itself, the map would go on to load a real battle.
    Node& map =
        TreeBuilder::BuildTemplate(DecodeValue(TheWorld().GetResources().Read("Scenes/Map_Forest_1.scene").value()));
    map.GetBelow<TerrainManager>()->SetEnabled(false);
    Instantiate(map);
    SpawnTemplate("Render/CrowdedBattle").VisitBelow<Animator>([](Animator& animator) { animator.Play("Move"); });
}

double FrameSeconds(bool draw) {
    const std::vector<ParticleSystem*> systems = TheWorld().FindAllInScene<ParticleSystem>();
    return bench::MedianSeconds(60, [&] {
        for (ParticleSystem* system : systems)
            if (system->m_leads && system->IsStopped()) system->Play();
        TheWorld().Step(kFrame, draw);
        if (draw) bench::FinishDrawing();
    });
}

}  // namespace

QUORVI_BENCH(Scene) {
    Driver driver(TestSettings(true));
    SetUpBattle();
    // Taking turns and keeping the best of each leaves out most of what else the machine is doing.
    double reference = HUGE_VAL, scene = HUGE_VAL;
    for (int round = 0; round < 4; ++round) {
        reference = std::min(reference, bench::ReferenceFrameSeconds());
        scene = std::min(scene, FrameSeconds(true));
    }
    bench::Report("reference_frame_ms", 1000 * reference);
    bench::Report("scene_vs_reference", scene / reference);
    const DrawCounts& counts = TheWorld().Get<RenderSystem>().LastFrame();
    bench::Report("scene_draw_calls", counts.drawCalls);
    bench::Report("scene_triangles", counts.triangles);

    Driver undrawn(TestSettings());
    SetUpBattle();
    bench::Report("undrawn_scene_microseconds", 1e6 * FrameSeconds(false));
}
