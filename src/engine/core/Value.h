#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace engine {

/// Data that is not what its reader expects. The message says where it stands, what it is and what was expected.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where in a content source something was written.
struct Origin {
    /// From `InternFileName`; none for a value made in code.
    const std::string* file = nullptr;
    int line = 0, column = 0;

    /// "file:line:column: ", or nothing.
    std::string Prefix() const;
};

const std::string* InternFileName(std::string_view name);

/// A tree of plain data: what a JSON text, a YAML source or a compiled template holds. Maps keep their order.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Map = std::vector<Member>;
    /// `Float` is apart from `Double` so that 0.1f is written as 0.1.
    enum class Kind { Null, Bool, Integer, Float, Double, Text, List, Map };

    Value();
    Value(bool flag);
    template <std::integral T>
    Value(T number) : Value() {
        SetInteger(static_cast<int64_t>(number));
    }
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List list);
    Value(Map map);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() >= Kind::Integer && GetKind() <= Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// Each of these throws a `DataError` when the value is something else.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();
    /// A list of numbers. One number stands for all components; a missing z is `defaultZ`.
    Vec2 AsVec2() const;
    Vec3 AsVec3(float defaultZ = 0) const;
    Vec4 AsVec4() const;
    /// "RRGGBB", "RRGGBBAA", ["RRGGBB", alpha], or three or four numbers.
    Color AsColor() const;
    template <NamedEnum E>
    E AsEnum() const {
        return static_cast<E>(AsEnumValue(EnumTableOf<E>()));
    }
    int32_t AsEnumValue(const EnumTable& table) const;
    /// A text as it stands, or a number or flag as it is written.
    std::string ToText() const;

    /// The member of a map; none when it is absent or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Throws when the member is absent.
    const Value& At(std::string_view key) const;
    /// The member, or the fallback when it is absent: `value.Get("size", 1.0f).AsVec3()`.
    Value Get(std::string_view key, Value fallback) const;
    /// Replaces the member in its place or appends it. A null value first becomes a map.
    Value& Set(std::string_view key, Value value);
    /// Takes the member out; null when it is absent.
    Value Take(std::string_view key);
    /// Appends to a list. A null value first becomes one.
    Value& Append(Value value);
    /// Throws when the map has any other key, which is how a misspelt one is caught.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws "file:line:column: found <this value>, expected <expectation>".
    [[noreturn]] void Refuse(std::string_view expectation) const;

    const Origin& GetOrigin() const { return m_origin; }
    void SetOrigin(const Origin& origin) { m_origin = origin; }

    /// Origins are not compared.
    bool operator==(const Value& other) const;

private:
    void SetInteger(int64_t number);

    std::variant<std::monostate, bool, int64_t, float, double, std::string, List, Map> m_data;
    Origin m_origin;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

/// The binary form of compiled content, origins included.
Bytes EncodeValue(const Value& value);
/// Throws a `DataError` for damaged bytes.
Value DecodeValue(std::string_view bytes);

}  // namespace engine
