#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A text without its markup, and the colour that the markup gave each character.
struct StyledText {
    /// What is longer is cut, so that no text can stall a frame.
    static constexpr size_t kLongest = 8000;

    struct Style {
        Color color;
        bool tinted = true;
    };

    /// Keeps the memory. Without `markup`, brackets are only brackets.
    void Read(std::string_view text, bool markup);

    std::u32string characters;
    std::vector<Style> styles;
    bool cut = false;
};

}  // namespace engine
