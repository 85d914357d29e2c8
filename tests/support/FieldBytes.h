#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Text.h"

/// Bytes of the field coding written out by hand, so that a test states a layout without the code that reads it:
/// little-endian numbers, a flag as one byte, a text as an unsigned 16-bit byte count and its UTF-8 bytes, an array
/// as a signed 16-bit count and its elements.
namespace FieldBytes {

inline engine::Bytes LittleEndian(uint64_t bits, int size) {
    engine::Bytes bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(bits >> 8 * i & 0xff);
    return bytes;
}

inline engine::Bytes Int32(int32_t value) { return LittleEndian(static_cast<uint32_t>(value), 4); }
inline engine::Bytes Int64(int64_t value) { return LittleEndian(static_cast<uint64_t>(value), 8); }
inline engine::Bytes Int16(int16_t value) { return LittleEndian(static_cast<uint16_t>(value), 2); }
inline engine::Bytes Byte(uint8_t value) { return LittleEndian(value, 1); }
inline engine::Bytes Flag(bool value) { return Byte(value ? 1 : 0); }
inline engine::Bytes Float(float value) { return LittleEndian(std::bit_cast<uint32_t>(value), 4); }
inline engine::Bytes Double(double value) { return LittleEndian(std::bit_cast<uint64_t>(value), 8); }
inline engine::Bytes String(std::string_view text) { return LittleEndian(text.size(), 2) + engine::Bytes(text); }
inline engine::Bytes Int32s(std::initializer_list<int32_t> values) {
    engine::Bytes bytes = Int16(static_cast<int16_t>(values.size()));
    for (const int32_t value : values) bytes += Int32(value);
    return bytes;
}
inline engine::Bytes Floats(std::initializer_list<float> values) {
    engine::Bytes bytes = Int16(static_cast<int16_t>(values.size()));
    for (const float value : values) bytes += Float(value);
    return bytes;
}

enum Kind { I32, I64, I16, U8, Bool, F32, F64, Text, Enum, I32s, F32s, Enums };

/// A value of that kind for the field at that place (from 1) of a body: 1000 + place for an int32, place + 0.25 for
/// a float, place + 0.125 for a double, "v" and the place for a text, the place itself for a byte or an enumeration,
/// true at odd places for a flag, and two elements for an array.
inline engine::Bytes Sample(Kind kind, int place) {
    switch (kind) {
        case I32: return Int32(1000 + place);
        case I64: return Int64(100000 + place);
        case I16: return Int16(static_cast<int16_t>(100 + place));
        case U8: return Byte(static_cast<uint8_t>(place));
        case Bool: return Flag(place % 2 == 1);
        case F32: return Float(static_cast<float>(place) + 0.25f);
        case F64: return Double(place + 0.125);
        case Text: return String("v" + std::to_string(place));
        case Enum: return Int32(place);
        case I32s: return Int32s({10 * place, 10 * place + 1});
        case F32s: return Floats({static_cast<float>(place) + 0.5f, static_cast<float>(place) + 0.75f});
        case Enums: return Int32s({place, place + 1});
    }
    return {};
}

}  // namespace FieldBytes
