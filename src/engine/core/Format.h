#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"

namespace engine {

/// One argument of `Format`: a text, number, flag or enumeration. It does not own a text.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArgument(const std::string& text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(const char* text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(float number) : m_kind(Kind::Float), m_real(number) {}
    FormatArgument(double number) : m_kind(Kind::Double), m_real(number) {}
    template <std::integral T>
    FormatArgument(T number)
        : m_kind(Kind::Integer),
          m_integer(static_cast<int64_t>(number)),
          m_size(sizeof(T)),
          m_unsigned(std::is_unsigned_v<T>) {
        if constexpr (std::same_as<T, bool>) *this = FormatArgument(number ? "True" : "False");
    }
    template <class E>
    requires std::is_enum_v<E> FormatArgument(E value) : FormatArgument(static_cast<int32_t>(value)) {
        if constexpr (NamedEnum<E>) {
            if (const std::string_view name = EnumName(value); !name.empty()) *this = FormatArgument(name);
        }
    }

    void AppendTo(std::string& out, std::string_view numberPattern) const;

private:
    enum class Kind { Text, Integer, Float, Double };
    Kind m_kind;
    std::string_view m_text;
    int64_t m_integer = 0;
    double m_real = 0;
    int m_size = 0;
    /// The bits of `m_integer` are those of an unsigned number, which may be above the largest signed one.
    bool m_unsigned = false;
};

/// Appends the pattern with each "{n}" or "{n:numberPattern}" replaced by its argument; "{{" and "}}" are braces.
///
/// Number patterns are "X" or "x" with a least width ("X2"), "D3", "F2", "N0", and pictures of '0', '#', ',' and '.'
/// such as "00", "0.0" and "#,0.##". Halves round away from zero, and no locale is consulted. Without a pattern a
/// float shows at most 7 digits and a double 15. A placeholder without an argument stays as it is.
void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    std::string out;
    AppendFormat(out, pattern, {FormatArgument(arguments)...});
    return out;
}

/// One value as `Format` shows it.
std::string ToText(const FormatArgument& value, std::string_view numberPattern = {});

}  // namespace engine
