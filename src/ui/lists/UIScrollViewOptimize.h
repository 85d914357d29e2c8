#pragma once

#include "engine/widgets/ScrollView.h"

/// The scroll view of a recycling list: its content is as long as the data, not as the few rows that exist.
class UIScrollViewOptimize : public engine::ScrollView {
public:
    void SetBounds(const engine::Vec3& center, const engine::Vec3& size) {
        m_Bounds = engine::Bounds::Around(center, size);
    }
    /// Measured like any other view's until bounds are given.
    engine::Bounds ContentBounds() const override { return m_Bounds ? *m_Bounds : ScrollView::ContentBounds(); }

private:
    std::optional<engine::Bounds> m_Bounds;
};
