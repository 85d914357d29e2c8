#pragma once

#include "engine/scene/World.h"

/// For a component of which a scene has one: it registers itself, or is looked for when it is first wanted.
template <class T>
class SceneInstance {
public:
    /// None when the scene has none.
    static T* Instance() {
        engine::Handle<T>& instance = engine::TheWorld().Get<Registration>().m_Instance;
        if (!instance) instance = engine::TheWorld().FindInScene<T>();
        return instance;
    }

protected:
    static void Register(T* instance) { engine::TheWorld().Get<Registration>().m_Instance = instance; }

private:
    struct Registration {
        engine::Handle<T> m_Instance;
    };
};
