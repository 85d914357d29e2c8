/*
 * Registers component classes by name and carries a component through its life. Refresh compares
 * the present state with the one last reported and runs the hooks for the difference; Retire ends
 * that life for good. Routines run in the world with the component as their owner, which lets them
 * be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

TextMap<ComponentFactory>& Factories() {
    // Registration runs while static variables are being set up, in no fixed order between source
    // files, so the map is made on first use.
    static TextMap<ComponentFactory> factories;
    return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second)
        throw std::logic_error(Format("Two components are named {0}", name));
    return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

std::string Component::TypeName() const { return NameOfType(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored; the first Refresh then reads it.
    if (std::exchange(m_enabled, enabled) != enabled && m_created) Refresh();
}

RunningRoutine Component::StartRoutine(Routine routine) {
    if (m_retired || !m_node->IsActiveInHierarchy()) {
        LogWarning("[{0}] No routine was started, because {1} is hidden", TypeName(), m_node->Path());
        return {};
    }
    m_hasRoutines = true;
    return m_node->m_world.m_routines.Start(std::move(routine), this);
}

void Component::StopRoutines() {
    if (std::exchange(m_hasRoutines, false)) m_node->m_world.m_routines.StopAll(this);
}

void Component::RemoveFromNode() { m_node->m_world.m_doomedComponents.emplace_back(this); }

bool Component::CallOperation(std::string_view name, const Argument& argument) {
    const auto operation = FindOperation(name);
    if (operation) operation(argument);
    return static_cast<bool>(operation);
}

std::function<void(const Argument&)> Component::FindOperation(std::string_view name) {
    Fields fields;
    fields.m_component = this;
    fields.m_wantedOperation = name;
    Describe(fields);
    return std::move(fields.m_operation);
}

void Component::Refresh() {
    if (m_node->IsActiveInHierarchy() && !m_retired && !std::exchange(m_created, true)) OnCreated();

    const bool live = m_enabled && !m_retired && m_node->IsActiveInHierarchy();
    // The new state is stored before the hooks run, so a hook that changes it again is compared
    // with the right one.
    if (std::exchange(m_live, live) == live) return;
    if (!live) return OnDisabled();
    m_node->m_world.Enlist(*this);
    OnEnabled();
}

void Component::Retire() {
    // The mark comes first: Refresh then sees the component as not live and runs OnDisabled if it
    // was, before OnDestroyed.
    if (std::exchange(m_retired, true)) return;
    StopRoutines();
    Refresh();
    if (m_created) OnDestroyed();
}

}  // namespace engine
