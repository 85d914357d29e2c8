#pragma once

#include <string>
#include <utility>

#include "engine/scene/Node.h"

/// A field of an object in a scene, by the object and the field's name. The object may go; the record then names
/// no owner.
struct ObjectField {
    ObjectField(engine::Node* fieldOnwer, std::string fieldName)
        : m_fieldOnwer(fieldOnwer), m_fieldName(std::move(fieldName)) {}

    engine::Handle<engine::Node> m_fieldOnwer;
    std::string m_fieldName;
};
