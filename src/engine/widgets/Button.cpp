/*
 * Drives the look of a button from touches and usability through the `emphasis` of its target
 * widget. A press sets `sink` to 1, and the late frames let it fall back once the press ends or
 * becomes a drag. `Toggle` adds a stored state on top, shown by switching two nodes.
 */
#include "engine/widgets/Button.h"

#include "engine/collision/Collider.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(Button);
QUORVI_COMPONENT(Toggle);

namespace {

constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields.Add("target", m_target);
    fields.Add("sprite", m_sprite);
    fields.Add("grayWhenUnusable", m_grayWhenUnusable);
}

void Button::Initialize() {
    // The collider is found last and so marks the whole set-up as done, which makes repeated calls
    // cheap.
    if (m_collider) return;
    if (!m_target) m_target = GetNode().Get<Widget>();
    if (!m_sprite) m_sprite = GetNode().GetBelow<Sprite>(Search::IncludeHidden);
    m_collider = &GetCollider();
}

void Button::OnCreated() { Initialize(); }

Widget* Button::Target() {
    Initialize();
    return m_target;
}

bool Button::IsUsable() {
    Initialize();
    return IsEnabled() && m_collider->IsEnabled();
}

void Button::SetUsable(bool usable) {
    Initialize();
    m_collider->SetEnabled(usable);
    // Usable needs both the component and the collider enabled, so this turns both on; the
    // opposite turns off only the collider.
    if (usable) SetEnabled(true);
    m_grayForUnusable = !usable && m_grayWhenUnusable;
    if (m_target) m_target->emphasis.unavailable = m_grayForUnusable || WouldRefuse();
}

const std::string& Button::NormalSprite() {
    static const std::string kNone;
    Initialize();
    return m_sprite ? m_sprite->GetSpriteName() : kNone;
}

void Button::SetNormalSprite(std::string_view name) {
    Initialize();
    if (m_sprite) m_sprite->SetSpriteName(name);
}

void Button::OnPress(bool pressed) {
    m_pressed = pressed;
    if (pressed && m_target) m_target->emphasis.sink = 1;
    TouchArea::OnPress(pressed);
}

void Button::OnDrag(Vec2 delta) {
    // The touch will be no click any more, and the button says so.
    m_pressed = false;
    TouchArea::OnDrag(delta);
}

void Button::OnDisabled() {
    m_pressed = false;
    if (m_target) m_target->emphasis.sink = 0;
}

void Button::OnLateFrame() {
    // Asked anew in each late frame, as the answer may change without a call to `SetUsable`.
    if (!m_target) return;
    // A refused action is greyed like an unusable one, whatever the button's colour, so that none looks ready.
    if (HasRefusal()) m_target->emphasis.unavailable = m_grayForUnusable || WouldRefuse();
    if (m_pressed) return;
    float& sink = m_target->emphasis.sink;
    // Runs on unscaled time, so the game's time scale does not affect it: a frame of 0.03 s takes
    // off 0.25.
    if (sink > 0) sink = std::max(0.0f, sink - UnscaledDeltaTime() / kRiseSeconds);
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("on", m_on);
    fields.Add("whenOn", m_whenOn);
    fields.Add("whenOff", m_whenOff);
    fields.Add("change", m_change);
}

void Toggle::OnCreated() {
    Button::OnCreated();
    // Brings both nodes in line with the described state.
    SetOn(m_on);
}

void Toggle::SetOn(bool on) {
    m_on = on;
    if (m_whenOn) m_whenOn->SetActive(on);
    if (m_whenOff) m_whenOff->SetActive(!on);
}

void Toggle::OnClick() {
    SetOn(!m_on);
    // Runs after the switch, so whatever is bound here already finds the new state.
    m_change(m_on);
    Button::OnClick();
}

}  // namespace engine
