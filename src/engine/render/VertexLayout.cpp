#include "engine/render/VertexLayout.h"

#include <GLES3/gl3.h>

namespace engine {

void SetVertexLayout(size_t stride, std::initializer_list<VertexInput> inputs) {
    GLuint location = 0;
    for (const auto& [components, type, offset] : inputs) {
        glEnableVertexAttribArray(location);
        // With a buffer bound, the pointer is an offset into it.
        glVertexAttribPointer(location++, components, type == VertexInput::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == VertexInput::Type::Share, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

}  // namespace engine
