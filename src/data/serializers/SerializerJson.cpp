/*
 * Turns records into JSON objects and back, with `m_JsonObject` as the buffer both directions
 * share. Encoding empties it and runs `JsonFields` with a writing coder; decoding parses a text
 * into it and runs the same `JsonFields` with a reading coder. Plain values then arrive at the
 * `JsonValue::Read` overloads, which take numbers written as texts and refuse what does not fit.
 */
#include "data/serializers/SerializerJson.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"

using engine::Value;

namespace {

// Works by recursion, two spaces to a level: {"a":[1]} puts "a" after 2 spaces, 1 after 4, and the
// closing brackets at 2 and 0.
void AppendIndented(std::string& out, const Value& value, size_t depth) {
    const bool isMap = value.IsMap();
    const size_t count = isMap ? value.AsMap().size() : value.IsList() ? value.AsList().size() : 0;
    // Scalars count as 0 too, so they and empty containers take the compact form on the same line.
    if (count == 0) {
        out += engine::WriteJson(value);
        return;
    }
    out += isMap ? '{' : '[';
    for (size_t i = 0; i < count; ++i) {
        out.append(i == 0 ? "\n" : ",\n").append(2 * (depth + 1), ' ');
        if (isMap) out.append(engine::WriteJson(value.AsMap()[i].key)).append(": ");
        AppendIndented(out, isMap ? value.AsMap()[i].value : value.AsList()[i], depth + 1);
    }
    out.append("\n").append(2 * depth, ' ').append(isMap ? "}" : "]");
}

/// Web services write numbers as texts too, and JSON has no other way to write the numbers that are not finite.
double RealOf(const Value& json) {
    if (!json.IsText()) return json.AsDouble();
    const std::string& text = json.AsText();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    const auto number = engine::ParseDouble(text);
    if (!number) json.Refuse("a number");
    return *number;
}

template <class T>
T WholeOf(const Value& json) {
    // Stays empty for a text that is no whole number and for a real outside the range of int64_t.
    // NaN fails the comparison as well, so `llrint` never sees it. Halves go to the even neighbour
    // in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    std::optional<int64_t> number;
    if (json.GetKind() == Value::Kind::Integer) {
        number = json.AsInt64();
    } else if (json.IsText()) {
        number = engine::ParseInt64(json.AsText());
    } else if (std::abs(json.AsDouble()) < 0x1p63) {
        number = std::llrint(json.AsDouble());
    }
    // Without the range check, 300 would wrap to 44 in a `uint8_t`.
    if (!number || !std::in_range<T>(*number)) json.Refuse("a whole number that fits its field");
    return static_cast<T>(*number);
}

std::string TextOf(const Value& json) {
    return json.IsNull() ? "" : json.IsText() ? json.AsText() : engine::WriteJson(json);
}

engine::Duration LocalOffset() { return engine::TheWorld().GetClock().LocalOffset(); }

}  // namespace

const Value& SerializerJson::StartJsonEncode() {
    // `JsonEncode` only sets keys, so those of an earlier encode or decode would otherwise remain.
    m_JsonObject = Value::Map{};
    return JsonEncode();
}

const Value& SerializerJson::JsonEncode() {
    JsonCoder coder = JsonCoder::Writing(m_JsonObject);
    JsonFields(coder);
    return m_JsonObject;
}

bool SerializerJson::JsonDecode(std::string_view text) {
    std::optional<Value> object = engine::ParseJson(text);
    if (!object || !object->IsMap()) {
        engine::LogWarning("Unable to parse jsonObject.");
        return false;
    }
    // Replaced only after the parse has succeeded, and before the coder is made, since the coder
    // keeps a reference to it. Keys that no field asks for stay available to the getters.
    m_JsonObject = std::move(*object);
    JsonCoder coder = JsonCoder::Reading(m_JsonObject);
    JsonFields(coder);
    return true;
}

std::string SerializerJson::GetJsonString() const {
    std::string text;
    AppendIndented(text, m_JsonObject, 0);
    return text;
}

std::string SerializerJson::GetJsonObjectValue(std::string_view key) const {
    const Value* json = m_JsonObject.Find(key);
    return json ? TextOf(*json) : "";
}

std::optional<Value::List> SerializerJson::GetJsonArrayValue(std::string_view key) const {
    const Value* json = m_JsonObject.Find(key);
    return json ? std::optional(JsonValue::ListOf(*json)) : std::nullopt;
}

std::string JsonCoder::NestedText(std::string_view key) const {
    const Value* json = m_object.Find(key);
    return json ? TextOf(*json) : "";
}

namespace JsonValue {

void Read(const Value& json, bool& field) { field = json.IsNumber() ? json.AsDouble() != 0 : json.AsBool(); }
void Read(const Value& json, uint8_t& field) { field = WholeOf<uint8_t>(json); }
void Read(const Value& json, int& field) { field = WholeOf<int>(json); }
void Read(const Value& json, int64_t& field) { field = WholeOf<int64_t>(json); }
void Read(const Value& json, float& field) { field = static_cast<float>(RealOf(json)); }
void Read(const Value& json, double& field) { field = RealOf(json); }
void Read(const Value& json, std::string& field) { field = TextOf(json); }

void Read(const Value& json, engine::DateTime& field) {
    const auto date = engine::DateTime::ParseIso(json.AsText(), LocalOffset());
    if (!date) json.Refuse("a date");
    field = *date;
}

void Read(const Value& json, SerializerJson& field) {
    // Entries of a list come this way, and a text that is no object is refused; a record directly
    // under a key goes through `ReadRecord`, which reads on. Null leaves the record as it is.
    if (!json.IsNull() && !field.StartJsonDecode(TextOf(json))) json.Refuse("an object");
}

Value::List ListOf(const Value& json) {
    if (json.IsNull()) return {};
    // A text that does not parse is itself handed to `AsList`.
    return json.IsText() ? engine::ParseJson(json.AsText()).value_or(json).AsList() : json.AsList();
}

Value OfDate(engine::DateTime date) { return date.ToIso(LocalOffset()); }

}  // namespace JsonValue
