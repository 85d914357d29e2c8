#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Widget;

/// What widgets and panels share: an opacity that multiplies down the tree, and a place in the drawing order.
///
/// A camera draws by panel depth, then by widget depth, then in tree order. An element that is given no depth takes
/// that of the nearest one of its kind above it, so most templates name none.
class Element : public Component {
public:
    void Describe(Fields& fields) override;

    /// Kept as it is set; only drawing clamps it.
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    const std::optional<int>& OwnDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    /// Has its geometry built afresh. Every setter sees to that by itself.
    virtual void Invalidate() {}
    /// None for a panel.
    virtual Widget* AsWidget() { return nullptr; }

protected:
    Color m_color;

private:
    std::optional<int> m_depth;
};

}  // namespace engine
