#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "pipeline/build/Step.h"

namespace pipeline {

/// Works out the named values, styles, includes, loops and conditions of a YAML source (see docs/templates.md).
class Expander {
public:
    explicit Expander(Job& job) : m_job(job) {}

    engine::Value ExpandSource(const std::string& path);

private:
    using Value = engine::Value;

    /// The names that parameters, loops and `let` give.
    struct Scope {
        const Scope* outer = nullptr;
        Value names{Value::Map{}};
    };

    struct Included {
        Value value;
        /// The name of the node that takes the user's children.
        std::string slot;
    };

    std::optional<Value> Expand(const Value& source, const Scope& scope, std::string_view key);
    Value ExpandText(const Value& source, const Scope& scope);
    Value ExpandList(const Value& source, const Scope& scope, std::string_view key);
    void ExpandItem(const Value& source, const Scope& scope, std::string_view key, Value& list);
    std::optional<Included> ExpandMap(const Value& source, const Scope& scope, std::string_view key);
    Included Include(const Value& name, Value given, std::string_view key);
    Included ExpandFile(const Value& file, Value& given);

    void ApplyStyles(Value& map, const Value& names, std::string_view group);
    Value LookUp(std::span<const std::string>& names, const Scope& scope);
    const Value& Styles();

    Job& m_job;
    std::string m_extension;
    std::optional<Value> m_styles;
    int m_depth = 0;
};

}  // namespace pipeline
