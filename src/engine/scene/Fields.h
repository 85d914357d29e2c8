#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace engine {

/// The node that a reference in a template means, seen from the node that holds it; throws when there is none.
/// "." is that node and ".." its parent. "Name" is the nearest node of that name: below the holder first, then below
/// each ancestor in turn. "Row/Label" is the nearest "Label" below "Row". "@UI/Card" is the root of another template.
Node& ResolveReference(const Value& reference, Node* holder);

/// Maps the nodes and components of a branch to those of its copy.
class CopyMap {
public:
    void Add(const Tracked& source, Tracked& copy) { m_copies[&source] = &copy; }

    /// What lies outside the branch maps to itself.
    template <class T>
    T* Map(T* source) const {
        const auto found = m_copies.find(source);
        return found == m_copies.end() ? source : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> m_copies;
};

/// How a field of type T is read from a template: `static void Read(T&, const Value&, Node* holder)`. A type that holds
/// handles also has `static void Repoint(T&, const CopyMap&)`. Specialise it for a type that is written in its own way.
template <class T>
struct FieldCodec;

template <class T>
void RepointField(T& field, const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Repoint(field, copies); }) FieldCodec<T>::Repoint(field, copies);
}

/// What can be done to a field without knowing its type.
struct FieldType {
    void (*read)(void* field, const Value& value, Node* holder);
    void (*assign)(void* field, const void* source);
    void (*repoint)(void* field, const CopyMap& copies);
};

template <class T>
inline constexpr FieldType kFieldType{
    [](void* field, const Value& value, Node* holder) { FieldCodec<T>::Read(*static_cast<T*>(field), value, holder); },
    [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
    [](void* field, const CopyMap& copies) { RepointField(*static_cast<T*>(field), copies); }};

/// An argument as the type that an operation takes; that type's default when it is something else.
template <class T>
T ArgumentAs(const Argument& argument) {
    if constexpr (std::is_pointer_v<T>) {
        const auto* handle = std::get_if<Handle<Node>>(&argument);
        Node* node = handle ? handle->Get() : nullptr;
        if constexpr (std::is_convertible_v<Node*, T>) {
            return node;
        } else {
            return node ? node->Get<std::remove_pointer_t<T>>() : nullptr;
        }
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<T>(*flag);
        if (const auto* whole = std::get_if<int>(&argument)) return static_cast<T>(*whole);
        if constexpr (std::is_arithmetic_v<T>) {
            if (const auto* real = std::get_if<float>(&argument)) return static_cast<T>(*real);
        }
        return T{};
    } else {
        const auto* held =
            std::get_if<std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>>(&argument);
        return held ? T(*held) : T{};
    }
}

/// What a component or a plain record lists its template fields and operations to, in `Describe`.
///
/// A field is a flag, number, text, named enumeration, vector, colour, curve, layer, `Asset`, `Binding`, a `Handle` to
/// a node or component, a struct with a `Describe` of its own, or a vector, array or optional of these.
class Fields {
public:
    template <class T>
    void Add(std::string_view name, T& field) {
        OnField(name, &field, kFieldType<T>);
    }

    template <class Owner, class Result>
    void Operation(std::string_view name, Result (Owner::*method)()) {
        if (name != m_wantedOperation) return;
        m_operation = [owner = static_cast<Owner*>(m_component), method](const Argument&) { (owner->*method)(); };
    }

    /// The parameter is a flag, number, enumeration, text, `Vec2`, colour, or a pointer to a node or component.
    template <class Owner, class Result, class Parameter>
    void Operation(std::string_view name, Result (Owner::*method)(Parameter)) {
        if (name != m_wantedOperation) return;
        m_operation = [owner = static_cast<Owner*>(m_component), method](const Argument& argument) {
            (owner->*method)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument));
        };
    }

    virtual ~Fields() = default;

private:
    friend class Component;
    virtual void OnField(std::string_view /*name*/, void* /*field*/, const FieldType&) {}

    Component* m_component = nullptr;
    std::string_view m_wantedOperation;
    std::function<void(const Argument&)> m_operation;
};

/// The fields that something described, by name.
class FieldList : public Fields {
public:
    /// Sets the fields that the map names, and throws for a name that is none.
    void Read(const Value& map, Node* holder) const;
    /// Both lists must come from the same type.
    void Assign(const FieldList& source) const;
    void Repoint(const CopyMap& copies) const;

private:
    struct Entry {
        std::string_view name;
        void* field;
        const FieldType* type;
    };
    void OnField(std::string_view name, void* field, const FieldType& type) override;
    std::vector<Entry> m_entries;
};

/// Reads anything that can be a field, such as the record of a resource file.
template <class T>
void ReadField(T& field, const Value& value, Node* holder = nullptr) {
    FieldCodec<T>::Read(field, value, holder);
}

/// An operation that a template binds to a control: `click: OnClickOK` finds the nearest component that has it, on the
/// control's node or above. The long form is `{call: OnPick, target: List, argument: 2}`, or `node: Row` to pass a
/// node or one of its components. A list binds several.
class Binding {
public:
    Binding() = default;
    Binding(Component* target, std::string operation, Argument argument = {});

    explicit operator bool() const { return !m_calls.empty(); }
    /// The argument is passed unless the template gave one. A target that is gone is skipped.
    void operator()(const Argument& argument = {}) const;

private:
    friend struct FieldCodec<Binding>;
    struct Call {
        Handle<Component> target;
        std::string operation;
        Argument argument;
    };
    std::vector<Call> m_calls;
};

#define QUORVI_PLAIN_FIELD(Type)                                         \
    template <>                                                          \
    struct FieldCodec<Type> {                                            \
        static void Read(Type& field, const Value& value, Node* holder); \
    }
QUORVI_PLAIN_FIELD(bool);
QUORVI_PLAIN_FIELD(int);
QUORVI_PLAIN_FIELD(int64_t);
QUORVI_PLAIN_FIELD(float);
QUORVI_PLAIN_FIELD(double);
QUORVI_PLAIN_FIELD(std::string);
QUORVI_PLAIN_FIELD(Vec2);
QUORVI_PLAIN_FIELD(Vec3);
QUORVI_PLAIN_FIELD(Vec4);
QUORVI_PLAIN_FIELD(Size);
/// Euler angles.
QUORVI_PLAIN_FIELD(Quat);
/// [x, y, width, height].
QUORVI_PLAIN_FIELD(Rect);
/// {center, size}.
QUORVI_PLAIN_FIELD(Bounds);
QUORVI_PLAIN_FIELD(Color);
/// A number; [[time, value], ...] joined by straight lines; or {keys, smooth, loop}.
QUORVI_PLAIN_FIELD(Curve);
QUORVI_PLAIN_FIELD(Layer);
/// A list of layer names, or "all".
QUORVI_PLAIN_FIELD(LayerMask);
QUORVI_PLAIN_FIELD(Value);
#undef QUORVI_PLAIN_FIELD

template <>
struct FieldCodec<Binding> {
    static void Read(Binding& field, const Value& value, Node* holder);
    static void Repoint(Binding& field, const CopyMap& copies);
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(E& field, const Value& value, Node*) { field = value.AsEnum<E>(); }
};

/// A class's name as it is written in the code.
std::string NameOfType(const std::type_info& type);
[[noreturn]] void RefuseMissingComponent(const Value& reference, const std::type_info& type);

template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(Handle<T>& field, const Value& value, Node* holder) {
        if (value.IsNull()) {
            field = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            field = &ResolveReference(value, holder);
        } else {
            field = ResolveReference(value, holder).template Get<T>();
            if (!field) RefuseMissingComponent(value, typeid(T));
        }
    }
    static void Repoint(Handle<T>& field, const CopyMap& copies) { field = copies.Map(field.Get()); }
};

/// The resource at that path, or the first of its kind with that bare name; throws when there is none.
std::shared_ptr<void> LoadNamedResource(const ResourceKind& kind, const Value& name);

template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(Asset<T>& field, const Value& value, Node*) {
        field = std::static_pointer_cast<T>(LoadNamedResource(kResourceKind<std::remove_const_t<T>>, value));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, Node* holder) {
        field.clear();
        for (const Value& item : value.AsList()) ReadField(field.emplace_back(), item, holder);
    }
    static void Repoint(std::vector<T>& field, const CopyMap& copies) {
        for (T& item : field) RepointField(item, copies);
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& field, const Value& value, Node* holder) {
        if (value.AsList().size() != N) value.Refuse("a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) ReadField(field[i], value.AsList()[i], holder);
    }
    static void Repoint(std::array<T, N>& field, const CopyMap& copies) {
        for (T& item : field) RepointField(item, copies);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Node* holder) {
        ReadField(field.emplace(), value, holder);
    }
    static void Repoint(std::optional<T>& field, const CopyMap& copies) {
        if (field) RepointField(*field, copies);
    }
};

template <class T>
concept DescribedRecord = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <DescribedRecord T>
struct FieldCodec<T> {
    static void Read(T& record, const Value& value, Node* holder) { FieldsOf(record).Read(value, holder); }
    static void Repoint(T& record, const CopyMap& copies) { FieldsOf(record).Repoint(copies); }

    static FieldList FieldsOf(T& record) {
        FieldList fields;
        record.Describe(fields);
        return fields;
    }
};

}  // namespace engine
