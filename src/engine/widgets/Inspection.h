#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What is on screen, for tests and the driver. It all works with drawing off. Pixels count from the bottom left.
namespace engine {

class Label;
class Node;

/// The labels with a text that some camera shows, in drawing order. Lying under another screen does not hide one.
std::vector<Label*> VisibleLabels();

/// The node whose collider a touch there would reach; none when there is none, or when a guard keeps the touch away.
Node* TouchedNodeAt(const Vec2& pixel);
/// A pixel at which a touch reaches the node, or the touchable node that it is a part of.
std::optional<Vec2> ReachablePixel(const Node& node);
/// The nodes that listen to touches and that one can reach now.
std::vector<Node*> ReachableNodes();

/// Where the middle of the node's collider or widget, or else the node itself, is seen; nothing when no camera sees it.
std::optional<Vec2> PixelOf(const Node& node);

/// One line for each fault of what is on screen, or of its part under a node: text that is cut off, leaves its box or
/// the screen or is shrunk too far, a missing glyph, a raw text key, an unknown sprite, and a usable button that no
/// touch can reach although no other screen or full-screen blocker lies over it.
std::vector<std::string> CheckLayout(const Node* under = nullptr);

}  // namespace engine
