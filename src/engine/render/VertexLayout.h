#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

namespace engine {

/// One input of a vertex shader; its place in a list is its location.
struct VertexInput {
    enum class Type { Float, Share, Byte };

    int components;
    Type type;
    size_t offset;
    /// One value for all vertices, at `offset`.
    bool once = false;
};

/// Tells the bound vertex array how the vertices in the bound buffer are laid out.
void SetVertexLayout(size_t stride, std::span<const VertexInput> inputs);
inline void SetVertexLayout(size_t stride, std::initializer_list<VertexInput> inputs) {
    SetVertexLayout(stride, std::span(inputs.begin(), inputs.size()));
}

}  // namespace engine
