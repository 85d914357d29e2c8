#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit enumeration with its name table, at namespace scope. Values are integer literals or earlier names.
///
///     QUORVI_ENUM(Weather, W_Clear = 1, W_Rain, W_Snow = 0x10);
#define QUORVI_ENUM(Name, ...) QUORVI_DECLARE_ENUM(enum, Name, __VA_ARGS__)
/// The same for a scoped enumeration.
#define QUORVI_ENUM_CLASS(Name, ...) QUORVI_DECLARE_ENUM(enum class, Name, __VA_ARGS__)

#define QUORVI_DECLARE_ENUM(keyword, Name, ...)                                          \
    keyword Name : int32_t;                                                              \
    [[maybe_unused]] constexpr const char* EnumDefinition(Name) { return #__VA_ARGS__; } \
    keyword Name : int32_t { __VA_ARGS__ }

namespace engine {

/// The names and values of one enumeration, in the order declared.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int32_t value;
    };

    explicit EnumTable(std::string_view definition);

    const std::vector<Entry>& Entries() const { return m_entries; }
    /// The first name of the value; empty when it has none.
    std::string_view NameOf(int32_t value) const;
    std::optional<int32_t> ValueOf(std::string_view name) const;
    /// All names, joined for an error message.
    std::string ListNames() const;

private:
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumDefinition(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDefinition(E{}));
    return table;
}

/// The value's name; empty when it has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
