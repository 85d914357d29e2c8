#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "pipeline/models/Skeleton.h"

namespace pipeline {

/// How a joint differs from the way it was built. Angles stay angles between keys, so that a key can ask for a spin.
struct JointPose {
    engine::Vec3 turn, at, size{1};
};

/// One for each joint.
using Pose = std::vector<JointPose>;

/// A clip as evenly spaced poses, the first at its start and the last at its end.
struct Motion {
    static constexpr float kPosesPerSecond = 30;

    std::string name;
    float seconds = 1;
    std::vector<Pose> poses;
};

/// The built pose with what a recipe's `stance` changes.
Pose ReadStance(const engine::Value& stance, const Skeleton& skeleton);
/// Works out a clip's eased keys and waves.
Motion ReadMotion(std::string name, const engine::Value& clip, const Pose& stance, const Skeleton& skeleton);

}  // namespace pipeline
