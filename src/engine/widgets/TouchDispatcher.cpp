/*
 * Turns one frame's pointer events, in the order they came, into calls on the listeners of the
 * node under the finger. A press finds its target through the hit test and keeps the node, the
 * camera and the pointer's position; moves are measured against these, and a release clears them
 * before it tells anyone. A move beyond the threshold makes the press a drag, which rules out the
 * click and may take hold of a scroll view. What outlives a callback is held in handles, which are
 * tested again after listeners have run.
 */
#include "engine/widgets/TouchDispatcher.h"

#include "engine/collision/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Touch.h"
#include "engine/widgets/WidgetRoot.h"

namespace engine {

namespace {

/// In design units: a finger that moves less still clicks.
constexpr float kDragThreshold = 14;
// Counted from click to click, that is between releases, on the real clock.
constexpr double kDoubleClickSeconds = 0.35;

// A single refusing guard on the node or anywhere above it is enough, even when a nearer guard
// accepts the touch.
bool IsGuarded(const Node& node) {
    const TouchGuard* guard = node.Get<TouchGuard>();
    return (guard && !guard->AcceptsTouch()) || (node.Parent() && IsGuarded(*node.Parent()));
}

/// Targets are flat and the camera looks straight at them, so the point is solved for in the target's own plane.
bool Covers(const Stack::Entry& entry, const Vec2& point) {
    // Whatever a clip hides cannot be touched, though its collider still reaches there.
    if (entry.clip != kEverywhere && !entry.clip.Contains(point)) return false;
    if (entry.scrollView) return Stack::WorldRect(entry).Contains(point);
    const Mat4& pose = entry.node->WorldMatrix();
    const Vec2 right(pose[0]), up(pose[1]), way = point - Vec2(pose[3]);
    // Solves way = right * x + up * y by determinants. With right (2, 0), up (0, 2) and way (1, 3)
    // the area is 4 and the local point (0.5, 1.5). The area is zero for a target that is scaled
    // to nothing or seen edge-on, and dividing by it would give no usable point.
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return false;
    const Vec2 local = Vec2(way.x * up.y - way.y * up.x, right.x * way.y - right.y * way.x) / area;
    const Vec2 beyond = glm::abs(local - Vec2(entry.collider->Center())) - Vec2(entry.collider->GetSize()) * 0.5f;
    return beyond.x <= 0 && beyond.y <= 0;
}

/// A listener may destroy the node or add components to it.
template <class Message>
void Tell(const Handle<Node>& node, const Message& message, bool disabledToo = false) {
    // The handle and the size are read anew on each round: a destroyed node ends the loop, and a
    // component added meanwhile is reached as well.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        auto* listener = dynamic_cast<TouchListener*>(component);
        if (listener && (disabledToo || component->IsEnabled())) message(*listener);
    }
}

// Starts at the node itself and climbs; a null node simply gives null, so callers need not test a
// missed hit.
template <class Test>
ScrollView* NearestScrollView(const Node* node, const Test& suits) {
    for (; node; node = node->Parent())
        if (auto* view = node->Get<ScrollView>(); view && view->IsLive() && suits(*view)) return view;
    return nullptr;
}

}  // namespace

// Walks cameras and targets from the back and stops at the first match. A guarded target is
// returned too, so it blocks the touch instead of letting it fall through to what lies beneath.
TouchDispatcher::Hit TouchDispatcher::HitAt(const Vec2& pixel) {
    const auto& targets = m_stack.GatherTouchTargets();
    const auto& cameras = TheWorld().Get<RenderSystem>().Cameras();
    for (auto deeper = cameras.rbegin(); deeper != cameras.rend(); ++deeper) {
        Camera* camera = *deeper;
        const auto* input = camera->GetNode().Get<TouchCamera>();
        if (!input || !input->IsLive() || !camera->m_orthographic || !camera->PixelRect().Contains(pixel)) continue;
        const Vec2 point(camera->ScreenToWorld({pixel, 0}));
        for (auto entry = targets.rbegin(); entry != targets.rend(); ++entry)
            if (camera->m_layers.Has(entry->node->GetLayer()) && Covers(*entry, point))
                return {entry->node, camera, IsGuarded(*entry->node)};
    }
    return {};
}

// Going event by event keeps a tap whose down and up arrive within the same frame.
void TouchDispatcher::BeginFrame() {
    const Input& input = TheWorld().GetInput();
    for (const InputEvent& event : input.Events()) {
        const bool finger = event.key == Key::MouseLeft;
        if (event.kind == InputEvent::Kind::Down && finger) Press(event.position);
        if (event.kind == InputEvent::Kind::Move) Move(event.position);
        if (event.kind == InputEvent::Kind::Up && finger) Release();
        if (event.kind == InputEvent::Kind::Wheel) TurnWheel(input.Pointer(), event.wheel);
    }
}

void TouchDispatcher::Press(const Vec2& pixel) {
    // A release that never came, because the window lost the pointer, must not click.
    m_mayClick = false;
    // Ends the former press while its node and scroll view are still known, so that both hear of
    // it before they are replaced.
    Release();

    const Hit hit = HitAt(pixel);
    // The camera stays null here, which makes the moves up to the next press do nothing.
    if (!hit.node || hit.guarded) return;
    m_pressed = hit.node;
    m_camera = hit.camera;
    m_pointer = pixel;
    // Touching a list in flight only catches it: the press may still become a drag but not a
    // click.
    ScrollView* flying = NearestScrollView(hit.node, [](const ScrollView& view) { return view.IsFlying(); });
    m_mayClick = !flying;
    if (flying) flying->Stop();
    Tell(m_pressed, [](TouchListener& listener) { listener.OnPress(true); });
}

// Needs a camera. Its size is half the height of its view, so with size 1 and 640 pixels, 10
// pixels are 10 * 2 / 640 = 0.03125 in the world, or 20 units for a node scaled by 2 / 1280. A
// node with no extent on an axis gets a zero way rather than a division by zero.
Vec2 TouchDispatcher::InUnitsOf(const Node& node, const Vec2& pixels) const {
    const Vec2 world = pixels * (2 * m_camera->m_size / m_camera->PixelRect().height);
    const Vec2 scale = glm::abs(Vec2(node.WorldScale()));
    return scale.x > 0 && scale.y > 0 ? world / scale : Vec2();
}

void TouchDispatcher::Move(const Vec2& pixel) {
    if (!m_camera) return;
    const Vec2 way = pixel - m_pointer;
    if (!m_dragging) {
        // Multiplied out to avoid a division: in a view 2560 high the drag starts at 28. Until
        // then the stored pointer stays at the press, so slow steps add up and the first drag
        // carries the whole way.
        if (glm::length(way) * WidgetRoot::kDesignHeight < kDragThreshold * TheWorld().ViewSize().y) return;
        m_dragging = true;
        m_mayClick = false;
        // A list that moves in the finger's direction goes before a nearer one that does not;
        // failing that, the nearest live one is taken.
        m_scrolled = NearestScrollView(m_pressed, [&way](const ScrollView& view) { return view.MovesAlong(way); });
        if (!m_scrolled) m_scrolled = NearestScrollView(m_pressed, [](const ScrollView&) { return true; });
        if (m_scrolled) m_scrolled->BeginDrag();
    }
    m_pointer = pixel;
    // The list goes on following the finger when the row that it took hold of is recycled.
    if (m_scrolled) m_scrolled->Drag(InUnitsOf(m_scrolled->GetNode(), way));
    // Scrolling may have emptied either handle, and the conversion below needs both.
    if (!m_pressed || !m_camera) return;
    Tell(m_pressed, [delta = InUnitsOf(*m_pressed, way)](TouchListener& listener) { listener.OnDrag(delta); });
}

// The fields are cleared first, so a listener finds the press already over. Disabled listeners are
// told as well, or one that was disabled during the press would stay pressed.
void TouchDispatcher::Release() {
    const Handle<Node> node = std::exchange(m_pressed, nullptr);
    m_camera = nullptr;
    m_dragging = false;
    if (ScrollView* view = std::exchange(m_scrolled, nullptr)) view->EndDrag();
    Tell(
        node, [](TouchListener& listener) { listener.OnPress(false); }, true);
    if (node && m_mayClick) Click(*node);
}

void TouchDispatcher::Click(Node& node) {
    const Handle<Node> clicked = &node;
    // Asked before each message, because OnClick may destroy, disable or guard the node that would
    // get the double click.
    const auto takesClicks = [&clicked] {
        const BoxCollider* collider = clicked ? clicked->Get<BoxCollider>() : nullptr;
        return collider && collider->IsLive() && !IsGuarded(*clicked);
    };
    if (!takesClicks()) return;
    const double now = TheWorld().GetClock().RealTime();
    const bool second = m_lastClicked == &node && now - m_lastClickTime <= kDoubleClickSeconds;
    // A finished pair is forgotten: clicks at 0, 0.2 and 0.4 seconds give one double click, at the
    // second, and the third begins a new pair.
    m_lastClicked = second ? nullptr : &node;
    m_lastClickTime = now;
    Tell(clicked, [](TouchListener& listener) { listener.OnClick(); });
    if (second && takesClicks()) Tell(clicked, [](TouchListener& listener) { listener.OnDoubleClick(); });
}

// Needs no press. A list that moves vertically is preferred, but a sideways one takes the wheel
// when there is no other.
void TouchDispatcher::TurnWheel(const Vec2& pixel, float notches) {
    const Hit hit = HitAt(pixel);
    if (hit.guarded) return;
    ScrollView* view = NearestScrollView(hit.node, [](const ScrollView& v) { return v.MovesAlong({0, 1}); });
    if (!view) view = NearestScrollView(hit.node, [](const ScrollView&) { return true; });
    if (view) view->TurnWheel(notches);
}

}  // namespace engine
