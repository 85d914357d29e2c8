/*
 * Turns a recipe's map of joints into a flat list, with positions summed from the offsets. The
 * constructor looks each parent up among the joints added so far, so a parent must come earlier in
 * the map, and a child of the pair "Arm" must name "ArmR" or "ArmL".
 */
#include "pipeline/models/Skeleton.h"

#include <algorithm>

namespace pipeline {

using namespace engine;

Skeleton::Skeleton(const Value& joints) {
    for (const auto& [name, joint] : joints.AsMap()) {
        joint.AllowOnly({"on", "at", "pair"});
        const int index = static_cast<int>(m_joints.size());
        const int parent = index == 0 ? -1 : Require(joint.At("on"));
        const Vec3 offset = joint.Get("at", 0).AsVec3();
        if (index > 0 && joint.Get("pair", false).AsBool()) {
            Add(name + "R", parent, offset, index + 1);
            // The left one hangs from its parent's twin: a pair "Hand" on "ArmR" puts "HandL" on
            // "ArmL".
            Add(name + "L", TwinOf(parent), offset * Vec3(-1, 1, 1), index);
        } else {
            Add(name, parent, offset, index);
        }
    }
}

void Skeleton::Add(std::string name, int parent, const Vec3& offset, int twin) {
    m_joints.push_back({std::move(name), parent, offset, parent < 0 ? offset : PositionOf(parent) + offset, twin});
}

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_joints, name, &Joint::name);
    return found == m_joints.end() ? -1 : static_cast<int>(found - m_joints.begin());
}

int Skeleton::Require(const Value& name) const {
    const int joint = Find(name.AsText());
    if (joint < 0) name.Refuse("the name of a joint");
    return joint;
}

}  // namespace pipeline
