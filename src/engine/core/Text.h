#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// Texts are UTF-8 in `std::string`. So are raw bytes, under the name `Bytes`.
namespace engine {

using Bytes = std::string;

/// Characters, not bytes. Each broken sequence counts as one.
size_t CharacterCount(std::string_view text);
/// Up to `count` characters from the character `first` on.
std::string Characters(std::string_view text, size_t first, size_t count = std::string::npos);
/// Broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::string_view Trim(std::string_view text);
/// Empty pieces stay, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Breaks the text at spaces so that no line is longer than `columns` characters, unless one word alone is; the
/// breaks that it has stay.
std::string BreakLines(std::string_view text, size_t columns);
/// Lowers Latin and Cyrillic letters, whatever the locale.
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// The whole text as a number, blanks around it and a sign allowed; nothing when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Lets a map with string keys be searched by a view, without allocating.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace engine
