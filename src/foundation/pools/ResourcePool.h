#pragma once

#include "engine/scene/Node.h"

/// One pooled scene object.
class ResourcePool {
public:
    virtual ~ResourcePool() = default;

    /// Makes the object from its template.
    virtual void Instantiate(const engine::Node& source) = 0;
    virtual void Active();
    virtual void Deactive();
    virtual void Destroy();

    /// None once the object was destroyed.
    engine::Node* GetObject() const { return m_objResource; }

    engine::Handle<engine::Node> m_objResource;
};
