#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"

class JsonCoder;

/// A record that is stored as one JSON object. It lists its keys once, for writing and reading alike:
///
///     void Purse::JsonFields(JsonCoder& json) {
///         json.Field("Gold", m_dGold);
///         json.Field("listKeys", m_listKeys);
///     }
///
/// One whose two directions differ overrides `JsonEncode` and `JsonDecode` instead, or as well.
class SerializerJson {
public:
    virtual ~SerializerJson() = default;

    /// The record as an object, good until the next encode or decode.
    const engine::Value& StartJsonEncode();
    bool StartJsonDecode(std::string_view text) { return JsonDecode(text); }

    /// Adds the record's keys to `m_JsonObject`.
    virtual const engine::Value& JsonEncode();
    /// False, with a warning and nothing changed, when the text is no JSON object. A missing key leaves its field as it
    /// is. A value that does not fit its field throws an `engine::DataError`, and the record is then half read.
    virtual bool JsonDecode(std::string_view text);

    /// The object that was last encoded or decoded, as indented text.
    std::string GetJsonString() const;

    /// These leave `value` alone when the key is missing.
    template <class T>
    static void GetJsonObjectValue(const engine::Value& object, std::string_view key, T& value);
    template <class T>
    void GetJsonObjectValue(std::string_view key, T& value) const {
        GetJsonObjectValue(m_JsonObject, key, value);
    }
    /// The value's text, which for an object or array is its JSON; empty when the key is missing.
    std::string GetJsonObjectValue(std::string_view key) const;
    /// Nothing when the key is missing. A text that holds an array counts as that array.
    std::optional<engine::Value::List> GetJsonArrayValue(std::string_view key) const;

protected:
    virtual void JsonFields(JsonCoder&) {}
    template <class T>
    void SetJsonObjectValue(std::string_view key, T&& value);

    engine::Value m_JsonObject{engine::Value::Map{}};
};

/// How fields stand in JSON. Enumerations are numbers and dates ISO 8601 texts. Besides the plain types a field may be
/// a `SerializerJson`, a struct with a public `JsonFields`, or a vector or shared pointer of any of these.
namespace JsonValue {

void Read(const engine::Value& json, bool& field);
void Read(const engine::Value& json, uint8_t& field);
void Read(const engine::Value& json, int& field);
void Read(const engine::Value& json, int64_t& field);
void Read(const engine::Value& json, float& field);
void Read(const engine::Value& json, double& field);
void Read(const engine::Value& json, std::string& field);
void Read(const engine::Value& json, engine::DateTime& field);
void Read(const engine::Value& json, SerializerJson& field);
engine::Value::List ListOf(const engine::Value& json);
engine::Value OfDate(engine::DateTime date);

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool kIsRecord = std::derived_from<T, SerializerJson>;
template <class T>
inline constexpr bool kIsRecord<std::shared_ptr<T>> = std::derived_from<T, SerializerJson>;

template <class T>
engine::Value Write(T& field);
template <class T>
void ReadInto(const engine::Value& json, T& field);

}  // namespace JsonValue

/// One pass over the keys of a record, which writes them to an object or reads them from one.
class JsonCoder {
public:
    static JsonCoder Writing(engine::Value& object) { return JsonCoder(object, &object); }
    static JsonCoder Reading(const engine::Value& object) { return JsonCoder(object, nullptr); }

    bool IsReading() const { return m_written == nullptr; }
    bool Has(std::string_view key) const { return m_object.Find(key) != nullptr; }

    template <class T>
    void Field(std::string_view key, T& field) {
        if (m_written) {
            m_written->Set(key, JsonValue::Write(field));
        } else if constexpr (JsonValue::kIsRecord<T>) {
            ReadRecord(key, field);
        } else {
            SerializerJson::GetJsonObjectValue(m_object, key, field);
        }
    }
    /// An enumeration that is written by its name.
    template <engine::NamedEnum E>
    void NamedField(std::string_view key, E& field) {
        if (m_written && !engine::EnumName(field).empty()) {
            m_written->Set(key, engine::EnumName(field));
        } else {
            Field(key, field);
        }
    }
    /// A list that reads as empty when its key is missing.
    template <class T>
    void List(std::string_view key, std::vector<T>& list) {
        if (IsReading()) list.clear();
        Field(key, list);
    }

private:
    JsonCoder(const engine::Value& object, engine::Value* written) : m_object(object), m_written(written) {}

    /// A nested record is handed the text under its key, as it stands. One that is missing, or that holds no object,
    /// leaves the record as it was, with the warning of a text that does not parse, and the rest is read on.
    template <class T>
    void ReadRecord(std::string_view key, T& field) {
        if constexpr (JsonValue::kIsShared<T>) {
            if (!field) field = std::make_shared<typename T::element_type>();
            ReadRecord(key, *field);
        } else {
            field.StartJsonDecode(NestedText(key));
        }
    }
    std::string NestedText(std::string_view key) const;

    const engine::Value& m_object;
    engine::Value* m_written;
};

template <class T>
engine::Value JsonValue::Write(T& field) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::derived_from<Plain, SerializerJson>) {
        return field.StartJsonEncode();
    } else if constexpr (kIsShared<Plain>) {
        return field ? Write(*field) : engine::Value();
    } else if constexpr (kIsList<Plain>) {
        engine::Value::List list;
        for (auto&& item : field) list.push_back(Write(item));
        return list;
    } else if constexpr (std::is_enum_v<Plain>) {
        return static_cast<int>(field);
    } else if constexpr (std::same_as<Plain, engine::DateTime>) {
        return OfDate(field);
    } else if constexpr (std::convertible_to<T, engine::Value>) {
        return field;
    } else {
        engine::Value object{engine::Value::Map{}};
        JsonCoder coder = JsonCoder::Writing(object);
        field.JsonFields(coder);
        return object;
    }
}

template <class T>
void JsonValue::ReadInto(const engine::Value& json, T& field) {
    if constexpr (kIsShared<T>) {
        if (!field) field = std::make_shared<typename T::element_type>();
        ReadInto(json, *field);
    } else if constexpr (kIsList<T>) {
        field.clear();
        for (const engine::Value& item : ListOf(json)) ReadInto(item, field.emplace_back());
    } else if constexpr (std::is_enum_v<T>) {
        std::optional<T> named;
        if constexpr (engine::NamedEnum<T>) {
            if (json.IsText()) named = engine::ParseEnum<T>(json.AsText());
        }
        int number = 0;
        if (!named) Read(json, number);
        field = named.value_or(static_cast<T>(number));
    } else if constexpr (requires { Read(json, field); }) {
        Read(json, field);
    } else {
        if (!json.IsMap()) json.Refuse("an object");
        JsonCoder coder = JsonCoder::Reading(json);
        field.JsonFields(coder);
    }
}

template <class T>
void SerializerJson::GetJsonObjectValue(const engine::Value& object, std::string_view key, T& value) {
    if (const engine::Value* json = object.Find(key)) JsonValue::ReadInto(*json, value);
}

template <class T>
void SerializerJson::SetJsonObjectValue(std::string_view key, T&& value) {
    m_JsonObject.Set(key, JsonValue::Write(value));
}
