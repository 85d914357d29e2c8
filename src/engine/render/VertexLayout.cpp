#include "engine/render/VertexLayout.h"

#include <GLES3/gl3.h>

namespace engine {

void SetVertexLayout(size_t stride, std::span<const VertexInput> inputs) {
    GLuint location = 0;
    for (const auto& [components, type, offset, once] : inputs) {
        glEnableVertexAttribArray(location);
        // The meshes are never drawn more than once a call, so an input that steps once for each copy is read from
        // its first value for every vertex.
        if (once) glVertexAttribDivisor(location, 1);
        // With a buffer bound, the pointer is an offset into it.
        glVertexAttribPointer(location++, components, type == VertexInput::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == VertexInput::Type::Share, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

}  // namespace engine
