/*
 * Works out the depth, opacity and scissor that a panel gives its draw group, each by looking up
 * through the nodes above it. Scrolling moves the node and shifts the clip region back by as much.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Rects.h"

namespace engine {

QUORVI_COMPONENT(Panel);

void Panel::Describe(Fields& fields) {
    Element::Describe(fields);
    fields.Add("clip", m_clipSize);
    fields.Add("clipCenter", m_clipCenter);
    fields.Add("clipOffset", m_clipOffset);
}

int Panel::Depth() const {
    if (OwnDepth()) return *OwnDepth();
    const Panel* above = GetNode().Parent() ? GetNode().Parent()->GetAbove<Panel>() : nullptr;
    return above ? above->Depth() : 0;
}

void Panel::SetBaseClipRegion(const Vec4& region) {
    m_clipCenter = {region.x, region.y};
    m_clipSize = {region.z, region.w};
}

Rect Panel::ClipRect() const {
    const Vec2 center = m_clipCenter + m_clipOffset;
    return Between(center - m_clipSize * 0.5f, center + m_clipSize * 0.5f);
}

Rect Panel::WorldClipRect() const {
    return Around(ClipRect(), [this](const Vec3& corner) { return GetNode().ToWorld(corner); });
}

void Panel::MoveContent(const Vec2& by) {
    Node& node = GetNode();
    // The distance is in the panel's space and the position in its parent's: at a scale of 2,
    // moving by 10 adds 20.
    node.SetLocalPosition(node.LocalPosition() + Vec3(by, 0) * node.LocalScale());
    m_clipOffset -= by;
}

float Panel::GroupOpacity() const {
    float opacity = 1;
    // Every element on the way up counts, panel or not: two at 0.5 leave 0.25.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const Element* element = node->Get<Element>()) opacity *= Clamp01(element->Alpha());
    return opacity;
}

std::optional<Rect> Panel::GroupScissor(const Camera& camera) const {
    Rect clip = kEverywhere;
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const Panel* panel = node->Get<Panel>(); panel && panel->Clips())
            clip = Intersection(clip, panel->WorldClipRect());
    if (clip == kEverywhere) return std::nullopt;
    // Must come before Around(), which sorts the corners and would turn the negative size of
    // regions that do not meet into a real rectangle.
    if (IsEmpty(clip)) return Rect{};
    return Around(clip, [&camera](const Vec3& corner) { return camera.WorldToScreen(corner); });
}

}  // namespace engine
