/*
 * Turns a value tree into bytes and back. Encoder walks the tree once, collects the texts and
 * writes their indices in their place, then puts the signature and the table in front, so that
 * Decoder knows the texts before it meets an index. Both classes must handle kind, origin and
 * content in the same order. Decoder checks kinds, indices and sizes as it goes and throws a
 * DataError at the first that does not fit.
 */
#include <bit>

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"

// A table of all texts, then the tree. Each value is its kind, its origin and its content; every number in it is
// written seven bits to a byte.
namespace engine {
namespace {

constexpr std::string_view kSignature = "QVAL1";
// Read calls itself for each level of nesting, and this bound keeps damaged data from exhausting
// the stack. The root is at depth 0, so 200 levels are read.
constexpr int kDeepest = 200;

void WriteNumber(Bytes& out, uint64_t number) {
    // The cast keeps the low seven bits and the high bit, which says that more follows. 300 is
    // written as AC 02: its low seven bits are 2C, and 2 is left.
    for (; number >= 0x80; number >>= 7) out += static_cast<char>(number | 0x80);
    out += static_cast<char>(number);
}

class Encoder {
public:
    Bytes Encode(const Value& root) {
        // The tree comes first because the table is complete only after the walk.
        Write(root);
        Bytes out(kSignature);
        WriteNumber(out, m_texts.size());
        for (const auto& [text, index] : m_texts) {
            WriteNumber(out, text.size());
            out += text;
        }
        return out + m_tree;
    }

private:
    void WriteText(std::string_view text) {
        // The index must be the text's position in the table, so a text that is already there has
        // to keep its first one.
        m_texts.Add(text, m_texts.size());
        WriteNumber(m_tree, *m_texts.Find(text));
    }

    void Write(const Value& value) {
        const Origin& origin = value.GetOrigin();
        WriteNumber(m_tree, static_cast<uint64_t>(value.GetKind()));
        // A value without a file gets the empty text, which Read turns back into a null file.
        WriteText(origin.file ? *origin.file : std::string_view());
        WriteNumber(m_tree, origin.line);
        WriteNumber(m_tree, origin.column);
        switch (value.GetKind()) {
            case Value::Kind::Null: return;
            case Value::Kind::Bool: return WriteNumber(m_tree, value.AsBool());
            // A negative number wraps to a large unsigned one, takes ten bytes and returns to
            // itself in the decoder's cast.
            case Value::Kind::Integer: return WriteNumber(m_tree, value.AsInt64());
            // The bits are written, not the value, so the number comes back exactly.
            case Value::Kind::Float: return WriteNumber(m_tree, std::bit_cast<uint32_t>(value.AsFloat()));
            case Value::Kind::Double: return WriteNumber(m_tree, std::bit_cast<uint64_t>(value.AsDouble()));
            case Value::Kind::Text: return WriteText(value.AsText());
            case Value::Kind::List:
                WriteNumber(m_tree, value.AsList().size());
                for (const Value& item : value.AsList()) Write(item);
                return;
            case Value::Kind::Map:
                WriteNumber(m_tree, value.AsMap().size());
                for (const auto& [key, member] : value.AsMap()) {
                    WriteText(key);
                    Write(member);
                }
        }
    }

    OrderedMap<std::string, size_t> m_texts;
    Bytes m_tree;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : m_rest(bytes) {}

    Value Decode() {
        Require(Take(kSignature.size()) == kSignature);
        m_texts.resize(ReadCount());
        // The entries are views into the input, which must outlive the decoder. The finished tree
        // does not need it, as texts, keys and file names are copied.
        for (Text& entry : m_texts) entry.text = Take(ReadCount());
        Value root = Read(0);
        // Bytes left over after the root count as damage.
        Require(m_rest.empty());
        return root;
    }

private:
    struct Text {
        std::string_view text;
        // Filled when the text first serves as a file name, so that InternFileName and its lock
        // are needed once per file and not once per value.
        const std::string* asFileName = nullptr;
    };

    static void Require(bool sound) {
        if (!sound) throw DataError("the compiled data is damaged");
    }

    std::string_view Take(size_t size) {
        Require(size <= m_rest.size());
        return std::exchange(m_rest, m_rest.substr(size)).substr(0, size);
    }

    uint64_t ReadNumber() {
        uint64_t number = 0;
        for (int shift = 0;; shift += 7) {
            // A 64-bit number takes ten bytes at most: the tenth has a shift of 63, and an
            // eleventh is refused.
            Require(shift < 64);
            // Unsigned, because a char may be signed and would then pass the test below 0x80 with
            // its high bit set.
            const uint8_t byte = Take(1)[0];
            number |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return number;
        }
    }

    /// Whatever is counted takes at least a byte, which bounds what a damaged count can ask for.
    size_t ReadCount() {
        const uint64_t count = ReadNumber();
        Require(count <= m_rest.size());
        return count;
    }

    Text& ReadText() {
        const uint64_t index = ReadNumber();
        Require(index < m_texts.size());
        return m_texts[index];
    }

    Value Read(int depth) {
        Require(depth < kDeepest);
        const uint64_t kind = ReadNumber();
        Require(kind <= static_cast<uint64_t>(Value::Kind::Map));
        Text& file = ReadText();
        if (!file.asFileName && !file.text.empty()) file.asFileName = InternFileName(file.text);
        // Braces evaluate from left to right, so the line is read before the column. The map
        // members in ReadContent rely on the same for key and value.
        const Origin origin{file.asFileName, static_cast<int>(ReadNumber()), static_cast<int>(ReadNumber())};
        Value value = ReadContent(static_cast<Value::Kind>(kind), depth);
        value.SetOrigin(origin);
        return value;
    }

    Value ReadContent(Value::Kind kind, int depth) {
        switch (kind) {
            case Value::Kind::Null: break;
            case Value::Kind::Bool: return ReadNumber() != 0;
            case Value::Kind::Integer: return static_cast<int64_t>(ReadNumber());
            case Value::Kind::Float: return std::bit_cast<float>(static_cast<uint32_t>(ReadNumber()));
            case Value::Kind::Double: return std::bit_cast<double>(ReadNumber());
            case Value::Kind::Text: return ReadText().text;
            case Value::Kind::List: {
                Value::List list;
                for (size_t left = ReadCount(); left > 0; --left) list.push_back(Read(depth + 1));
                return list;
            }
            case Value::Kind::Map: {
                Value::Map map;
                for (size_t left = ReadCount(); left > 0; --left)
                    map.push_back({std::string(ReadText().text), Read(depth + 1)});
                return map;
            }
        }
        return {};
    }

    std::string_view m_rest;
    std::vector<Text> m_texts;
};

}  // namespace

Bytes EncodeValue(const Value& value) { return Encoder().Encode(value); }

Value DecodeValue(std::string_view bytes) { return Decoder(bytes).Decode(); }

}  // namespace engine
