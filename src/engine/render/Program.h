#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/GpuObject.h"

namespace engine {

/// A vertex and a fragment shader, linked. Its samplers are `image`, `secondImage` and `thirdImage`, on units 0 to 2,
/// and its other inputs are three arrays of vec4.
class Program {
public:
    enum Array { kScene, kObject, kBones, kArrayCount };

    /// The sources have no version line. Throws with the compiler's log.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    void Use() const;
    /// It must be in use. Nothing happens for an array that it does not read.
    void Set(Array array, std::span<const Vec4> values) const;

private:
    GpuObject m_object{GpuObject::Kind::Program};
    int m_locations[kArrayCount];
};

}  // namespace engine
