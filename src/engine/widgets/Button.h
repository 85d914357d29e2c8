#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touch.h"

namespace engine {

/// A touch area that sinks while it is pressed, and is grey while it cannot be used or its action would be refused.
class Button : public TouchArea {
public:
    void Describe(Fields& fields) override;

    /// Finds its collider, target and sprite. Everything here calls it, so a button works before it was ever shown.
    void Initialize();
    /// The widget that sinks and greys, with all below it: by default that of its own node. It may be none.
    Widget* Target();

    /// Whether it takes clicks: it is enabled and so is its collider.
    bool IsUsable();
    void SetUsable(bool usable);

    /// The name of its sprite: by default that of its own node, or else the first below it.
    const std::string& NormalSprite();
    void SetNormalSprite(std::string_view name);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    Handle<Widget> m_target;
    Handle<Sprite> m_sprite;
    Handle<BoxCollider> m_collider;
    /// Whether it is grey for being unusable, which its refusal does not undo.
    bool m_grayForUnusable = false;
    bool m_pressed = false, m_grayWhenUnusable = true;
};

/// A touch area that is on or off, and shows one of two nodes accordingly.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return m_on; }
    /// Raises nothing.
    void SetOn(bool on);

    void OnClick() override;

private:
    void OnCreated() override;

    bool m_on = false;
    Handle<Node> m_whenOn, m_whenOff;
    Binding m_change;
};

}  // namespace engine
