#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "foundation/math/Color32.h"

/// Tolerant conversions: what cannot be read gives 0 or false.
namespace Extentions {

template <class T>
T ToWholeNumber(std::string_view value) {
    value = engine::Trim(value);
    if (value.starts_with('+') && !value.starts_with("+-")) value.remove_prefix(1);
    T number = 0;
    const char* end = value.data() + value.size();
    return std::from_chars(value.data(), end, number).ptr == end ? number : 0;
}
inline int ToInt(std::string_view value) { return ToWholeNumber<int>(value); }
inline uint32_t ToUInt(std::string_view value) { return ToWholeNumber<uint32_t>(value); }
inline int16_t ToShort(std::string_view value) { return ToWholeNumber<int16_t>(value); }
inline uint16_t ToUShort(std::string_view value) { return ToWholeNumber<uint16_t>(value); }
inline uint8_t ToByte(std::string_view value) { return ToWholeNumber<uint8_t>(value); }
inline int8_t ToSByte(std::string_view value) { return ToWholeNumber<int8_t>(value); }
inline int64_t ToLong(std::string_view value) { return ToWholeNumber<int64_t>(value); }
inline uint64_t ToULong(std::string_view value) { return ToWholeNumber<uint64_t>(value); }

/// These accept an exponent, and ',' between groups.
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
bool IsNumber(std::string_view value);

/// True for "true" in any letter case.
bool ToBool(std::string_view value);
inline bool ToBool(int value) { return value != 0; }

/// By its exact name; digits are not accepted.
template <engine::NamedEnum E>
E ToEnum(std::string_view value) {
    return engine::ParseEnum<E>(value).value_or(E{});
}
template <engine::NamedEnum E>
E ToEnum(int value) {
    return engine::EnumTableOf<E>().NameOf(value).empty() ? E{} : static_cast<E>(value);
}

template <class Array, class T>
bool Contains(const Array& array, const T& t) {
    return std::find(std::begin(array), std::end(array), t) != std::end(array);
}

/// -1, 0 or 1. The longer array counts as the smaller.
template <class T>
int CompareTo(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return a.size() > b.size() ? -1 : 1;
    return (a > b) - (a < b);
}

enum class Midpoint { ToEven, AwayFromZero };
float Round(float f, int digits = 0, Midpoint mode = Midpoint::ToEven);
template <int N>
glm::vec<N, float> Round(glm::vec<N, float> v, int digits = 0, Midpoint mode = Midpoint::ToEven) {
    for (int i = 0; i < N; ++i) v[i] = Round(v[i], digits, mode);
    return v;
}

engine::Color ToColor(Color32 color32);
Color32 ToColor32(const engine::Color& color);
/// These unpack a number that holds the components in the order of their names, from the top byte down.
Color32 ToRGBA32(uint32_t value);
Color32 ToARGB32(uint32_t value);
inline engine::Color ToRGBA(uint32_t value) { return ToColor(ToRGBA32(value)); }
inline engine::Color ToARGB(uint32_t value) { return ToColor(ToARGB32(value)); }
/// "RRGGBB".
std::string ToHexString(Color32 color32);
inline std::string ToHexString(const engine::Color& color) { return ToHexString(ToColor32(color)); }

}  // namespace Extentions
