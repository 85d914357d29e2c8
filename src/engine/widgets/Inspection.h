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

/// What a screen's makers know that the check cannot see.
struct LayoutRules {
    /// Sprites that only light or shade what lies under them, such as a glow: text may cross them like a backdrop.
    std::vector<std::string> backdropSprites;
};

/// One line for each fault of what is on screen, or of its part under a node, each naming the node: text that is cut
/// off, leaves its box or the screen, keeps less than 8 from the screen's edge, or is smaller than 20 in the design; a
/// line broken inside brackets or inside a word of a language with spaces, or with one Chinese, Japanese or Korean
/// character left alone on its last line; text that an effect drawn over it covers with its particles; a missing glyph,
/// a raw text key, an unknown sprite; text that lies over other text or over a picture that is not its own background,
/// or that a picture other than a sheet covers in part; a figure such as an arrow or a portrait over text, even whole
/// or through a see-through shade; a picture that the screen's edge cuts, and a card that runs past it even where a
/// clip squares it off; a touch target under 64 x 64 in the design; a control that would refuse a touch drawn like one
/// that would not; and a usable button that no touch can reach although no other screen or full-screen blocker lies
/// over it.
std::vector<std::string> CheckLayout(const Node* under = nullptr, const LayoutRules& rules = {});

}  // namespace engine
