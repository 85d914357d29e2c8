/*
 * Holds one piece of plain data in a variant and hands it out as the type a reader asks for. The
 * variant's index is the value's kind, so the Kind enum and the variant's alternatives must keep
 * the same order. The As methods check the kind first and end in Refuse when it does not fit,
 * which puts the value's origin and a summary of it into a DataError. Set, Take and Append change
 * lists and maps in place, so references to their items last only until the next such change.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <set>

#include "engine/core/Format.h"

namespace engine {
namespace {

// Keeps error messages short: a text is cut to 80 characters, and lists and maps are named without
// their content.
std::string Summarize(const Value& value) {
    if (value.IsNull()) return "nothing";
    if (value.IsText()) return '"' + Characters(value.AsText(), 0, 80) + '"';
    if (value.IsList()) return Format("a list of {0}", value.AsList().size());
    return value.IsMap() ? "a map" : value.ToText();
}

}  // namespace

std::string Origin::Prefix() const { return file ? Format("{0}:{1}:{2}: ", *file, line, column) : std::string(); }

// Equal names give the same pointer. A set never moves its nodes, so the pointer stays good after
// the lock is released and other names are added, and origins can hold it without owning it.
const std::string* InternFileName(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    return &*names.emplace(name).first;
}

Value::Value() = default;
Value::Value(bool flag) : m_data(flag) {}
Value::Value(float number) : m_data(number) {}
Value::Value(double number) : m_data(number) {}
Value::Value(std::string text) : m_data(std::move(text)) {}
Value::Value(std::string_view text) : m_data(std::string(text)) {}
Value::Value(const char* text) : m_data(std::string(text)) {}
Value::Value(List list) : m_data(std::move(list)) {}
Value::Value(Map map) : m_data(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The copy is finished before anything is overwritten, so a value can be assigned one of its own
// members, and a copy that throws leaves it unchanged.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
    // The other may be a part of this one.
    Value taken(std::move(other));
    m_data = std::move(taken.m_data);
    m_origin = taken.m_origin;
    return *this;
}

void Value::SetInteger(int64_t number) { m_data = number; }

bool Value::AsBool() const {
    if (!IsBool()) Refuse("true or false");
    return std::get<bool>(m_data);
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    // A number that does not fit changes in the cast and no longer compares equal: 4294967296
    // becomes 0.
    if (number != static_cast<int>(number)) Refuse("a whole number of 32 bits");
    return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
    if (const auto* whole = std::get_if<int64_t>(&m_data)) return *whole;
    // A float or double passes when it has no fraction, so 3.0 reads as 3. The bound of 2 to the
    // 63rd comes before the cast, which is undefined beyond the range; NaN fails the comparison
    // with its floor.
    if (!IsNumber() || AsDouble() != std::floor(AsDouble()) || std::abs(AsDouble()) >= 0x1p63) Refuse("a whole number");
    return static_cast<int64_t>(AsDouble());
}

float Value::AsFloat() const { return static_cast<float>(AsDouble()); }

double Value::AsDouble() const {
    if (const auto* whole = std::get_if<int64_t>(&m_data)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&m_data)) return *single;
    if (!IsNumber()) Refuse("a number");
    return std::get<double>(m_data);
}

const std::string& Value::AsText() const {
    if (!IsText()) Refuse("a text");
    return std::get<std::string>(m_data);
}

const Value::List& Value::AsList() const {
    if (!IsList()) Refuse("a list");
    return std::get<List>(m_data);
}

const Value::Map& Value::AsMap() const {
    if (!IsMap()) Refuse("a map");
    return std::get<Map>(m_data);
}

// The const overload checks the kind. Casting const away is sound because this object is not const
// here.
Value::List& Value::AsList() { return const_cast<List&>(std::as_const(*this).AsList()); }
Value::Map& Value::AsMap() { return const_cast<Map&>(std::as_const(*this).AsMap()); }

Vec2 Value::AsVec2() const {
    if (IsNumber()) return Vec2(AsFloat());
    if (!IsList() || AsList().size() != 2) Refuse("[x, y]");
    return {AsList()[0].AsFloat(), AsList()[1].AsFloat()};
}

Vec3 Value::AsVec3(float defaultZ) const {
    if (IsNumber()) return Vec3(AsFloat());
    if (IsList() && AsList().size() == 2) return {AsVec2(), defaultZ};
    if (!IsList() || AsList().size() != 3) Refuse("[x, y, z]");
    return {AsList()[0].AsFloat(), AsList()[1].AsFloat(), AsList()[2].AsFloat()};
}

Vec4 Value::AsVec4() const {
    if (IsNumber()) return Vec4(AsFloat());
    if (!IsList() || AsList().size() != 4) Refuse("a list of 4 numbers");
    return {AsList()[0].AsFloat(), AsList()[1].AsFloat(), AsList()[2].AsFloat(), AsList()[3].AsFloat()};
}

Color Value::AsColor() const {
    // A pair is a colour and its alpha, so it must be caught before the lists of numbers. The
    // first item may itself have any form that this method reads.
    if (IsList() && AsList().size() == 2) return AsList()[0].AsColor().WithAlpha(AsList()[1].AsFloat());
    if (IsList()) {
        // Three numbers get an alpha of 1. Any length other than three or four is refused by
        // AsVec4.
        const Vec4 parts = AsList().size() == 3 ? Vec4(AsVec3(), 1) : AsVec4();
        return {parts.x, parts.y, parts.z, parts.w};
    }
    // A colour without letters, such as 203040, has been read as a number.
    const auto color = IsText() || IsNumber() ? Color::Parse(ToText()) : std::nullopt;
    if (!color) Refuse("a colour such as FFDF6E");
    return *color;
}

int32_t Value::AsEnumValue(const EnumTable& table) const {
    // A value that is no text is refused like an unknown name, with the list of allowed names.
    const auto value = IsText() ? table.ValueOf(AsText()) : std::nullopt;
    if (!value) Refuse("one of " + table.ListNames());
    return *value;
}

std::string Value::ToText() const {
    switch (GetKind()) {
        case Kind::Bool: return AsBool() ? "true" : "false";
        case Kind::Integer: return engine::ToText(AsInt64());
        case Kind::Float: return engine::ToText(AsFloat());
        case Kind::Double: return engine::ToText(AsDouble());
        // Texts come out unchanged; null, lists and maps are refused by AsText.
        default: return AsText();
    }
}

// Searches in order, so the cost grows with the map and the first of several equal keys wins.
const Value* Value::Find(std::string_view key) const {
    if (const auto* map = std::get_if<Map>(&m_data)) {
        for (const Member& member : *map)
            if (member.key == key) return &member.value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::At(std::string_view key) const {
    const Value* member = Find(key);
    if (!member) Refuse(Format("a map with the key \"{0}\"", key));
    return *member;
}

// The copy keeps the member's origin, so a later refusal still names the place in the source.
Value Value::Get(std::string_view key, Value fallback) const {
    if (const Value* member = Find(key)) return *member;
    return fallback;
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* member = Find(key)) return *member = std::move(value);
    // Only null turns into a map; any other kind that is not a map is refused by AsMap below.
    if (IsNull()) m_data = Map{};
    return AsMap().emplace_back(Member{std::string(key), std::move(value)}).value;
}

Value Value::Take(std::string_view key) {
    Value* member = Find(key);
    if (!member) return {};
    Value taken = std::move(*member);
    // The member is found again by its address, because erase needs an iterator. The later members
    // move up and keep their order.
    AsMap().erase(std::find_if(AsMap().begin(), AsMap().end(), [member](Member& m) { return &m.value == member; }));
    return taken;
}

Value& Value::Append(Value value) {
    if (IsNull()) m_data = List{};
    return AsList().emplace_back(std::move(value));
}

// Stops at the first unknown key and reports the origin of its value, since keys have none of
// their own.
void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : AsMap())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw DataError(Format("{0}found the key \"{1}\", expected one of {2}", value.m_origin.Prefix(), key,
                                   Join({keys.begin(), keys.end()}, ", ")));
}

void Value::Refuse(std::string_view expectation) const {
    throw DataError(Format("{0}found {1}, expected {2}", m_origin.Prefix(), Summarize(*this), expectation));
}

// Kinds must match as well, so the integer 1 and the double 1.0 differ. Maps compare as lists of
// members, so their order counts.
bool Value::operator==(const Value& other) const { return m_data == other.m_data; }

}  // namespace engine
