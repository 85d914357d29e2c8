#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// Text in a language other than the player's, in what is on screen or its part under a node: in Korean, Chinese or
/// Russian a label with Latin words that no text of the language uses, and in Indonesian or Vietnamese a label that
/// reads exactly as the English of a key that has a translation of its own. What the player types, and a player's
/// name, are left alone.
std::vector<std::string> CheckForeignText(const engine::Node* under = nullptr);
