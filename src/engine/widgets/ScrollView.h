#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Listener.h"
#include "engine/scene/Component.h"

namespace engine {

class Panel;
class Widget;

QUORVI_ENUM_CLASS(Movement, Horizontal, Vertical, Unrestricted, Custom);

/// Scrolls the clipping panel of its node by drag, glide and wheel. A drag may begin anywhere in the clip region, also
/// on a row's collider; of nested views the innermost that moves that way takes it. Disabled, it stands still.
class ScrollView : public Component {
public:
    void Describe(Fields& fields) override;

    Panel* GetPanel() const;
    Movement GetMovement() const { return m_movement; }

    /// In the panel's space: the given bounds, or else those of the widgets that are active below it.
    virtual Bounds ContentBounds() const;
    /// None goes back to measuring.
    void SetContentBounds(const std::optional<Bounds>& bounds) { m_givenBounds = bounds; }

    /// Stops, and shows the top left of the content.
    void ResetPosition();
    /// Pulls the content back when it has left a gap: at once, or gliding.
    void RestrictWithinBounds(bool instantly);
    /// Moves the content, in the directions that it can move.
    void MoveBy(Vec2 delta);
    /// Ends the glide and any spring.
    void Stop();
    /// It does so by itself in every frame.
    void UpdateScrollBar();
    /// From the start of a drag, or a turn of the wheel, to the end of the glide.
    bool IsMoving() const { return m_moving; }

    Listener<void()> OnDragStarted, OnStoppedMoving;

    /// What the touch dispatcher calls. Distances are in the panel's units.
    bool MovesAlong(const Vec2& direction) const;
    void BeginDrag();
    void Drag(const Vec2& delta);
    void EndDrag();
    void TurnWheel(float notches);
    /// Whether it glides so fast that a touch is meant to stop it, not to click a row.
    bool IsFlying() const;

protected:
    void OnFieldsSet() override;
    void OnDisabled() override;
    /// Before the late hooks, in which lists fill what has come into view.
    void OnAnimate() override;

private:
    Vec2 Axes() const;
    /// The moves of the content that leave no gap in the view.
    Rect Range() const;
    /// How far the content would have to move to leave no gap.
    Vec2 Overshoot() const;
    void StartMoving();
    void Glide(float seconds);

    Movement m_movement = Movement::Vertical;
    Vec2 m_customAxes{1, 1};
    float m_padding = 0;
    bool m_centered = false;
    std::optional<Bounds> m_givenBounds;
    Handle<Widget> m_thumb;
    std::optional<Rect> m_track;
    Vec2 m_velocity, m_draggedThisFrame;
    bool m_dragging = false, m_moving = false;
};

}  // namespace engine
