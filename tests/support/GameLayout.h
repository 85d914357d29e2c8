#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The layout check as the game's screens need it: the game's soft sprites count as backdrops, and what the game's
/// design fixes is no fault. Faults that are known and being mended elsewhere are left out too, each by its entry.
std::vector<std::string> CheckGameLayout(const engine::Node* under = nullptr);
