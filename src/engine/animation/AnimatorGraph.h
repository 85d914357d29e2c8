#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// What stands for a state's name in stored records. Never 0.
int32_t StateHash(std::string_view stateName);

/// The states of an animator and the ways between them, from an ".animator" source (see docs/animation.md).
struct AnimatorGraph {
    static constexpr std::string_view kExtension = ".animator";
    static Asset<AnimatorGraph> Load(ResourceFile file);
    static Asset<AnimatorGraph> FromValue(std::string name, const Value& source);

    /// The masks hold one bit for each of the graph's `flags`.
    struct Transition {
        size_t target = 0;
        /// In passes of the state being left.
        std::optional<float> exitTime;
        float seconds = 0;
        uint32_t needsSet = 0, needsClear = 0, clears = 0;
    };
    struct State {
        std::string name;
        int32_t hash = 0;
        bool loops = false;
        /// Seconds for one pass: the clip's length over the state's speed.
        float length = 1;
        std::vector<Transition> transitions;
    };

    std::optional<size_t> FindState(std::string_view stateName) const;
    /// 0 for a flag that no transition uses.
    uint32_t FlagBit(std::string_view flag) const;

    std::string name;
    /// The first is the default state.
    std::vector<State> states;
    /// One for each state.
    std::vector<Asset<Clip>> clips;
    std::vector<std::string> flags;
};

}  // namespace engine
