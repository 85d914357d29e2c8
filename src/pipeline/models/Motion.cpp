/*
 * Turns a clip's recipe into evenly spaced poses. Keys are read on top of a stance, blended with
 * their eases at each step, and waves are then added to the finished poses. Stances, keys and
 * waves all find their joints through `ChannelsOf`, so the same names and the same mirroring hold
 * for each of them.
 */
#include "pipeline/models/Motion.h"

#include <algorithm>

namespace pipeline {

using namespace engine;

namespace {

QUORVI_ENUM_CLASS(Ease, smooth, linear, in, out, back);

// Each ease takes 0 to 0 and 1 to 1, so a key's pose is reached at its time. `back` passes 1 at
// about t = 0.37, peaks near 1.1 at 0.58 and then settles.
float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::smooth: return t * t * (3 - 2 * t);
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left * left;
        case Ease::back: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::linear: break;
    }
    return t;
}

/// One joint's turn, place or size, and the signs that a value written for it takes.
struct Channel {
    int joint;
    Vec3 JointPose::*member;
    Vec3 signs{1};
};

/// "Head" is a turn, "Head.at" a place and "Head.size" a size. The bare name of a pair means both, the left mirrored.
std::vector<Channel> ChannelsOf(const std::string& key, const Value& value, const Skeleton& skeleton) {
    const size_t dot = key.find('.');
    const std::string name = key.substr(0, dot), kind = dot == std::string::npos ? "" : key.substr(dot + 1);
    // Mirrored across x, a place flips its x, while a turn keeps its x and flips y and z: [10, 20,
    // 30] on the right becomes [10, -20, -30] on the left. The joint 0 is a placeholder.
    const Channel mirrored = kind == "at"     ? Channel{0, &JointPose::at, {-1, 1, 1}}
                             : kind == "size" ? Channel{0, &JointPose::size, {1, 1, 1}}
                                              : Channel{0, &JointPose::turn, {1, -1, -1}};
    const int single = skeleton.Find(name), right = skeleton.Find(name + "R");
    // An unknown suffix falls through to a turn, so a turn with a suffix is a mistake.
    if ((single < 0 && right < 0) || (mirrored.member == &JointPose::turn && !kind.empty())) {
        value.Refuse("to stand under a joint's name, perhaps with .at or .size, not under " + key);
    }
    if (single >= 0) return {{single, mirrored.member}};
    return {{right, mirrored.member}, {skeleton.TwinOf(right), mirrored.member, mirrored.signs}};
}

// Values replace those in the pose rather than add to them, and joints that go unnamed keep
// theirs. The four skipped words are a key's own settings.
Pose Changed(Pose pose, const Value& changes, const Skeleton& skeleton) {
    for (const auto& [key, value] : changes.AsMap()) {
        if (key == "t" || key == "ease" || key == "hold" || key == "name") continue;
        for (const Channel& channel : ChannelsOf(key, value, skeleton)) {
            pose[channel.joint].*channel.member = value.AsVec3() * channel.signs;
        }
    }
    return pose;
}

struct Key {
    float t;
    /// Of the way here from the key before.
    Ease ease;
    Pose pose;
};

/// The clip starts and ends in its stance, unless keys stand there.
std::vector<Key> ReadKeys(const Value& keys, const Pose& stance, const Skeleton& skeleton) {
    // The result has at least two keys, the first at 0 and the last at 1, with times that strictly
    // rise. `PoseAt` relies on this.
    std::vector<Key> read{{0, Ease::smooth, stance}};
    for (const Value& key : keys.AsList()) {
        const float t = key.At("t").AsFloat();
        if (t < read.back().t || t > 1) key.At("t").Refuse("a time that rises from key to key, 0 to 1");
        // Without `hold`, joints that the key leaves out go back to the stance. The pose is worked
        // out before the pop below, since `hold` may read the key that is about to be replaced.
        Pose pose = Changed(key.Get("hold", false).AsBool() ? read.back().pose : stance, key, skeleton);
        if (t == read.back().t) read.pop_back();
        read.push_back({t, key.Get("ease", "smooth").AsEnum<Ease>(), std::move(pose)});
    }
    if (read.back().t < 1) read.push_back({1, Ease::smooth, stance});
    return read;
}

Pose PoseAt(const std::vector<Key>& keys, float t) {
    // The search skips the first key and falls back on the last, so there is a key on both sides.
    // With keys at 0, 0.4 and 1, t = 0.55 lies a quarter of the way from 0.4 to 1, which `smooth`
    // eases to about 0.16.
    const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.t >= t; });
    const Key& from = *(to - 1);
    const float share = Eased(to->ease, (t - from.t) / (to->t - from.t));
    Pose pose = from.pose;
    for (size_t joint = 0; joint < pose.size(); ++joint) {
        for (const auto member : {&JointPose::turn, &JointPose::at, &JointPose::size}) {
            pose[joint].*member += (to->pose[joint].*member - from.pose[joint].*member) * share;
        }
    }
    return pose;
}

/// A wave is [x, y, z, phase in turns, turns in the clip].
void AddWave(std::vector<Pose>& poses, const std::vector<Channel>& channels, const Value& wave) {
    const auto& numbers = wave.AsList();
    if (numbers.size() < 3 || numbers.size() > 5) wave.Refuse("x, y, z, and perhaps a phase and a count");
    const Vec3 reach{numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat()};
    const float phase = numbers.size() > 3 ? numbers[3].AsFloat() : 0;
    const float turns = numbers.size() > 4 ? numbers[4].AsFloat() : 1;
    for (size_t i = 0; i < poses.size(); ++i) {
        // A whole number of turns ends where it began, so the wave doesn't break a loop. A phase
        // of 0.25 starts at full reach.
        const float swing = std::sin(2 * kPi * (phase + turns * i / (poses.size() - 1)));
        for (const Channel& channel : channels)
            poses[i][channel.joint].*channel.member += reach * channel.signs * swing;
    }
}

}  // namespace

Pose ReadStance(const Value& stance, const Skeleton& skeleton) {
    return Changed(Pose(skeleton.Joints().size()), stance, skeleton);
}

Motion ReadMotion(std::string name, const Value& clip, const Pose& stance, const Skeleton& skeleton) {
    clip.AllowOnly({"seconds", "stance", "keys", "waves"});
    Motion motion{std::move(name), clip.At("seconds").AsFloat(), {}};
    if (motion.seconds <= 0 || motion.seconds > 60) clip.At("seconds").Refuse("more than 0 and at most 60");
    const Pose own = Changed(stance, clip.Get("stance", Value::Map{}), skeleton);
    const std::vector<Key> keys = ReadKeys(clip.Get("keys", Value::List{}), own, skeleton);
    // Rounded up, so that there is at least one step and the last pose falls on the clip's end:
    // 1.01 seconds make 31 steps and 32 poses.
    const int steps = static_cast<int>(std::ceil(motion.seconds * Motion::kPosesPerSecond));
    for (int step = 0; step <= steps; ++step) motion.poses.push_back(PoseAt(keys, static_cast<float>(step) / steps));
    if (const Value* waves = clip.Find("waves")) {
        for (const auto& [key, wave] : waves->AsMap()) AddWave(motion.poses, ChannelsOf(key, wave, skeleton), wave);
    }
    return motion;
}

}  // namespace pipeline
