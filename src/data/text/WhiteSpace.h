#pragma once

#include <string>
#include <string_view>

#include "engine/core/Text.h"

/// The text without any blank, tab, line break or other white space of Unicode.
inline std::string WithoutWhiteSpace(std::string_view text) {
    std::u32string characters = engine::DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) {
        constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
        return kSpaces.find(c) != kSpaces.npos || (c >= 0x2000 && c <= 0x200A);
    });
    return engine::EncodeUtf8(characters);
}
