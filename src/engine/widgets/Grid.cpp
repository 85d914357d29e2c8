/*
 * Lays out active children in cells and remembers their order. Each late frame compares that list
 * with the present children and arranges again at the first difference, so a changed order counts
 * too.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

QUORVI_COMPONENT(Grid);

void Grid::Describe(Fields& fields) {
    fields.Add("cell", m_cell);
    fields.Add("columns", m_columns);
    fields.Add("centered", m_centered);
}

void Grid::Arrange() {
    m_arranged.clear();
    for (Node* child : GetNode().Children())
        if (child->IsActive()) m_arranged.emplace_back(child);

    const int count = static_cast<int>(m_arranged.size()), columns = m_columns > 0 ? m_columns : count;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Vec2 cell(i % columns, row);
        // Each row is centred by its own length: with 5 children in 3 columns, the second row's
        // two sit at -0.5 and 0.5.
        if (m_centered) cell -= Vec2(std::min(columns, count - row * columns) - 1, (count - 1) / columns) * 0.5f;
        m_arranged[i]->SetLocalPosition({cell.x * m_cell.x, -cell.y * m_cell.y, m_arranged[i]->LocalPosition().z});
    }
}

void Grid::OnLateFrame() {
    auto arranged = m_arranged.begin();
    for (Node* child : GetNode().Children())
        if (child->IsActive() && (arranged == m_arranged.end() || *arranged++ != child)) return Arrange();
    if (arranged != m_arranged.end()) Arrange();
}

}  // namespace engine
