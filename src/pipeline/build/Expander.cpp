/*
 * Expands a YAML source into plain data: it evaluates `$(...)`, repeats and drops items, includes
 * other files and fills in styles. Expand sends each value to the method for its type, and those
 * call Expand again for what lies inside, passing a chain of Scopes with the names in reach. An
 * Include fills styles into what the user gave, lets ExpandFile take the parameters out, and
 * merges the rest over the result. Nulls survive until ExpandSource drops them at the end, so a
 * user can clear a member with one. Files are read through the job, which thereby learns what the
 * result depends on.
 */
#include "pipeline/build/Expander.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "pipeline/build/Expression.h"

namespace pipeline {
namespace {

using engine::Value;

// Expand and Include share this count, and each nested list or map uses up a level too, so it
// bounds plain nesting as well as includes.
constexpr int kDeepest = 150;

// These steer the expansion and do not reach the result. ExpandItem passes an item on with its
// `each` and `as` still in it, so they have to be skipped here.
bool IsDirective(std::string_view key) { return key == "if" || key == "let" || key == "each" || key == "as"; }

// Removes null members of maps at any depth. Null items of a list stay, so the positions of the
// others do not change.
void DropNulls(Value& value) {
    if (value.IsList()) {
        for (Value& item : value.AsList()) DropNulls(item);
    } else if (value.IsMap()) {
        std::erase_if(value.AsMap(), [](const Value::Member& member) { return member.value.IsNull(); });
        for (Value::Member& member : value.AsMap()) DropNulls(member.value);
    }
}

// Looks at all direct children before going deeper, so a direct child wins over a deeper one of
// the same name.
Value* FindChild(Value& node, std::string_view name, bool anyDepth) {
    Value* children = node.Find("children");
    if (!children || children->IsNull()) return nullptr;
    for (Value& child : children->AsList())
        if (child.Get("name", {}) == Value(name)) return &child;
    for (size_t i = 0; anyDepth && i < children->AsList().size(); ++i)
        if (Value* found = FindChild(children->AsList()[i], name, true)) return found;
    return nullptr;
}

// Each part of the path may skip levels: "body/hand" finds "body" anywhere below the root, then
// "hand" anywhere below that.
Value& FindByPath(Value& root, const Value& path) {
    Value* node = &root;
    for (const std::string& name : engine::Split(path.AsText(), '/'))
        if (node) node = FindChild(*node, name, true);
    if (!node) path.Refuse("the path of a node in what is included");
    return *node;
}

void AppendTo(Value& map, std::string_view key, Value item) {
    (map.Find(key) ? *map.Find(key) : map.Set(key, {})).Append(std::move(item));
}

void Merge(Value& base, Value over, const std::string& slot = {});

void MergeChildren(Value& base, Value::List children, const std::string& slot) {
    // Kept apart until all children are matched, so a new child is never merged into another new
    // one of the same name.
    Value::List added;
    for (Value& child : children) {
        const Value name = child.Get("name", {});
        Value* present = nullptr;
        // A plain name matches direct children only and is added if there is none. A name with a
        // slash must lead to an existing node, or it is refused.
        if (name.IsText()) {
            present =
                engine::Contains(name.AsText(), "/") ? &FindByPath(base, name) : FindChild(base, name.AsText(), false);
        }
        if (present) {
            // The name has done its work; left in, one like "body/hand" would rename the node it
            // found.
            child.Take("name");
            Merge(*present, std::move(child));
        } else {
            added.push_back(std::move(child));
        }
    }
    for (Value& child : added) AppendTo(slot.empty() ? base : FindByPath(base, slot), "children", std::move(child));
}

// Lays `over` on the base: children are matched by name, "+tags" appends to "tags", two maps are
// merged member by member, and anything else replaces. A null replaces as well, which is how a
// member is removed. The slot says where new children go, and is not passed on to nested maps.
void Merge(Value& base, Value over, const std::string& slot) {
    for (auto& [key, value] : over.AsMap()) {
        Value* present = base.Find(key);
        if (key == "children" && value.IsList()) {
            MergeChildren(base, std::move(value.AsList()), slot);
        } else if (key.starts_with('+')) {
            for (Value& item : value.AsList()) AppendTo(base, key.substr(1), std::move(item));
        } else if (present && present->IsMap() && value.IsMap()) {
            Merge(*present, std::move(value));
        } else {
            base.Set(key, std::move(value));
        }
    }
}

/// Gives the map whatever the defaults have and it has not.
void FillIn(Value& map, const Value& defaults) {
    // A null in the map counts as missing here. Other values are kept, so whichever defaults are
    // filled in first win.
    for (const auto& [key, value] : defaults.AsMap()) {
        Value* present = map.Find(key);
        if (!present || present->IsNull()) {
            map.Set(key, value);
        } else if (present->IsMap() && value.IsMap()) {
            FillIn(*present, value);
        }
    }
}

size_t ClosingBracket(std::string_view text, size_t opening) {
    // Counts nesting, so for "(a * (b + 1))" with the opening at 0 it returns 12, not the inner
    // bracket at 11.
    int depth = 0;
    for (size_t i = opening; i < text.size(); ++i)
        if ((depth += (text[i] == '(') - (text[i] == ')')) == 0) return i;
    return text.npos;
}

}  // namespace

Value Expander::ExpandSource(const std::string& path) {
    // Needed before anything is expanded, since Include uses it to find files of the same kind.
    m_extension = path.substr(path.rfind('.'));
    const Value& file = m_job.ReadPlainYaml(path);
    Value given = Value::Map{};
    Value value = file.IsMap() ? ExpandFile(file, given).value : Expand(file, {}, {}).value_or(Value());
    // Has to wait until all merging is done, because until then a null still has members to
    // override.
    DropNulls(value);
    return value;
}

// No value means that an `if` failed and the node is to be left out, which differs from a null
// value.
std::optional<Value> Expander::Expand(const Value& source, const Scope& scope, std::string_view key) {
    if (++m_depth > kDeepest) source.Refuse("something that does not include itself");
    std::optional<Value> value;
    if (source.IsText()) {
        value = ExpandText(source, scope);
    } else if (source.IsList()) {
        value = ExpandList(source, scope, key);
    } else if (!source.IsMap()) {
        value = source;
    } else if (auto map = ExpandMap(source, scope, key)) {
        value = std::move(map->value);
    }
    --m_depth;
    if (value && !value->GetOrigin().file) value->SetOrigin(source.GetOrigin());
    return value;
}

Value Expander::ExpandText(const Value& source, const Scope& scope) {
    std::string_view rest = source.AsText();
    std::string text;
    for (size_t start; (start = rest.find("$(")) != rest.npos;) {
        const size_t end = ClosingBracket(rest, start + 1);
        if (end == rest.npos)
            source.Refuse("a closing bracket (inside [...] or {...}, quote an expression with a comma)");
        try {
            Value value =
                Evaluate(rest.substr(start + 2, end - start - 2), [&](auto& names) { return LookUp(names, scope); });
            // An expression that makes up the whole text keeps its type, so "$(2 + 3)" is the
            // number 5. Anything around it makes the result text: "x$(2 + 3)" is "x5".
            if (end - start + 1 == source.AsText().size()) return value;
            text.append(rest.substr(0, start)).append(value.ToText());
        } catch (const engine::DataError& error) {
            throw engine::DataError(
                engine::Format("{0}in \"{1}\": {2}", source.GetOrigin().Prefix(), source.AsText(), error.what()));
        }
        rest.remove_prefix(end + 1);
    }
    return text.append(rest);
}

Value Expander::ExpandList(const Value& source, const Scope& scope, std::string_view key) {
    // "+children" holds children too, so its items get the same names and style group as under
    // "children".
    if (key.starts_with('+')) key.remove_prefix(1);
    Value list = Value::List{};
    for (const Value& item : source.AsList()) {
        const Value* each = item.Find("each");
        if (!each) {
            ExpandItem(item, scope, key, list);
            continue;
        }
        // Worked out once, outside the rounds. A list gives a round per item, a number that many
        // rounds, and a null or a failed `if` none.
        const Value over = Expand(*each, scope, {}).value_or(0);
        const std::string name = item.Get("as", "item").AsText();
        const int count = over.IsNull() ? 0 : over.IsList() ? static_cast<int>(over.AsList().size()) : over.AsInt();
        for (int i = 0; i < count; ++i) {
            // With `each: [10, 20]` and `as: lamp` the second round sees lamp = 20 and lamp_i = 1.
            // Without `as` the names are `item` and `i`.
            Scope round{&scope};
            round.names.Set(name, over.IsList() ? over.AsList()[i] : Value(i));
            round.names.Set(item.Find("as") ? name + "_i" : "i", i);
            ExpandItem(item, round, key, list);
        }
    }
    return list;
}

void Expander::ExpandItem(const Value& source, const Scope& scope, std::string_view key, Value& list) {
    auto item = Expand(source, scope, key);
    if (!item) return;
    // An include that yields a list stands for its items.
    if (item->IsList() && (source.Find("use") || key == "children")) {
        for (Value& part : item->AsList()) list.Append(std::move(part));
    } else {
        list.Append(std::move(*item));
    }
}

std::optional<Expander::Included> Expander::ExpandMap(const Value& source, const Scope& outer, std::string_view key) {
    Scope scope{&outer};
    // Whichever of the two is written first can be relied on by the other.
    for (const auto& [name, value] : source.AsMap()) {
        if (name == "if" && !IsTruthy(Expand(value, scope, {}).value_or(false))) return std::nullopt;
        if (name != "let") continue;
        // Each local is added at once, so later ones in the same `let` may use it.
        for (const auto& [local, given] : value.AsMap())
            scope.names.Set(local, Expand(given, scope, {}).value_or(Value()));
    }
    // Stands for the whole map: its other members are ignored, apart from the `if` and `let`
    // handled above.
    if (const Value* yield = source.Find("yield")) {
        auto value = Expand(*yield, scope, key);
        return value ? std::optional(Included{std::move(*value)}) : std::nullopt;
    }

    Value map = Value::Map{};
    map.SetOrigin(source.GetOrigin());
    for (const auto& [name, value] : source.AsMap()) {
        if (IsDirective(name)) continue;
        if (auto member = Expand(value, scope, name)) map.Set(ExpandText(name, scope).ToText(), std::move(*member));
    }
    // The members are already expanded, in the scope of the user and not of the included file. The
    // style is left in the map for Include, which looks it up under the file's name.
    if (const Value use = map.Take("use"); !use.IsNull()) return Include(use, std::move(map), key);
    // What follows a '#' does not count for the style group, so "text#2" is styled as "text".
    ApplyStyles(map, map.Take("style"), key.substr(0, key.find('#')));
    return Included{std::move(map)};
}

Expander::Included Expander::Include(const Value& name, Value given, std::string_view key) {
    std::string path = m_job.Find(name.AsText() + ".part");
    if (path.empty()) path = m_job.Find(name.AsText() + m_extension);
    if (path.empty()) name.Refuse(engine::Format("the name of a .part or {0} file", m_extension));
    if (++m_depth > kDeepest) name.Refuse("something that does not include itself");
    const Value& file = m_job.ReadPlainYaml(path);

    Value style = given.Take("style");
    // A style among the file's parameters is the default for users that name none.
    if (style.IsNull() && file.Find("params")) style = file.At("params").Get("style", {});
    // Comes before the parameters are taken out, so a style can set them too. What the user wrote
    // stays, as styles only fill gaps.
    ApplyStyles(given, style, engine::BareName(path));

    Included included = ExpandFile(file, given);
    --m_depth;
    // What is left was no parameter, so it overrides or extends the file's content.
    if (!given.AsMap().empty()) Merge(included.value, std::move(given), included.slot);
    if (key == "children" && included.value.IsMap() && included.value.Get("name", {}).IsNull())
        included.value.Set("name", engine::BareName(path));
    return included;
}

/// Takes the file's parameters out of what the user gave.
Expander::Included Expander::ExpandFile(const Value& file, Value& given) {
    // A copy, because the parsed file is shared and Take changes what it is called on.
    Value body = file;
    const Value parameters = body.Take("params"), slot = body.Take("slot");
    // Has no outer scope: a file sees its own parameters, not the names of whoever includes it. A
    // fallback may use parameters listed before it.
    Scope scope;
    if (!parameters.IsNull()) {
        for (const auto& [name, fallback] : parameters.AsMap())
            scope.names.Set(name, given.Find(name) ? given.Take(name) : Expand(fallback, scope, {}).value_or(Value()));
    }
    Included included = ExpandMap(body, scope, {}).value_or(Included{Value::Map{}});
    // If the file is itself just a `use`, the slot of the file it includes stands unless this one
    // names its own.
    if (!slot.IsNull()) included.slot = slot.AsText();
    return included;
}

void Expander::ApplyStyles(Value& map, const Value& names, std::string_view group) {
    if (names.IsNull()) return;
    if (names.IsList()) {
        // The last one named counts most.
        for (auto name = names.AsList().rbegin(); name != names.AsList().rend(); ++name) ApplyStyles(map, *name, group);
        return;
    }
    // A style of the group is preferred to a general one of the same name.
    const Value* styles = Styles().Find(group);
    const Value* style = styles ? styles->Find(names.AsText()) : nullptr;
    if (!style) style = Styles().Find(names.AsText());
    if (!style) names.Refuse(engine::Format("a style, or a style of {0}", group));
    // Expanding with the group as key lets a style build on others through its own `style` member.
    FillIn(map, Expand(*style, {}, group).value_or(Value::Map{}));
}

// Takes the names it has used off the front of the span, and leaves the rest to the caller.
Value Expander::LookUp(std::span<const std::string>& names, const Scope& innermost) {
    for (const Scope* scope = &innermost; scope; scope = scope->outer) {
        if (const Value* value = scope->names.Find(names[0])) {
            names = names.subspan(1);
            return *value;
        }
    }
    // Only what is asked for is worked out, so the values of one group may use one another.
    const Value* value = &Styles();
    std::string_view group;
    // Stops at a value with a `style` of its own, since its members are complete only after the
    // expansion below.
    while (!names.empty() && value->IsMap() && !value->Find("style")) {
        if (!value->Find(names[0])) throw engine::DataError(engine::Format("nothing is named \"{0}\"", names[0]));
        if (names.size() > 1) group = names[0];
        value = value->Find(names[0]);
        names = names.subspan(1);
    }
    return Expand(*value, {}, group).value_or(Value());
}

// Read on first use and then kept, so a job that never asks for styles does not depend on the
// style files. Where two files set the same value, the one listed first wins.
const Value& Expander::Styles() {
    if (!m_styles) {
        m_styles = Value::Map{};
        for (const std::string& path : m_job.List("", ".style")) FillIn(*m_styles, m_job.ReadPlainYaml(path));
    }
    return *m_styles;
}

}  // namespace pipeline
