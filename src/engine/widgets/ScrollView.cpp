/*
 * Scrolls the panel on its own node by drag, wheel and glide. Nearly everything rests on Range(),
 * the moves still open to the content, which is worked out afresh from the content's bounds and
 * the clip rectangle. Input changes the position or the velocity and sets m_moving; OnAnimate()
 * then follows the drag's speed, or lets Glide() brake, pull back and report the end. Drag() does
 * nothing unless BeginDrag() came before it and EndDrag() has not followed.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/Spring.h"
#include "engine/widgets/Widget.h"

namespace engine {

QUORVI_COMPONENT(ScrollView);

namespace {

/// How quickly, per second, a glide slows, brakes beyond the end, and is pulled back from there.
constexpr float kFriction = 3.5f, kBraking = 24, kPullBack = 12;
/// In units a second.
constexpr float kRestingSpeed = 12, kFlyingSpeed = 300, kTopSpeed = 6000;
constexpr float kUnitsPerNotch = 130, kRubberUnits = 60, kShortestThumb = 32;

/// Adds the widgets below a node. Another clipping panel counts as its clip region.
void Measure(const Node& node, const Node& space, std::optional<Bounds>& bounds) {
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        const Panel* panel = child->Get<Panel>();
        const bool clips = panel && panel->Clips();
        const Widget* widget = child->Get<Widget>();
        const Rect rect = clips ? panel->ClipRect() : widget && widget->IsEnabled() ? widget->LocalRect() : Rect{};
        if (!IsEmpty(rect)) {
            // By local poses, which hold also while the popup above is scaled to nothing.
            const Rect placed = Around(rect, [&](Vec3 point) {
                // Climbs from the child to just below the space, so the result is in the space's
                // own coordinates and scrolling does not change it.
                for (const Node* step = child; step != &space; step = step->Parent())
                    point =
                        ComposePose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * Vec4(point, 1);
                return point;
            });
            const Vec3 low(Lowest(placed), 0), high(Highest(placed), 0);
            if (!bounds) bounds = Bounds{low, high};
            bounds->Include(low);
            bounds->Include(high);
        }
        // What lies below a clipping panel is cut off at its region, which has been counted
        // already.
        if (!clips) Measure(*child, space, bounds);
    }
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Add("movement", m_movement);
    fields.Add("axes", m_customAxes);
    fields.Add("padding", m_padding);
    fields.Add("centered", m_centered);
    fields.Add("thumb", m_thumb);
    fields.Operation("ResetPosition", &ScrollView::ResetPosition);
}

void ScrollView::OnFieldsSet() {
    if (!GetPanel()) throw DataError(GetNode().Path() + ": a scroll view needs a Panel on its node");
}

Panel* ScrollView::GetPanel() const { return GetNode().Get<Panel>(); }

Vec2 ScrollView::Axes() const {
    if (m_movement == Movement::Custom) return m_customAxes;
    return {m_movement != Movement::Vertical, m_movement != Movement::Horizontal};
}

Bounds ScrollView::ContentBounds() const {
    std::optional<Bounds> bounds = m_givenBounds;
    if (!bounds) Measure(GetNode(), GetNode(), bounds);
    const Vec4 region = GetPanel()->BaseClipRegion();
    // Without any content the base region stands in, so there is nothing to scroll.
    return bounds.value_or(Bounds::Around({region.x, region.y, 0}, {region.z, region.w, 0}));
}

Rect ScrollView::Range() const {
    const Bounds content = ContentBounds();
    const Rect view = GetPanel()->ClipRect();
    const Vec2 spare = glm::max(Extent(view) - Vec2(content.Extent()) - 2 * m_padding, Vec2(0));
    // Content that is smaller than the view has one place: in its middle, or at its top left.
    const Vec2 share = m_centered ? Vec2(0.5f) : Vec2(0, 1);
    const Vec2 low = Vec2(content.min) - m_padding - spare * share;
    const Vec2 high = Vec2(content.max) + m_padding + spare * (1.0f - share);
    // The least and the greatest move. With a view from 0 to 100 and content from -300 to 100, the
    // range is 0 to 300: the content can go up by 300 and not down.
    const Vec2 least = Highest(view) - high;
    return Between(least, glm::max(least, Lowest(view) - low));
}

Vec2 ScrollView::Overshoot() const {
    const Rect range = Range();
    // The shortest move back into the range, zero when the range holds 0. The sign of the axes
    // turns them into 1 or 0, so a blocked axis adds nothing.
    return glm::clamp(Vec2(0), Lowest(range), Highest(range)) * glm::sign(glm::abs(Axes()));
}

void ScrollView::MoveBy(Vec2 delta) { GetPanel()->MoveContent(delta * glm::sign(glm::abs(Axes()))); }

void ScrollView::ResetPosition() {
    Stop();
    // The greatest move in x and the least in y show the left and top edges of the content.
    MoveBy(PointIn(Range(), {1, 0}));
    UpdateScrollBar();
}

void ScrollView::RestrictWithinBounds(bool instantly) {
    if (instantly) {
        MoveBy(Overshoot());
    } else if (Overshoot() != Vec2(0)) {
        // Only wakes the motion; Glide() does the pulling back over the next frames.
        StartMoving();
    }
}

void ScrollView::Stop() {
    m_velocity = {};
    if (auto* spring = GetNode().Get<Spring>()) spring->SetEnabled(false);
}

void ScrollView::StartMoving() {
    // Tells of the start once, however often input arrives while the content moves.
    if (!std::exchange(m_moving, true)) OnDragStarted();
}

bool ScrollView::MovesAlong(const Vec2& direction) const {
    return Axes()[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] != 0;
}

bool ScrollView::IsFlying() const { return !m_dragging && glm::length(m_velocity) > kFlyingSpeed; }

void ScrollView::BeginDrag() {
    Stop();
    m_dragging = true;
    m_draggedThisFrame = {};
    StartMoving();
}

void ScrollView::Drag(const Vec2& delta) {
    if (!m_dragging) return;
    const Vec2 way = delta * Axes();
    const Rect range = Range();
    // The part of the way that stays in the range, or leads back to it, is followed in full.
    // Including 0 in the limits keeps them from moving the content by themselves.
    const Vec2 free = glm::clamp(way, glm::min(Lowest(range), Vec2(0)), glm::max(Highest(range), Vec2(0)));
    // Beyond its end the content follows ever less, like rubber.
    const Vec2 moved = free + (way - free) * 0.5f / (1.0f + glm::abs(Overshoot()) / kRubberUnits);
    // At the end, a drag of 50 outwards moves 25; when already 60 beyond it, 12.5.
    MoveBy(moved);
    m_draggedThisFrame += moved;
}

void ScrollView::EndDrag() { m_dragging = false; }

void ScrollView::TurnWheel(float notches) {
    // Taken before Stop() clears it, so quick notches add up.
    const Vec2 speed = m_velocity;
    Stop();
    const Vec2 forwards = Axes().y != 0 ? Vec2(0, 1) : Vec2(-1, 0);
    // A glide goes as far as its speed over the friction; the wheel's ends at the end of the content.
    const Rect range = Range();
    const Vec2 way = speed / kFriction - forwards * notches * kUnitsPerNotch;
    // Turns the distance back into the speed that covers it: one notch from rest is 130 units, or
    // 455 units a second.
    m_velocity = glm::clamp(way, Lowest(range), Highest(range)) * glm::abs(forwards) * kFriction;
    StartMoving();
}

void ScrollView::OnDisabled() {
    m_dragging = false;
    m_velocity = {};
    if (!std::exchange(m_moving, false)) return;
    // No more frames will pull the content back, so it jumps into place at once.
    RestrictWithinBounds(true);
    OnStoppedMoving();
}

void ScrollView::OnAnimate() {
    const float seconds = UnscaledDeltaTime();
    if (m_dragging && seconds > 0) {
        // Several drags may fall into one frame; their sum is taken and reset here.
        const Vec2 speed = glm::clamp(std::exchange(m_draggedThisFrame, {}) / seconds, -kTopSpeed, kTopSpeed);
        // Smooths the speed alike at any frame rate. A finger that rests before it lets go loses
        // the speed, so the content does not fly off.
        m_velocity = Lerp(m_velocity, speed, 1 - std::exp(-20 * seconds));
    } else if (m_moving) {
        Glide(seconds);
    }
    UpdateScrollBar();
}

void ScrollView::Glide(float seconds) {
    // A spring that code began takes over, and the motion ends with it.
    if (const auto* spring = GetNode().Get<Spring>(); spring && spring->IsEnabled()) {
        // m_moving stays set, so the end is reported once the spring is off and the content has
        // come to rest.
        m_velocity = {};
        return;
    }
    const Vec2 overshoot = Overshoot();
    if (glm::length(m_velocity) < kRestingSpeed && glm::length(overshoot) < 0.5f) {
        // Closes the last half unit, which the pull back would only approach.
        MoveBy(overshoot);
        m_velocity = {};
        m_moving = false;
        return OnStoppedMoving();
    }
    const Vec2 friction(overshoot.x != 0 ? kBraking : kFriction, overshoot.y != 0 ? kBraking : kFriction);
    const Vec2 left = glm::exp(-friction * seconds);
    // The exact way covered by a speed that decays over the frame, so a glide ends at the same
    // place with short and long frames. The pull back takes a share of the overshoot, about 18% in
    // a sixtieth of a second.
    MoveBy(m_velocity * (1.0f - left) / friction + overshoot * (1 - std::exp(-kPullBack * seconds)));
    m_velocity *= left;
}

void ScrollView::UpdateScrollBar() {
    if (!m_thumb) return;
    Node& thumb = m_thumb->GetNode();
    // The thumb's first place and size are the track. They are read once, because the thumb is
    // resized below.
    if (!m_track) {
        const Rect rect = m_thumb->LocalRect();
        m_track = Between(Lowest(rect) + Vec2(thumb.LocalPosition()), Highest(rect) + Vec2(thumb.LocalPosition()));
    }
    const int axis = Axes().y != 0 ? 1 : 0;
    const Rect range = Range();
    const float travel = Extent(range)[axis], view = Extent(GetPanel()->ClipRect())[axis];
    m_thumb->SetEnabled(travel >= 1);
    if (travel < 1) return;

    Vec2 size = Extent(*m_track);
    // A track of 200 with a view of 100 and 300 to travel gives a thumb of 50.
    size[axis] = std::round(std::max(kShortestThumb, size[axis] * view / (view + travel)));
    // At the top the range ends at its full travel, which puts the thumb at the upper end; at the
    // bottom it ends at 0.
    const Vec2 low = Lowest(*m_track) + (Extent(*m_track) - size) * Clamp01(Highest(range)[axis] / travel);
    m_thumb->SetSize(Size(size));
    // The node's position is that of the pivot, not of the lower corner.
    const Vec3 place(low + size * m_thumb->PivotShare(), 0);
    if (place != thumb.LocalPosition()) thumb.SetLocalPosition(place);
}

}  // namespace engine
