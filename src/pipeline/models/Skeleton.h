#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace pipeline {

/// The joints of a model as it is built: unturned, each after its parent.
class Skeleton {
public:
    struct Joint {
        std::string name;
        /// -1 for the first.
        int parent = -1;
        /// From the parent, and from the model's origin.
        engine::Vec3 offset, position;
        /// Its mirror image: itself, unless it is one of a pair.
        int twin = 0;
    };

    /// From a recipe's `joints`. A pair "Arm" makes "ArmR" as written and "ArmL" mirrored.
    explicit Skeleton(const engine::Value& joints);

    const std::vector<Joint>& Joints() const { return m_joints; }
    /// -1 when there is none.
    int Find(std::string_view name) const;
    /// Throws when there is none.
    int Require(const engine::Value& name) const;
    /// These also answer for the joint 0 of a model without any.
    engine::Vec3 PositionOf(int joint) const { return m_joints.empty() ? engine::Vec3() : m_joints[joint].position; }
    int TwinOf(int joint) const { return m_joints.empty() ? 0 : m_joints[joint].twin; }

private:
    void Add(std::string name, int parent, const engine::Vec3& offset, int twin);

    std::vector<Joint> m_joints;
};

}  // namespace pipeline
