/*
 * Finds or makes the component behind SceneSingleton::Instance, which asks only while its handle
 * is empty and the application is not quitting. A manager already in the scene is preferred;
 * otherwise a named node is created to carry a new one.
 */
#include "foundation/singletons/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

// __cxa_demangle allocates its result with malloc, hence free as the deleter; when it gives null
// the raw type name serves.
std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

engine::Component& SceneSingletonBase::AdoptOrCreate(const std::vector<engine::Component*>& found,
                                                     const std::type_info& type, engine::ComponentFactory factory) {
    if (found.empty()) {
        engine::Node& node = engine::CreateNode("(singleton) " + NameOf(type));
        node.KeepAcrossScenes();
        return node.Add(factory);
    }
    engine::Component& first = *found.front();
    // Several finds are logged as an error, and the first is still returned.
    if (found.size() > 1) {
        engine::LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
            "scene might fix it.");
    } else {
        first.GetNode().KeepAcrossScenes();
        engine::LogInfo("[Singleton] Using instance already created: {0}", first.GetNode().Name());
    }
    return first;
}

void SceneSingletonBase::WarnOfLateUse(const std::type_info& type) {
    engine::LogWarning(
        "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning null.",
        NameOf(type));
}
