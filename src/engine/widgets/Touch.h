#pragma once

#include <functional>

#include "engine/core/Listener.h"
#include "engine/scene/Fields.h"

namespace engine {

class BoxCollider;

/// Derive a component from this too, and it hears the touches on its own node's box collider. Nothing bubbles up.
class TouchListener {
public:
    /// The release reaches what was pressed, wherever the finger is and even if it was disabled meanwhile.
    virtual void OnPress(bool /*pressed*/) {}
    /// After the release, unless the finger was dragged.
    virtual void OnClick() {}
    /// After the second click's `OnClick`.
    virtual void OnDoubleClick() {}
    /// In UI units.
    virtual void OnDrag(Vec2 /*delta*/) {}

protected:
    ~TouchListener() = default;
};

/// Derive a component from this too, and it can keep touches from all below its node. Their colliders still block.
class TouchGuard {
public:
    virtual bool AcceptsTouch() const = 0;

protected:
    ~TouchGuard() = default;
};

/// While enabled, lets the colliders that its node's camera sees be touched. The deepest camera is asked first.
class TouchCamera : public Component {
    void OnCreated() override;
};

/// Makes its node touchable. Unless the node has a box collider already, it gets one of `size`, or else one that
/// follows the node's widget. With nothing bound it just blocks.
class TouchArea : public Component, public TouchListener {
public:
    void Describe(Fields& fields) override;

    /// Made on demand, so it may be asked for before the node was ever shown.
    BoxCollider& GetCollider();

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnDrag(Vec2 delta) override;

    /// Raised after what the template bound.
    Listener<void()> OnClicked;
    /// Whether a touch does something here, rather than only keeping it from what lies below.
    bool IsBound() const { return m_click || m_doubleClick || m_press || m_drag || OnClicked; }

    /// The screen's answer to whether this control's action would be refused now. A screen gives it from the very
    /// condition with which it refuses, so that the control can be drawn as refused before it is touched; the touch
    /// still goes through, so that the refusal can say why.
    void SetRefusal(std::function<bool()> wouldRefuse) { m_wouldRefuse = std::move(wouldRefuse); }
    bool HasRefusal() const { return static_cast<bool>(m_wouldRefuse); }
    /// False when the screen gave no answer.
    bool WouldRefuse() const { return m_wouldRefuse && m_wouldRefuse(); }

protected:
    void OnCreated() override;

private:
    std::optional<Vec2> m_size;
    std::function<bool()> m_wouldRefuse;
    Binding m_click, m_doubleClick, m_press, m_drag;
};

}  // namespace engine
