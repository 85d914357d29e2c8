/*
 * Keeps a rectangle's size, pivot and gradient and caches the quads that draw it. Setters that
 * change the picture mark the quads stale, and they are built again when next asked for, under a
 * new version by which a canvas notices the change. The widget's own colour is not part of the
 * quads, so setting it costs no rebuild. A collider handed to the widget follows its size and
 * pivot.
 */
#include "engine/widgets/Widget.h"

#include "engine/collision/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/draw/WidgetPainter.h"

namespace engine {

QUORVI_COMPONENT(Widget);
QUORVI_COMPONENT(ColorBlock);

namespace {

// One count for all widgets: a new widget whose quads land at the address of a destroyed one's
// still differs by its version.
struct BuildCount {
    uint64_t builds = 0;
};

}  // namespace

void Widget::Describe(Fields& fields) {
    Element::Describe(fields);
    fields.Add("size", m_size);
    fields.Add("pivot", m_pivot);
    fields.Add("gradient", m_gradient);
    fields.Add("keepShape", m_keepShape);
    fields.Add("backdrop", m_backdrop);
    fields.Operation("SetColor", &Widget::SetColor);
    fields.Operation("SetWidth", &Widget::SetWidth);
    fields.Operation("SetHeight", &Widget::SetHeight);
}

void Widget::OnCreated() {
    if (TheWorld().GetSurface()) TheWorld().Get<WidgetPainter>();
}

// The ratio is taken from the size in the fields and not from later sizes, so rounding does not
// add up: 300 by 100 set to width 50 becomes 17 high, and back at width 300 it is 100 again.
void Widget::OnFieldsSet() {
    if (m_size.x > 0) m_heightPerWidth = static_cast<float>(m_size.y) / m_size.x;
}

void Widget::SetSize(Size size) {
    size = glm::max(size, Size(0));
    if (size == m_size) return;
    m_size = size;
    Invalidate();
    FitCollider();
}

void Widget::SetWidth(int width) {
    // For a widget sized by code, the ratio comes from its present size at the first change of
    // width.
    if (m_heightPerWidth == 0) Widget::OnFieldsSet();
    SetSize({width, m_keepShape ? static_cast<int>(std::lround(width * m_heightPerWidth)) : m_size.y});
}

void Widget::SetPivot(Pivot pivot) {
    m_pivot = pivot;
    Invalidate();
    FitCollider();
}

// Relies on the pivots being listed row by row from the top left: Right is 5, so column 2 and row
// 1 give (1, 0.5).
Vec2 Widget::PivotShare() const {
    const int index = static_cast<int>(m_pivot);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Rect Widget::LocalRect() const {
    const Vec2 size(GetSize());
    return Between(-size * PivotShare(), size * (1.0f - PivotShare()));
}

std::array<Vec3, 4> Widget::LocalCorners() const {
    const Rect rect = LocalRect();
    const auto at = [&rect](float x, float y) { return Vec3(PointIn(rect, {x, y}), 0); };
    return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    auto corners = LocalCorners();
    for (Vec3& corner : corners) corner = GetNode().ToWorld(corner);
    return corners;
}

void Widget::SetGradient(const Color& top, const Color& bottom) {
    if (m_gradient == std::array{top, bottom}) return;
    m_gradient = {top, bottom};
    Invalidate();
}

// The nearest depth given on the way up wins. A panel with its own depth ends the search, but only
// after the widget on its node was asked.
int Widget::Depth() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Widget* widget = node == &GetNode() ? this : node->Get<Widget>();
        if (widget && widget->OwnDepth()) return *widget->OwnDepth();
        if (const Panel* panel = node->Get<Panel>(); panel && panel->OwnDepth()) break;
    }
    return 0;
}

int Widget::NextDepth(const Node& node) {
    // Starting at -1 makes the first widget's depth 0.
    int deepest = -1;
    node.VisitBelow<Widget>([&deepest](const Widget& widget) { deepest = std::max(deepest, widget.Depth()); });
    return deepest + 1;
}

void Widget::Fit(BoxCollider& collider) {
    m_collider = &collider;
    FitCollider();
}

void Widget::FitCollider() {
    if (!m_collider) return;
    const Rect rect = LocalRect();
    m_collider->SetCenter({Middle(rect), 0});
    m_collider->SetSize({Extent(rect), 0});
}

const std::vector<Quad>& Widget::Quads() {
    // Comes before the test, since it may mark the quads stale.
    Prepare();
    if (m_stale) {
        m_quads.clear();
        Build(m_quads);
        m_stale = false;
        m_quadsVersion = ++TheWorld().Get<BuildCount>().builds;
    }
    return m_quads;
}

Quad Widget::MakeQuad(const Rect& part, const Rect& source, const Texture* texture) const {
    const Rect whole = LocalRect();
    // The gradient spans the whole widget, so a part gets only its share: the lower half runs from
    // 0 at its bottom to 0.5 at its top.
    const auto tintAt = [&](float y) { return GradientAt(whole.height > 0 ? (y - whole.y) / whole.height : 0); };
    Quad quad = Quad::Of(part, source, tintAt(part.y + part.height), tintAt(part.y));
    quad.paint.texture = texture;
    return quad;
}

void ColorBlock::Build(std::vector<Quad>& quads) { quads.push_back(MakeQuad(LocalRect(), {}, nullptr)); }

}  // namespace engine
