/*
 * Gathers triangles in memory as vertices and 32-bit indices, and copies both to the graphics card
 * when the batch is next bound. Whatever changes the lists sets a stale flag, and binding clears
 * it, so an unchanged batch costs only the binding of its vertex array.
 */
#include "engine/render/Batch.h"

#include <GLES3/gl3.h>

#include <span>

#include "engine/render/VertexLayout.h"

namespace engine {

void Batch::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_stale = true;
}

// On an empty batch this gives four vertices and the indices 0, 1, 2, 0, 2, 3. `AddTriangle` has
// already marked the batch stale on behalf of the fourth corner.
void Batch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    const auto first = static_cast<uint32_t>(m_vertices.size());
    AddTriangle(a, b, c);
    m_vertices.push_back(d);
    for (uint32_t corner : {0, 2, 3}) m_indices.push_back(first + corner);
}

// The run must lie within the present indices. With 12 of them, repeating 6 from 0 returns 12 and
// leaves 18, while the vertices are shared rather than copied.
uint32_t Batch::RepeatIndices(uint32_t first, uint32_t count) {
    const uint32_t copy = IndexCount();
    m_indices.reserve(m_indices.size() + count);
    for (uint32_t i = first; i < first + count; ++i) m_indices.push_back(m_indices[i]);
    m_stale = true;
    return copy;
}

void Batch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    for (const BatchVertex* vertex : {&a, &b, &c}) {
        m_indices.push_back(static_cast<uint32_t>(m_vertices.size()));
        m_vertices.push_back(*vertex);
    }
    m_stale = true;
}

void Batch::Bind() const {
    // Asked before `Id`, which makes the object and would turn the answer round.
    const bool isNew = !m_layout.Exists();
    glBindVertexArray(m_layout.Id());
    if (!m_stale) return;
    m_stale = false;

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(m_vertices).size_bytes(), m_vertices.data(), GL_DYNAMIC_DRAW);
    // The vertex array records this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(m_indices).size_bytes(), m_indices.data(), GL_DYNAMIC_DRAW);
    if (!isNew) return;
    using enum VertexInput::Type;
    SetVertexLayout(sizeof(BatchVertex), {{3, Float, offsetof(BatchVertex, position)},
                                          {2, Float, offsetof(BatchVertex, uv)},
                                          {4, Share, offsetof(BatchVertex, color)},
                                          {4, Share, offsetof(BatchVertex, secondColor)},
                                          {4, Float, offsetof(BatchVertex, extra)}});
}

}  // namespace engine
