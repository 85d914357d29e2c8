#include "engine/widgets/draw/WidgetPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

/// Outlines and shadows stand out of a widget's rectangle by less than this share of the view.
constexpr float kOverhang = 0.02f;

}  // namespace

WidgetPainter::WidgetPainter() { TheWorld().Get<RenderSystem>().Add(*this); }

WidgetPainter::View& WidgetPainter::ViewFor(const Camera& camera) {
    std::erase_if(m_views, [](const auto& view) { return !view->camera; });
    for (const auto& view : m_views)
        if (view->camera == &camera) return *view;
    View& view = *m_views.emplace_back(std::make_unique<View>());
    view.camera = &camera;
    return view;
}

void WidgetPainter::Submit(DrawQueue& queue) {
    const Camera& camera = queue.GetCamera();
    if (!camera.m_orthographic) return;

    const int64_t frame = TheWorld().GetClock().Frame();
    const auto& cameras = TheWorld().Get<RenderSystem>().Cameras();
    const ptrdiff_t index = std::ranges::find(cameras, &camera) - cameras.begin();
    if (frame != m_frame || index <= m_cameraIndex) m_widgets = &m_stack.GatherWidgets();
    m_frame = frame;
    m_cameraIndex = index;

    const Rect sight = Stack::ViewOf(camera);
    const Vec2 overhang(sight.height * kOverhang);
    m_seen.clear();
    for (const Stack::Entry& entry : *m_widgets) {
        if (!camera.m_layers.Has(entry.node->GetLayer())) continue;
        const Rect rect = Stack::WorldRect(entry);
        const Rect reach = Between(Lowest(rect) - overhang, Highest(rect) + overhang);
        if (IsEmpty(Intersection(Intersection(reach, entry.clip), sight))) continue;
        if (!entry.widget->Quads().empty()) m_seen.push_back(Canvas::Item::Of(entry, Middle(sight)));
    }

    View& view = ViewFor(camera);
    if (m_seen != view.shown) {
        view.shown = m_seen;
        view.canvas.Rebuild(m_seen);
        ++m_rebuilds;
    }
    // Widgets lie flat in the middle of the camera's range, whatever their z: a card that turns over is never cut.
    view.canvas.Submit(queue, {Middle(sight), camera.GetNode().Position().z + (camera.m_near + camera.m_far) / 2});
}

}  // namespace engine
