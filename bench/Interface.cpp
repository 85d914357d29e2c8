/*
 * Measures a popup's frame time against the reference frame, first at rest and then with a
 * changing label, and counts the draw calls, allocations and rebuilds of the resting popup. The
 * same frame step serves both timings, and the still figures are taken before the label is first
 * touched.
 */
#include "Bench.h"
#include "ReferenceFrame.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/draw/WidgetPainter.h"
#include "support/Allocations.h"
#include "support/TestScreen.h"

using namespace engine;

/// A full popup, at rest and with a number that changes in every frame.
QUORVI_BENCH(Interface) {
    constexpr int kFrames = 40;
    Driver driver(TestSettings(true));
    World& world = driver.GetWorld();
    Node& gallery = SpawnTemplate("Theme/Gallery");
    gallery.VisitBelow<Tween>([](Tween& tween) { tween.Stop(); });
    const auto frame = [&world] {
        world.Step(1.0f / 30);
        // Waiting here puts the time to finish drawing inside the measured frame, as the reference
        // frame does too.
        bench::FinishDrawing();
    };

    const double reference = bench::ReferenceFrameSeconds();
    bench::Report("popup_still_vs_reference", bench::MedianSeconds(kFrames, frame) / reference);
    bench::Report("popup_draw_calls", world.Get<RenderSystem>().LastFrame().drawCalls);

    // Both counters are read after the timed frames, so what the first frames set up is not
    // counted; the figures are totals over 40 frames, not per frame.
    const int rebuilds = world.Get<WidgetPainter>().Rebuilds();
    const size_t before = AllocationCount();
    for (int i = 0; i < kFrames; ++i) frame();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    bench::Report("popup_still_allocations", allocations);
    bench::Report("popup_still_rebuilds", world.Get<WidgetPainter>().Rebuilds() - rebuilds);

    auto& amount = PartOf<Label>(gallery, "Amount");
    const double counting = bench::MedianSeconds(kFrames, [&] {
        amount.SetText(ToText(world.GetClock().Frame()));
        frame();
    });
    bench::Report("popup_counting_vs_reference", counting / reference);
}
