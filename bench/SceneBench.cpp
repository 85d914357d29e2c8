#include <vector>

#include "Bench.h"
#include "ReferenceFrame.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30;

/// A map with the hero, 30 running monsters and 10 effects in sight, and bloom.
void SetUpBattle(Driver& driver) {
    TheWorld().GetScenes().Load("Map_Forest_1");
    driver.WaitForScene("Map_Forest_1");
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
    SetUpBattle(driver);
    const double reference = bench::ReferenceFrameSeconds(), scene = FrameSeconds(true);
    bench::Report("reference_frame_ms", 1000 * reference);
    bench::Report("scene_vs_reference", scene / reference);
    const DrawCounts& counts = TheWorld().Get<RenderSystem>().LastFrame();
    bench::Report("scene_draw_calls", counts.drawCalls);
    bench::Report("scene_triangles", counts.triangles);

    Driver undrawn(TestSettings());
    SetUpBattle(undrawn);
    bench::Report("undrawn_scene_vs_reference", FrameSeconds(false) / reference);
}
