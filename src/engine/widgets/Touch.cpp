/*
 * Gives a touchable node its box collider and passes the touches it hears on to what the template
 * bound.
 */
#include "engine/widgets/Touch.h"

#include "engine/collision/Collider.h"
#include "engine/widgets/TouchDispatcher.h"
#include "engine/widgets/Widget.h"

namespace engine {

QUORVI_COMPONENT(TouchCamera);
QUORVI_COMPONENT(TouchArea);

void TouchCamera::OnCreated() { TheWorld().Get<TouchDispatcher>(); }

void TouchArea::Describe(Fields& fields) {
    fields.Add("size", m_size);
    fields.Add("click", m_click);
    fields.Add("doubleClick", m_doubleClick);
    fields.Add("press", m_press);
    fields.Add("drag", m_drag);
}

void TouchArea::OnCreated() { GetCollider(); }

BoxCollider& TouchArea::GetCollider() {
    Node& node = GetNode();
    // Wins over the size field, and also finds the box made by an earlier call, so asking again
    // adds no second one.
    if (auto* given = node.Get<BoxCollider>()) return *given;
    auto& collider = node.Add<BoxCollider>();
    // With neither a size nor a widget, the box keeps the size it was made with.
    if (m_size) {
        collider.SetSize({*m_size, 0});
    } else if (auto* widget = node.Get<Widget>()) {
        widget->Fit(collider);
    }
    return collider;
}

void TouchArea::OnPress(bool pressed) { m_press(pressed); }
void TouchArea::OnDoubleClick() { m_doubleClick(); }
void TouchArea::OnDrag(Vec2 delta) { m_drag(delta); }

void TouchArea::OnClick() {
    m_click();
    OnClicked();
}

}  // namespace engine
