#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

/// Lets templates name a component class. It stands in the class's source file, in the class's namespace.
#define QUORVI_COMPONENT(Type)                             \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)

namespace engine {

class Component;
class Fields;
class Node;

/// What a control or a clip may hand to an operation.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec2, Color, Handle<Node>>;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// None when no class is registered under the name.
ComponentFactory FindComponentFactory(std::string_view name);

/// A piece of behaviour or data on a node. Constructors only set defaults: they also run for templates, which never
/// come alive.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *m_node; }
    /// The class's name, with its namespace.
    std::string TypeName() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return m_live; }

    /// Runs the routine to its first wait. It ends when the node is hidden or the component destroyed, and is not
    /// started at all on a hidden node. Disabling the component does not end it.
    RunningRoutine StartRoutine(Routine routine);
    void StopRoutines();

    /// Takes this component off its node at the end of the frame.
    void RemoveFromNode();

    /// Names the template fields and the operations that controls and clips may call. A subclass first calls its
    /// base's. Only described fields are carried over into a copy.
    virtual void Describe(Fields&) {}
    /// Calls a described operation; false when there is none of that name.
    bool CallOperation(std::string_view name, const Argument& argument = {});
    /// The same for one who calls it often; empty when there is none. It must not outlive the component.
    std::function<void(const Argument&)> FindOperation(std::string_view name);

private:
    // The hooks. They are private because there is nothing here to call: a per-frame hook that is left as it is takes
    // the component off that walk for good. A class that is derived from declares its overrides protected.

    /// Once, inside the call that instantiates or attaches it; on a hidden node, inside its first activation.
    virtual void OnCreated() {}
    /// Whenever `IsLive` changes.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, after the call that made it live has returned and before any of the hooks below.
    virtual void OnFirstFrame() {}
    /// Every `Clock::kFixedStep` of game time.
    virtual void OnFixedStep() { Skip(kFixedStep); }
    virtual void OnFrame() { Skip(kFrame); }
    /// After the routines: the turn of animators and particles.
    virtual void OnAnimate() { Skip(kAnimate); }
    virtual void OnLateFrame() { Skip(kLateFrame); }
    /// These two reach every component on an active node.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    /// Only if `OnCreated` ran. Handles to the dying subtree still read as set.
    virtual void OnDestroyed() {}

    /// The described fields were read from a source or copied. Runs for templates too, so it may throw a `DataError`
    /// to have the content compiler refuse one.
    virtual void OnFieldsSet() {}

    friend class Node;
    friend class World;
    friend class TreeBuilder;
    enum Walk { kFixedStep, kFrame, kAnimate, kLateFrame, kWalkCount };

    void Skip(Walk walk) { m_skippedWalks |= 1 << walk; }
    /// Runs the hooks that a change of the node's state or of the enabled flag calls for.
    void Refresh();
    void Retire();

    Node* m_node = nullptr;
    ComponentFactory m_factory = nullptr;
    bool m_enabled = true, m_live = false, m_created = false, m_started = false, m_retired = false;
    bool m_hasRoutines = false, m_awaitsFirstFrame = false;
    uint8_t m_skippedWalks = 0, m_joinedWalks = 0;
};

}  // namespace engine
