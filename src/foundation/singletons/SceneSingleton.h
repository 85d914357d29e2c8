#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/World.h"

/// The part of `SceneSingleton` that is the same for every manager.
class SceneSingletonBase : public engine::Component {
protected:
    /// The one among those found in the scene, or else a new one on a node of its own.
    static engine::Component& AdoptOrCreate(const std::vector<engine::Component*>& found, const std::type_info& type,
                                            engine::ComponentFactory factory);
    static void WarnOfLateUse(const std::type_info& type);
};

/// The base of a manager that is a component: found in the scene or made on first use, and kept across scenes.
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    /// None only when the application is quitting and the manager is already gone.
    static T* Instance() {
        Registration& registration = Registered();
        if (registration.applicationIsQuitting) {
            WarnOfLateUse(typeid(T));
        } else if (!registration.instance) {
            const std::vector<T*> found = engine::TheWorld().FindAllInScene<T>();
            registration.instance =
                &static_cast<T&>(AdoptOrCreate({found.begin(), found.end()}, typeid(T), &engine::MakeComponent<T>));
        }
        return registration.instance;
    }
    /// The manager if it exists. It makes none and logs nothing, so it is the one to use while tearing down.
    static T* Existing() { return Registered().instance; }
    static bool IsInited() { return Existing() != nullptr; }
    static bool IsApplicationIsQuitting() { return Registered().applicationIsQuitting; }

protected:
    void OnAppQuit() override { Registered().applicationIsQuitting = true; }

private:
    struct Registration {
        engine::Handle<T> instance;
        bool applicationIsQuitting = false;
    };
    static Registration& Registered() { return engine::TheWorld().Get<Registration>(); }
};
