/*
 * Builds an enumeration's name table from the text of its own declaration, then searches it from
 * the front in either direction. Values are counted as the language does, so "A = 1, B, C = 0x10"
 * yields 1, 2 and 16.
 */
#include "engine/core/Enum.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Text.h"

namespace engine {
namespace {

std::optional<int32_t> ParseLiteral(std::string_view text) {
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    int64_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + (isHex ? 2 : 0), end, value, isHex ? 16 : 10).ptr != end) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

// The names are views into the definition, so its text must outlive the table, as a string literal
// does.
EnumTable::EnumTable(std::string_view definition) {
    int64_t next = 0;
    // Looking for more than blanks lets the definition end in a comma.
    while (!Trim(definition).empty()) {
        const std::string_view entry = definition.substr(0, definition.find(','));
        // The last entry may have no comma after it, so the cut is limited to what is left.
        definition.remove_prefix(std::min(entry.size() + 1, definition.size()));

        const size_t equals = entry.find('=');
        if (equals != entry.npos) {
            const std::string_view given = Trim(entry.substr(equals + 1));
            // ValueOf searches the entries added so far, which is why a name can only refer back.
            const auto value = ValueOf(given) ? ValueOf(given) : ParseLiteral(given);
            if (!value) throw std::logic_error("Neither a literal nor an earlier name: " + std::string(entry));
            next = *value;
        }
        // Counting in 64 bits lets `next` step past the largest 32-bit value without overflow.
        m_entries.push_back({Trim(entry.substr(0, equals)), static_cast<int32_t>(next++)});
    }
}

std::string_view EnumTable::NameOf(int32_t value) const {
    for (const Entry& entry : m_entries)
        if (entry.value == value) return entry.name;
    return {};
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : m_entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

std::string EnumTable::ListNames() const {
    std::string names;
    for (const Entry& entry : m_entries) names.append(names.empty() ? "" : ", ").append(entry.name);
    return names;
}

}  // namespace engine
