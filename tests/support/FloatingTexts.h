#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

/// The rectangle that the shown widgets on and under the node cover, in the space of another node.
engine::Rect CoveredRect(const engine::Node& node, const engine::Node& space);

/// What floats over the units of a battle display and shows now, with the rectangle that its widgets cover in the
/// display's space. Critical marks are left out: each is the burst behind a number.
struct FloatingText {
    /// Empty for a gauge.
    std::string text;
    engine::Rect rect;
    bool gauge = false;
};
std::vector<FloatingText> ShownFloatingTexts(const engine::Node& display);

/// One line for each bar of the display that cannot be told as its unit's.
std::vector<std::string> FloatingFaults(const engine::Node& display);

/// The share of what the node's widgets cover on screen that nothing drawn over them covers, from 0 to 1; none while
/// none of them is drawn. Pictures that only mark a place (backdrops), and what lies under the node passed over, leave
/// what lies under them seen.
std::optional<float> UncoveredShare(const engine::Node& node, const engine::Node* passing = nullptr);
