/*
 * Turns JSON text into a Value and back. ParseJson lets the parser drive a ValueBuilder, which
 * puts each value into the innermost open container, or at the root when none is open. A builder
 * method that returns false ends the parse. WriteJson walks the value recursively and appends
 * everything to one string.
 */
#include "engine/platform/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr size_t kDeepest = 64;

/// Builds values straight from the parser's events, with no tree in between.
class ValueBuilder : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    // A number above INT64_MAX, such as 9223372036854775808, goes on as a double and may lose its
    // last digits.
    bool number_unsigned(uint64_t number) override {
        return number <= INT64_MAX ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map{}); }
    bool start_array(size_t) override { return Open(Value::List{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        m_key = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    Value& Place(Value value) {
        if (m_open.empty()) return root = std::move(value);
        return m_open.back()->IsList() ? m_open.back()->Append(std::move(value))
                                       : m_open.back()->Set(m_key, std::move(value));
    }
    bool Put(Value value) {
        Place(std::move(value));
        return true;
    }
    // The 65th container open at once returns false and so ends the parse.
    bool Open(Value container) {
        m_open.push_back(&Place(std::move(container)));
        return m_open.size() <= kDeepest;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    // These pointers into parent containers stay good because only the innermost open one grows; a
    // parent takes its next item after the child has closed.
    std::vector<Value*> m_open;
    // Used up as its value is placed, for a container at its opening, so the keys inside may
    // overwrite it.
    std::string m_key;
};

void WriteText(std::string& out, std::string_view text) {
    // The two strings run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is its letter n.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
    // Broken UTF-8 would make the whole document unreadable.
    std::string mended;
    // Plain ASCII skips the round trip. The mended string must outlive the loop below, as the view
    // then points into it.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; }))
        text = mended = EncodeUtf8(DecodeUtf8(text));
    out += '"';
    for (const char c : text) {
        if (static_cast<uint8_t>(c) >= ' ' && c != '"' && c != '\\') {
            out += c;
        } else if (const size_t escape = kEscaped.find(c); escape != kEscaped.npos) {
            out += {'\\', kLetters[escape]};
        } else {
            AppendFormat(out, "\\u{0:x4}", {c});
        }
    }
    out += '"';
}

template <class Real>
void WriteReal(std::string& out, Real number, Real firstWithExponent) {
    if (!std::isfinite(number)) return WriteText(out, ToText(number));
    // The bounds keep fixed notation short enough for the buffer below; 1e300 written out would
    // take 301 digits.
    const bool plain = number == 0 || (std::abs(number) >= Real(1e-4) && std::abs(number) < firstWithExponent);
    char text[48];
    char* end =
        std::to_chars(text, std::end(text), number, plain ? std::chars_format::fixed : std::chars_format::scientific)
            .ptr;
    std::replace(text, end, 'e', 'E');
    out.append(text, end);
    // Without this ending 3 would be read back as an integer, which Preferences::GetFloat does not
    // accept.
    if (plain && std::find(text, end, '.') == end) out += ".0";
}

void Write(std::string& out, const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: out += "null"; return;
        case Value::Kind::Bool:
        case Value::Kind::Integer: out += value.ToText(); return;
        // Written at its own precision, so 0.1f gives 0.1 and not the longer digits of the double
        // nearest to it.
        case Value::Kind::Float: return WriteReal(out, value.AsFloat(), 1e7f);
        case Value::Kind::Double: return WriteReal(out, value.AsDouble(), 1e15);
        case Value::Kind::Text: return WriteText(out, value.AsText());
        case Value::Kind::List:
            out += '[';
            for (const Value& item : value.AsList()) {
                if (&item != value.AsList().data()) out += ',';
                Write(out, item);
            }
            out += ']';
            return;
        case Value::Kind::Map:
            out += '{';
            for (const Value::Member& member : value.AsMap()) {
                if (&member != value.AsMap().data()) out += ',';
                WriteText(out, member.key);
                out += ':';
                Write(out, member.value);
            }
            out += '}';
    }
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    ValueBuilder builder;
    // Text left over after the first value fails here too, and a half-built root is never handed
    // out.
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string WriteJson(const Value& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace engine
