#pragma once

#include <utility>

namespace engine {

/// Owns one object of the graphics context. It is made on first use, so that nothing is made while drawing is off.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : m_kind(kind) {}
    GpuObject(GpuObject&& other) noexcept : m_kind(other.m_kind), m_id(std::exchange(other.m_id, 0)) {}
    GpuObject& operator=(GpuObject&& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~GpuObject();

    bool Exists() const { return m_id != 0; }
    unsigned Id() const;

private:
    Kind m_kind;
    mutable unsigned m_id = 0;
};

}  // namespace engine
