#pragma once

#include <array>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/draw/Quad.h"

namespace engine {

class BoxCollider;

/// The point of a widget's rectangle that lies on its node.
QUORVI_ENUM_CLASS(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// A coloured rectangle of whole UI units. This class itself draws nothing: it is the plain container.
class Widget : public Element {
public:
    void Describe(Fields& fields) override;

    virtual Size GetSize() const { return m_size; }
    int Width() const { return GetSize().x; }
    int Height() const { return GetSize().y; }
    void SetSize(Size size);
    /// A widget that keeps its shape changes its height too.
    void SetWidth(int width);
    void SetHeight(int height) { SetSize({m_size.x, height}); }
    void SetKeepShape(bool keep) { m_keepShape = keep; }

    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot);
    /// The pivot as a share of the size, from the bottom left corner.
    Vec2 PivotShare() const;
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    /// Its fourth component is the alpha.
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// A second tint, from the top edge to the bottom one; of each line, in a label. White and white is none.
    void SetGradient(const Color& top, const Color& bottom);

    /// Its own depth, or that of the widget above it.
    int Depth() const;
    /// One more than the greatest depth of the widgets on the node and below it.
    static int NextDepth(const Node& node);

    /// How a control has this widget and all below it drawn. It changes no pose and no colour that code can read.
    struct Emphasis {
        /// 1 is pressed right down.
        float sink = 0;
        bool unavailable = false;
    };
    Emphasis emphasis;

    /// Gives the collider this widget's rectangle, now and whenever its size is set.
    void Fit(BoxCollider& collider);

    Widget* AsWidget() final { return this; }
    void Invalidate() override { m_stale = true; }
    /// What it draws, in its own space.
    const std::vector<Quad>& Quads();
    /// Changes whenever the quads do, and is never that of another widget.
    uint64_t QuadsVersion() const { return m_quadsVersion; }
    virtual bool IsGray() const { return false; }
    /// A picture meant to lie under whatever text crosses it, such as a scene's painted background.
    bool IsBackdrop() const { return m_backdrop; }

protected:
    void OnCreated() override;
    void OnFieldsSet() override;
    /// Brings what the quads are built from up to date, calling `Invalidate` when that changed.
    virtual void Prepare() {}
    virtual void Build(std::vector<Quad>&) {}
    /// The gradient's tint at a share of the height, from the bottom.
    Color GradientAt(float share) const { return Lerp(m_gradient[1], m_gradient[0], share); }
    /// A part of this widget's rectangle with its gradient, showing a part of a texture, or plain colour for none.
    Quad MakeQuad(const Rect& part, const Rect& source, const Texture* texture) const;

    /// Zero until a template or code gives one.
    Size m_size;

private:
    void FitCollider();

    Pivot m_pivot = Pivot::Center;
    std::array<Color, 2> m_gradient;
    bool m_keepShape = false, m_backdrop = false;
    float m_heightPerWidth = 0;
    Handle<BoxCollider> m_collider;
    std::vector<Quad> m_quads;
    uint64_t m_quadsVersion = 0;
    bool m_stale = true;
};

/// A rectangle of plain colour: a dimmer, a cover, a rule.
class ColorBlock : public Widget {
    void Build(std::vector<Quad>& quads) override;
};

}  // namespace engine
