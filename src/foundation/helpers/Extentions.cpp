/*
 * Converts text to numbers and colours between their forms. Text that cannot be read as a number
 * gives 0 instead of an error, and IsNumber tells such a 0 from a real one.
 */
#include "foundation/helpers/Extentions.h"

#include <bit>

#include "engine/core/Format.h"

namespace Extentions {
namespace {

// Commas go wherever they stand, so "1,234.5" reads as 1234.5 but "1,5" as 15.
std::string Ungrouped(std::string_view value) { return engine::ReplaceAll(value, ",", ""); }
uint8_t ByteOf(float component) { return static_cast<uint8_t>(std::nearbyint(engine::Clamp01(component) * 255)); }

}  // namespace

float ToFloat(std::string_view value) { return engine::ParseFloat(Ungrouped(value)).value_or(0); }
double ToDouble(std::string_view value) { return engine::ParseDouble(Ungrouped(value)).value_or(0); }
bool IsNumber(std::string_view value) { return engine::ParseDouble(Ungrouped(value)).has_value(); }
bool ToBool(std::string_view value) { return engine::ToLower(engine::Trim(value)) == "true"; }

float Round(float f, int digits, Midpoint mode) {
    // At one digit 0.25 is scaled to 2.5, which gives 0.2 to even and 0.3 away from zero.
    const double scale = std::pow(10.0, digits);
    return static_cast<float>((mode == Midpoint::ToEven ? std::nearbyint(f * scale) : std::round(f * scale)) / scale);
}

engine::Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
Color32 ToColor32(const engine::Color& c) { return {ByteOf(c.r), ByteOf(c.g), ByteOf(c.b), ByteOf(c.a)}; }

Color32 ToRGBA32(uint32_t value) {
    const auto byteAt = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

// Rotating by 8 bits moves alpha from the top byte to the bottom: 0x80FF0010 becomes 0xFF001080.
Color32 ToARGB32(uint32_t value) { return ToRGBA32(std::rotl(value, 8)); }
std::string ToHexString(Color32 c) { return engine::Format("{0:X2}{1:X2}{2:X2}", c.r, c.g, c.b); }

}  // namespace Extentions
