#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its active children in cells, left to right and then downwards, starting on its own node or centred on it.
class Grid : public Component {
public:
    void Describe(Fields& fields) override;

    float CellWidth() const { return m_cell.x; }
    float CellHeight() const { return m_cell.y; }
    /// It does so by itself in a frame in which children came, went, or were shown or hidden.
    void Arrange();

private:
    void OnCreated() override { Arrange(); }
    void OnLateFrame() override;

    Vec2 m_cell{100, 100};
    /// 0 puts all in one row.
    int m_columns = 0;
    bool m_centered = false;
    std::vector<Handle<Node>> m_arranged;
};

}  // namespace engine
