#pragma once

#include "engine/scene/World.h"

/// The base of a manager that is a plain object: made on first use, and kept as long as the world.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        if (T* instance = engine::TheWorld().Find<T>()) return instance;
        T& created = engine::TheWorld().Get<T>();
        static_cast<Singleton&>(created).OnInit();
        return &created;
    }

protected:
    /// Runs once, inside the first call of `Instance`.
    virtual void OnInit() {}
};
