#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace engine {

struct Model;

/// The key frames of one property of one node.
struct ClipTrack {
    /// `Shift` is added to the position at rest; `Angles` may spin past a full turn. The last three are operations,
    /// by what they take.
    enum class Property { Position, Shift, Rotation, Angles, Scale, Active, Number, Pair, Color };
    struct Key {
        float time = 0;
        Vec4 value;
        /// Of the way to this key.
        Ease ease = Ease::linear;
    };

    /// Empty for the node that plays the clip.
    std::string node;
    Property property = Property::Position;
    std::string operation;
    std::vector<Key> keys;

    /// Outside the keys the nearest one holds.
    Vec4 Sample(float time) const;
    /// A share of the way between two values of a property; a rotation goes the short way round.
    static Vec4 Mix(Property property, const Vec4& from, const Vec4& to, float share);
};

/// Calls an operation by name when the clip passes a moment.
// clang-tidy sees a throw in the variant's assignment that cannot happen here.
struct ClipEvent {  // NOLINT(bugprone-exception-escape)
    float time = 0;
    std::string operation;
    Argument argument;
};

/// Movement over time, from a ".clip" source or from a model (see docs/animation.md).
struct Clip {
    static constexpr std::string_view kExtension = ".clip";
    static Asset<Clip> Load(ResourceFile file);
    static Asset<Clip> FromValue(std::string name, const Value& source);
    /// None when the model has no clip of that name.
    static Asset<Clip> FromModel(const Model& model, std::string_view name);

    /// Where in the clip a count of passes lies, in seconds: wrapped for a loop, else held at the end.
    float SecondsAt(double passes, bool looping) const;
    /// Sends the events from `from` up to `to`, in passes, to the node or else to the nearest ancestor that has the
    /// operation. Those at `from` itself are sent only for a fresh start. Stops once `run` has changed.
    void FireEvents(Node& node, double from, double to, bool looping, bool fresh, const uint32_t& run) const;

    std::string name;
    /// In seconds, above 0.
    float length = 1;
    bool loops = false;
    /// It only moves a model's joints, so a world that draws nothing need not work out its poses.
    bool isSkeletal = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace engine
