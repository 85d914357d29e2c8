/*
 * Converts the text of sheet cells into the binary coding of table fields. FieldCell::Write tells
 * single values from arrays and hands each piece to WriteElement, which converts it by the kind of
 * the field. Refuse does not return, so a conversion that comes back has a value that fits.
 */
#include "pipeline/tables/FieldCell.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pipeline {
namespace {

using Kind = rtDataField::Kind;

// Reads through AsInt, so "0xFF" is accepted as 255 and "256" is refused.
uint8_t AsByte(const FieldCell& cell, std::string_view value) {
    const int number = cell.AsInt(value);
    if (number < 0 || number > 255) cell.Refuse(value, "a number from 0 to 255");
    return static_cast<uint8_t>(number);
}

template <class Real>
Real AsReal(const FieldCell& cell, std::string_view value, std::optional<Real> number) {
    // Infinity and NaN are refused along with what is no number.
    if (!number || !std::isfinite(*number)) cell.Refuse(value, "a number");
    return *number;
}

int AsEnum(const FieldCell& cell, std::string_view value, const rtDataField::Shape& shape) {
    // Names go first, then plain numbers, which need not belong to a name. A byte enum is held to
    // 0 to 255, although WriteElement writes it as a full integer too.
    if (const auto named = shape.names->ValueOf(value)) return *named;
    if (!engine::ParseInt(value)) cell.Refuse(value, "one of " + shape.names->ListNames());
    return shape.isByteEnum ? AsByte(cell, value) : cell.AsInt(value);
}

void WriteElement(const FieldCell& cell, std::string_view value, const rtDataField::Shape& shape, rtDataEncoder& out) {
    switch (shape.kind) {
        case Kind::Int32: return out.WriteInt(cell.AsInt(value));
        case Kind::Byte: return out.WriteByte(AsByte(cell, value));
        case Kind::Float: return out.WriteFloat(AsReal(cell, value, engine::ParseFloat(value)));
        case Kind::Double: return out.WriteDouble(AsReal(cell, value, engine::ParseDouble(value)));
        case Kind::Enum: return out.WriteInt(AsEnum(cell, value, shape));
        case Kind::Text: return cell.WriteText(value, out);
        case Kind::Bool:
            const std::string word = engine::ToLower(value);
            if (word != "true" && word != "false") cell.Refuse(value, "true or false");
            return out.WriteBool(word == "true");
    }
}

}  // namespace

// A record gives its names as one comma-separated text and its fields as a list. They are matched
// by position, so there must be a name for each field, in the same order. A local struct cannot
// capture, so the function is handed to it as a member.
void ForEachField(rtData& record, const std::function<void(std::string_view, const rtDataField&)>& function) {
    struct Naming : rtDataFieldVisitor {
        void Visit(std::string_view names, std::initializer_list<rtDataField> fields) override {
            const std::vector<std::string> pieces = engine::Split(names, ',');
            for (size_t i = 0; i < fields.size(); ++i) function(engine::Trim(pieces[i]), fields.begin()[i]);
        }
        std::function<void(std::string_view, const rtDataField&)> function;
    } naming;
    naming.function = function;
    record.VisitFields(naming);
}

std::vector<std::string> FieldCell::Elements() const {
    if (Text().empty()) return {};
    std::vector<std::string> elements = engine::Split(Text(), ';');
    // Write stores the count in 16 signed bits, which sets this limit.
    if (elements.size() > std::numeric_limits<int16_t>::max()) Refuse(Text(), "at most 32767 values");
    for (std::string& element : elements) element = std::string(engine::Trim(element));
    return elements;
}

int FieldCell::AsInt(std::string_view value) const {
    const bool isHex = value.starts_with("0x");
    const char* last = value.data() + value.size();
    int number = 0;
    // `from_chars` does not know the "0x" itself, so it is skipped. Stopping before the end
    // refuses "12a", and an empty value fails as well. The number is signed: "0x7FFFFFFF" is the
    // largest, and "0xFFFFFFFF" is out of range.
    const auto [end, error] = std::from_chars(value.data() + (isHex ? 2 : 0), last, number, isHex ? 16 : 10);
    if (error != std::errc() || end != last) Refuse(value, "a whole number of 32 bits");
    return number;
}

void FieldCell::Write(const rtDataField::Shape& shape, rtDataEncoder& encoder) const {
    if (!shape.isArray) return WriteElement(*this, Text(), shape, encoder);
    const std::vector<std::string> elements = Elements();
    // An array starts with its count, 0 for an empty cell. A single value has none.
    encoder.WriteShort(static_cast<int16_t>(elements.size()));
    for (const std::string& element : elements) WriteElement(*this, element, shape, encoder);
}

void FieldCell::WriteText(std::string_view text, rtDataEncoder& encoder) const {
    if (text.size() >= rtDataEncoder::kTextLimit) Refuse(text, "fewer than 2000 bytes");
    // Bytes that are not valid UTF-8 do not survive decoding and encoding unchanged, so a
    // difference gives them away.
    if (engine::EncodeUtf8(engine::DecodeUtf8(text)) != text) Refuse(text, "a text in UTF-8");
    encoder.WriteString(text);
}

}  // namespace pipeline
