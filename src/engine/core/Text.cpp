/*
 * Handles UTF-8 text by characters and reads numbers from it. Whatever needs single characters
 * goes through DecodeUtf8, which mends broken sequences before the unchecked conversions see them.
 * Split works on bytes, which is enough for an ASCII separator because its byte cannot occur
 * inside a longer sequence.
 */
#include "engine/core/Text.h"

#include <utf8.h>

#include <charconv>
#include <iterator>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so a leading plus is dropped here. "+-5" keeps its
    // plus and fails, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early counts as failure too: "12px" parses as 12 but leaves "px" over.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

char32_t LowerCase(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // These capitals stand 32 before their small letters. The multiplication sign lies among them
    // but is no letter; 32 further on is the division sign.
    if (within(U'A', U'Z') || (within(U'À', U'Þ') && c != U'×') || within(U'А', U'Я')) return c + 32;
    if (within(U'Ѐ', U'Џ')) return c + 80;
    // In these blocks each capital stands right before its small letter.
    if (within(U'Ā', U'į') || within(U'Ŋ', U'ŷ') || within(U'Ạ', U'ỹ') || c == U'Ơ') return c | 1;
    return c == U'Ư' ? U'ư' : c;
}

}  // namespace

size_t CharacterCount(std::string_view text) {
    // The unchecked count needs valid text, so broken text is mended and decoded first, at the
    // price of an allocation.
    if (!utf8::is_valid(text.begin(), text.end())) return DecodeUtf8(text).size();
    return utf8::unchecked::distance(text.begin(), text.end());
}

std::string Characters(std::string_view text, size_t first, size_t count) {
    const std::u32string characters = DecodeUtf8(text);
    return first < characters.size() ? EncodeUtf8(std::u32string_view(characters).substr(first, count)) : std::string();
}

std::u32string DecodeUtf8(std::string_view text) {
    std::string mended;
    if (!utf8::is_valid(text.begin(), text.end())) {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
        text = mended;
    }
    std::u32string characters;
    // A character takes at least one byte, so the byte count is room enough.
    characters.reserve(text.size());
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

// The result points into the caller's text and lives no longer than that. Blank text gives an
// empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // Only what follows a match is searched on, so inserted text is never replaced again: "aa" to
    // "b" turns "aaa" into "ba". An empty pattern would match forever and leaves the text as it
    // is.
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}

std::string BreakLines(std::string_view text, size_t columns) {
    std::vector<std::string> lines;
    for (const std::string& given : Split(text, '\n')) {
        std::string line;
        for (const std::string& word : Split(given, ' ')) {
            // The 1 is the space before the word. With 5 columns "aa bb cc" becomes "aa bb" and
            // "cc": 2 + 1 + 2 still fits, 5 + 1 + 2 does not.
            if (!line.empty() && CharacterCount(line) + 1 + CharacterCount(word) > columns) {
                lines.push_back(std::move(line));
                line.clear();
            } else if (!line.empty()) {
                line += ' ';
            }
            line += word;
        }
        lines.push_back(std::move(line));
    }
    return Join(lines, "\n");
}

std::string ToLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = LowerCase(character);
    return EncodeUtf8(characters);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace engine
