/*
 * Makes a graphics object when its id is first asked for and deletes it with its owner. An id of 0
 * means that none is held, either because none was made or because it was moved away.
 */
#include "engine/render/GpuObject.h"

#include <GLES3/gl3.h>

namespace engine {

GpuObject::~GpuObject() {
    // An object that was never used makes no graphics call here, so it can be destroyed without a
    // context.
    if (!m_id) return;
    switch (m_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_id); break;
        case Kind::Texture: glDeleteTextures(1, &m_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
        case Kind::Program: glDeleteProgram(m_id); break;
    }
}

unsigned GpuObject::Id() const {
    if (m_id) return m_id;
    switch (m_kind) {
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_id); break;
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
    }
    return m_id;
}

}  // namespace engine
