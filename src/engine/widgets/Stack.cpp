/*
 * Walks the active nodes depth first and collects widgets or touch targets in one flat list, which
 * is then sorted by depth. Each node hands its state to its children by value, so siblings do not
 * affect each other. The rectangle functions work on the gathered entries.
 */
#include "engine/widgets/Stack.h"

#include "engine/collision/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

constexpr float kSinkUnits = 3, kSinkShrink = 0.04f, kSinkShade = 0.15f, kUnavailableShade = 0.8f;

void Emphasise(Stack::Inherited& state, const Widget& widget) {
    // Gray is inherited, so an unavailable widget below another does not darken twice.
    if (widget.emphasis.unavailable && !std::exchange(state.gray, true)) state.shade *= kUnavailableShade;
    const float sink = widget.emphasis.sink;
    if (sink == 0) return;
    const Node& node = widget.GetNode();
    const Rect rect = widget.LocalRect();
    // A wide row shrinks by no more than a button does.
    const float scale = 1 - sink * kSinkShrink * std::min(1.0f, 300 / std::max(rect.width, 1.0f));
    const Vec2 middle(node.ToWorld({Middle(rect), 0}));
    const Vec2 sunk(node.ToWorld({Middle(rect) - Vec2(0, sink * kSinkUnits), 0}));
    // Chosen so that the scaled middle lands on the sunk one: for a middle at 100, sunk to 97 at
    // scale 0.96, the shift is 1, and 100 * 0.96 + 1 = 97. It uses the scale from above, so it
    // must come before that scale is updated.
    state.shift += (sunk - middle * scale) * state.scale;
    state.scale *= scale;
    state.shade *= 1 - sink * kSinkShade;
}

}  // namespace

const std::vector<Stack::Entry>& Stack::Gather(bool touchTargets) {
    m_entries.clear();
    m_touchTargets = touchTargets;
    m_panels = 0;
    for (Node* root : TheWorld().Roots()) Visit(*root, {});
    // The sequence makes each order unique, so the sort needs no stability.
    std::ranges::sort(m_entries, {}, &Entry::order);
    return m_entries;
}

void Stack::Visit(Node& node, Inherited state) {
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (!element) continue;
        state.alpha *= Clamp01(element->Alpha());
        if (Widget* widget = element->AsWidget()) {
            state.order.widgetDepth = widget->OwnDepth().value_or(state.order.widgetDepth);
            Emphasise(state, *widget);
            if (!m_touchTargets && widget->IsEnabled() && state.alpha > 0) Add({state, &node, widget});
        } else {
            const auto& panel = static_cast<const Panel&>(*element);
            // A panel with its own depth starts a new layer, with the widget depth back at zero.
            // One without stays in the layer above it.
            if (panel.OwnDepth()) state.order = {*panel.OwnDepth(), ++m_panels};
            if (panel.Clips()) state.clip = Intersection(state.clip, panel.WorldClipRect());
        }
    }
    if (m_touchTargets) {
        // Added before the box of the same node and before the children, so at equal depths those
        // lie on top of the view.
        if (auto* view = node.Get<ScrollView>(); view && view->IsEnabled()) Add({state, &node, nullptr, nullptr, view});
        if (auto* box = node.Get<BoxCollider>(); box && box->IsEnabled()) Add({state, &node, nullptr, box});
    } else if (state.alpha <= 0) {
        // Alpha is only multiplied by 0..1 on the way down, so nothing below can show. Touch
        // targets are gathered there all the same.
        return;
    }
    for (Node* child : node.Children()) Visit(*child, state);
}

void Stack::Add(Entry entry) {
    entry.order.sequence = static_cast<int>(m_entries.size());
    m_entries.push_back(entry);
}

// Leaves out the entry's scale and shift, so a pressed button keeps its resting rectangle.
Rect Stack::WorldRect(const Entry& entry) {
    const auto toWorld = [&entry](const Vec3& corner) { return entry.node->ToWorld(corner); };
    if (entry.widget) return Around(entry.widget->LocalRect(), toWorld);
    if (entry.scrollView) return entry.scrollView->GetPanel()->WorldClipRect();
    const Vec2 center(entry.collider->Center()), half(entry.collider->GetSize() * 0.5f);
    return Around(Between(center - half, center + half), toWorld);
}

Rect Stack::ViewOf(const Camera& camera) {
    if (!camera.m_orthographic) return {};
    return Around({0, 0, 1, 1}, [&camera](const Vec3& corner) { return camera.ViewportToWorld(corner); });
}

Rect Stack::SeenPart(const Entry& entry, const Camera& camera) {
    if (!camera.m_layers.Has(entry.node->GetLayer())) return {};
    return Intersection(Intersection(WorldRect(entry), entry.clip), ViewOf(camera));
}

}  // namespace engine
