/*
 * Loads a text with yaml-cpp and turns its nodes, from the root down, into values that each carry
 * their origin. Syntax errors leave as a DataError with the position in front.
 */
#include "pipeline/build/Yaml.h"

#include <yaml-cpp/yaml.h>

#include "engine/core/Format.h"

namespace pipeline {
namespace {

using engine::Value;

/// No leading zeros, and an exponent only with its sign or after a point: the rest may well be colours.
bool IsPlainNumber(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != text.npos) return false;
    // Refuses 001122, but lets 0 and 0.5 pass.
    if (text.size() > 1 && text[0] == '0' && text[1] != '.') return false;
    // 1e+5 and 1.5e3 are numbers, 352e58 is a text.
    return text.find_first_of("eE") == text.npos || text.find_first_of(".+-") != text.npos;
}

Value ReadScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags quoted scalars with "!", so "12" in quotes stays a text.
    const bool quoted = node.Tag() == "!";
    if (quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    if (IsPlainNumber(text)) {
        if (const auto whole = engine::ParseInt64(text)) return *whole;
        if (const auto real = engine::ParseDouble(text)) return *real;
    }
    return text;
}

Value Convert(const YAML::Node& node, const std::string* file) {
    // yaml-cpp counts lines and columns from 0.
    const engine::Origin origin{file, node.Mark().line + 1, node.Mark().column + 1};
    Value value;
    if (node.IsScalar()) {
        value = ReadScalar(node);
    } else if (node.IsSequence()) {
        value = Value::List{};
        for (const YAML::Node& item : node) value.Append(Convert(item, file));
    } else if (node.IsMap()) {
        value = Value::Map{};
        for (const auto& member : node) {
            // Converted only so that a refusal can name the key's position. Keys are stored by
            // their raw text, so 1 and "1" collide.
            const Value key = Convert(member.first, file);
            if (!member.first.IsScalar() || value.Find(member.first.Scalar()))
                key.Refuse("a key that its map does not have yet");
            value.Set(member.first.Scalar(), Convert(member.second, file));
        }
    }
    value.SetOrigin(origin);
    return value;
}

}  // namespace

Value ParseYaml(std::string_view text, std::string_view fileName) {
    try {
        return Convert(YAML::Load(std::string(text)), engine::InternFileName(fileName));
    } catch (const YAML::Exception& error) {
        throw engine::DataError(
            engine::Format("{0}:{1}:{2}: {3}", fileName, error.mark.line + 1, error.mark.column + 1, error.msg));
    }
}

}  // namespace pipeline
