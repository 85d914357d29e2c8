/*
 * Turns the values of a template into the typed fields of components, and carries those fields
 * over into copies. A FieldList gathers a component's described fields, and each entry's type then
 * reads, assigns or repoints the field through its address. References to nodes, resources and
 * operations are resolved while reading, and one that cannot be resolved is refused at the value
 * that holds it. Bindings are read the same way but act later, when a control calls them.
 */
#include "engine/scene/Fields.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Breadth first, so that a screen's own "Label" is found before one deep inside a button.
Node* NearestBelow(const Node& top, std::string_view name) {
    // The queue grows while it is walked, so it is read by index; an iterator would be invalidated
    // by the insert. The top node itself is not compared.
    std::vector<Node*> queue = top.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name) return queue[i];
        const std::vector<Node*>& children = queue[i]->Children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

// Widens the search one ancestor at a time: the holder, what lies below it, then its parent and
// what lies below that. A match in a nearer scope therefore wins over one further out.
Node* NearestAround(Node& holder, std::string_view name) {
    for (Node* scope = &holder; scope; scope = scope->Parent()) {
        if (scope->Name() == name) return scope;
        if (Node* found = NearestBelow(*scope, name)) return found;
    }
    return nullptr;
}

std::string PathOfResource(std::string_view name, std::string_view extension) {
    if (Contains(name, "/")) return std::string(name);
    return TheWorld().GetResources().FindByName(name, extension).value_or("");
}

// An operation counts as found when the component describes it. The first such component on a node
// wins, and without lookAbove the search ends at the given node.
Component* OwnerOf(std::string_view operation, Node* node, bool lookAbove) {
    for (; node; node = lookAbove ? node->Parent() : nullptr)
        for (const auto& component : node->Components())
            if (component->FindOperation(operation)) return component.get();
    return nullptr;
}

Argument ReadArgument(const Value& call, Node* holder) {
    // A "node" entry takes precedence over "argument". With neither, the argument stays empty,
    // which lets the binding pass on what the control hands it.
    if (const Value* node = call.Find("node")) return Handle<Node>(&ResolveReference(*node, holder));
    const Value* argument = call.Find("argument");
    if (!argument) return {};
    if (argument->IsBool()) return argument->AsBool();
    // Integers are picked out before numbers in general, so 3 arrives as an int and 2.5 as a
    // float.
    if (argument->GetKind() == Value::Kind::Integer) return argument->AsInt();
    if (argument->IsNumber()) return argument->AsFloat();
    if (argument->IsList()) return argument->AsVec2();
    return argument->AsText();
}

}  // namespace

// A path that starts with "@" names a template and yields its root, whatever the holder. Otherwise
// the parts are walked from the holder: in "Panel/Label", "Panel" is looked for around the holder
// and "Label" only below the panel found.
Node& ResolveReference(const Value& reference, Node* holder) {
    const std::string path = reference.ToText();
    if (path.starts_with('@')) {
        Node* root =
            TheWorld().GetResources().LoadTemplate(PathOfResource(path.substr(1), Resources::kTemplateExtension));
        if (!root) reference.Refuse("a template that exists and loads");
        return *root;
    }
    Node* node = holder;
    bool first = true;
    for (const std::string& name : Split(path, '/')) {
        if (node && name == "..") {
            node = node->Parent();
        } else if (node && name != ".") {
            node = first ? NearestAround(*node, name) : NearestBelow(*node, name);
        }
        // Even "." and ".." use up the first step, so "../Label" looks for the label only below
        // the holder's parent. Once a step finds nothing, the node stays null through the
        // remaining parts and is refused after the loop.
        first = false;
    }
    if (!node) reference.Refuse("the name of a node in this template");
    return *node;
}

std::string NameOfType(const std::type_info& type) {
    // The demangled text is allocated with malloc, so it must be released with free, not delete.
    // When demangling fails the pointer is null and the raw type name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void RefuseMissingComponent(const Value& reference, const std::type_info& type) {
    reference.Refuse("a node that has a " + NameOfType(type));
}

std::shared_ptr<void> LoadNamedResource(const ResourceKind& kind, const Value& name) {
    // A null value is a valid way to name no resource; a name that fails to load is refused
    // instead.
    if (name.IsNull()) return nullptr;
    auto resource = TheWorld().GetResources().Load(kind, PathOfResource(name.AsText(), kind.extension));
    if (!resource) name.Refuse(Format("a {0} resource that exists and loads", kind.extension));
    return resource;
}

void FieldList::OnField(std::string_view name, void* field, const FieldType& type) {
    // Only the view of the name and the addresses of the field and its type are kept, so all three
    // must outlive the list.
    m_entries.push_back({name, field, &type});
}

void FieldList::Read(const Value& map, Node* holder) const {
    // Goes by the members of the map, so a field it doesn't mention keeps its value. An unknown
    // name throws, but fields read before it have already been written.
    for (const Value::Member& member : map.AsMap()) {
        const auto entry =
            std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == member.key; });
        if (entry == m_entries.end()) {
            std::vector<std::string> names;
            for (const Entry& known : m_entries) names.emplace_back(known.name);
            throw DataError(Format("{0}found the field \"{1}\", expected one of {2}", member.value.GetOrigin().Prefix(),
                                   member.key, Join(names, ", ")));
        }
        entry->type->read(entry->field, member.value, holder);
    }
}

void FieldList::Assign(const FieldList& source) const {
    // Entries are paired by position, not by name, so both lists must describe the same fields in
    // the same order. A shorter source throws from at().
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i].type->assign(m_entries[i].field, source.m_entries.at(i).field);
}

void FieldList::Repoint(const CopyMap& copies) const {
    for (const Entry& entry : m_entries) entry.type->repoint(entry.field, copies);
}

Binding::Binding(Component* target, std::string operation, Argument argument) {
    m_calls.push_back({target, std::move(operation), std::move(argument)});
}

void Binding::operator()(const Argument& argument) const {
    // An operation may bind the control anew.
    for (const Call& call : std::vector(m_calls))
        if (call.target) call.target->CallOperation(call.operation, call.argument.index() ? call.argument : argument);
}

void FieldCodec<Binding>::Read(Binding& field, const Value& value, Node* holder) {
    field.m_calls.clear();
    // A lone call is wrapped as a list of one, so "Close" and ["Close"] read alike.
    for (const Value& call : value.IsList() ? value.AsList() : Value::List(1, value)) {
        if (call.IsMap()) call.AllowOnly({"call", "target", "argument", "node"});
        const Value& operation = call.IsMap() ? call.At("call") : call;
        const Value* target = call.Find("target");
        // With a target only that node is asked for the operation; without one the search climbs
        // from the holder through its parents.
        Component* owner = OwnerOf(operation.AsText(), target ? &ResolveReference(*target, holder) : holder, !target);
        if (!owner)
            operation.Refuse(target ? "an operation of a component on the target"
                                    : "an operation of a component here or above");
        field.m_calls.push_back({owner, operation.AsText(), ReadArgument(call, holder)});
    }
}

void FieldCodec<Binding>::Repoint(Binding& field, const CopyMap& copies) {
    // Both the target and a node given as argument may refer to the original's nodes, so each is
    // repointed; get_if gives null for other kinds of argument.
    for (Binding::Call& call : field.m_calls) {
        RepointField(call.target, copies);
        if (auto* node = std::get_if<Handle<Node>>(&call.argument)) RepointField(*node, copies);
    }
}

void FieldCodec<bool>::Read(bool& field, const Value& value, Node*) { field = value.AsBool(); }
void FieldCodec<int>::Read(int& field, const Value& value, Node*) { field = value.AsInt(); }
void FieldCodec<int64_t>::Read(int64_t& field, const Value& value, Node*) { field = value.AsInt64(); }
void FieldCodec<float>::Read(float& field, const Value& value, Node*) { field = value.AsFloat(); }
void FieldCodec<double>::Read(double& field, const Value& value, Node*) { field = value.AsDouble(); }
void FieldCodec<std::string>::Read(std::string& field, const Value& value, Node*) { field = value.ToText(); }
void FieldCodec<Vec2>::Read(Vec2& field, const Value& value, Node*) { field = value.AsVec2(); }
void FieldCodec<Vec3>::Read(Vec3& field, const Value& value, Node*) { field = value.AsVec3(); }
void FieldCodec<Vec4>::Read(Vec4& field, const Value& value, Node*) { field = value.AsVec4(); }
void FieldCodec<Size>::Read(Size& field, const Value& value, Node*) { field = Size(glm::round(value.AsVec2())); }
void FieldCodec<Color>::Read(Color& field, const Value& value, Node*) { field = value.AsColor(); }
void FieldCodec<Layer>::Read(Layer& field, const Value& value, Node*) { field = Layer(value.AsText()); }
void FieldCodec<Value>::Read(Value& field, const Value& value, Node*) { field = value; }

void FieldCodec<Quat>::Read(Quat& field, const Value& value, Node*) {
    // A single number is a turn about the z axis, as flat content needs; otherwise three angles
    // are read.
    field = FromEuler(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : value.AsVec3());
}

void FieldCodec<Rect>::Read(Rect& field, const Value& value, Node*) {
    const Vec4 parts = value.AsVec4();
    field = {parts.x, parts.y, parts.z, parts.w};
}

void FieldCodec<Bounds>::Read(Bounds& field, const Value& value, Node*) {
    value.AllowOnly({"center", "size"});
    field = Bounds::Around(value.Get("center", 0).AsVec3(), value.At("size").AsVec3());
}

void FieldCodec<Curve>::Read(Curve& field, const Value& value, Node*) {
    std::vector<Curve::Key> keys;
    if (value.IsNumber()) {
        // A plain number becomes one key at time 0.
        keys.push_back({0, value.AsFloat()});
    } else {
        if (value.IsMap()) value.AllowOnly({"keys", "smooth", "loop"});
        // Keys come either as a bare list or under "keys" in a map, where "smooth" and "loop" may
        // be added. [[0, 1], [2, 5]] gives the value 1 at time 0 and 5 at time 2, joined linearly
        // and without looping.
        for (const Value& key : (value.IsMap() ? value.At("keys") : value).AsList()) {
            if (!key.IsList()) key.Refuse("[time, value]");
            keys.push_back({key.AsVec2().x, key.AsVec2().y});
        }
    }
    field = (value.Get("smooth", false).AsBool() ? Curve::Smooth : Curve::Linear)(std::move(keys),
                                                                                  value.Get("loop", false).AsBool());
}

void FieldCodec<LayerMask>::Read(LayerMask& field, const Value& value, Node*) {
    const bool all = value == Value("all");
    // Starts from an empty mask, so layers the field held before don't linger beside the listed
    // ones.
    field = all ? LayerMask::All() : LayerMask();
    if (all) return;
    for (const Value& name : value.AsList()) field.Add(Layer(name.AsText()));
}

}  // namespace engine
