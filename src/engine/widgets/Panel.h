#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/widgets/Element.h"

namespace engine {

/// Groups the widgets below it, to fade them together, put them at a depth or cut them off at a rectangle.
/// Models and particles below it are drawn over its widgets and under those of any deeper panel.
class Panel : public Element, public DrawGroup {
public:
    void Describe(Fields& fields) override;

    /// Its own depth, or that of the panel above it.
    int Depth() const;

    bool Clips() const { return m_clipSize.x > 0 && m_clipSize.y > 0; }
    /// Centre x, centre y, width and height, in the panel's space.
    Vec4 BaseClipRegion() const { return {m_clipCenter, m_clipSize}; }
    void SetBaseClipRegion(const Vec4& region);
    /// The base region moved by the offset.
    Vec4 FinalClipRegion() const { return {m_clipCenter + m_clipOffset, m_clipSize}; }
    Rect ClipRect() const;
    Rect WorldClipRect() const;
    /// Scrolled down, y is negative; scrolled right, x is positive.
    const Vec2& ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(const Vec2& offset) { m_clipOffset = offset; }

    /// Moves the content while the clip region stays where it is seen.
    void MoveContent(const Vec2& by);

private:
    int GroupDepth() const override { return Depth(); }
    float GroupOpacity() const override;
    std::optional<Rect> GroupScissor(const Camera& camera) const override;

    Vec2 m_clipCenter, m_clipSize, m_clipOffset;
};

}  // namespace engine
