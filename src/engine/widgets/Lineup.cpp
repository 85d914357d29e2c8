/*
 * Sets the active children in a row on each late frame. One pass adds up their widths, and a
 * second places them, so a changed text or a hidden child closes up by itself.
 */
#include "engine/widgets/Lineup.h"

#include "engine/scene/Fields.h"

namespace engine {

QUORVI_COMPONENT(Lineup);

namespace {

/// No width for what shows nothing.
Rect RoomOf(const Node& node) {
    const Widget* widget = node.IsActive() ? node.Get<Widget>() : nullptr;
    if (const auto* label = dynamic_cast<const Label*>(widget)) return label->TextRect();
    return widget ? widget->LocalRect() : Rect{};
}

}  // namespace

void Lineup::Describe(Fields& fields) {
    fields.Add("gap", m_gap);
    fields.Add("align", m_align);
}

void Lineup::OnLateFrame() {
    // Starts one gap short, as every child adds one: widths of 20 and 30 with a gap of 4 make 54.
    float width = -m_gap;
    for (const Node* child : GetNode().Children())
        if (const Rect room = RoomOf(*child); room.width > 0) width += room.width + m_gap;

    const Rect box = RoomOf(GetNode());
    float x = box.x + (box.width - width) * (m_align == Align::Left ? 0 : m_align == Align::Right ? 1 : 0.5f);
    for (Node* child : GetNode().Children()) {
        const Rect room = RoomOf(*child);
        if (room.width <= 0) continue;
        // Puts the left edge of the child's room at x, wherever its pivot lies.
        const Vec3 place(x - room.x, child->LocalPosition().y, child->LocalPosition().z);
        if (place != child->LocalPosition()) child->SetLocalPosition(place);
        x += room.width + m_gap;
    }
}

}  // namespace engine
