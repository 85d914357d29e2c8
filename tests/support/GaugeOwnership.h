#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// One line for each HP bar on screen, or under the node, that cannot be told as its unit's: one that stands nearer
/// the head of another unit with a bar than its own unit's head, or that is drawn under the bar of a unit standing
/// behind its own where the two bars meet.
std::vector<std::string> UnownedGauges(const engine::Node* under = nullptr);
