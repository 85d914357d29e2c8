#pragma once

#include <string_view>

#include "support/TestWorld.h"

/// A live screen with a touch camera of that depth, far from those of other depths. `children` is a YAML list.
engine::Node& SpawnScreen(std::string_view children, int depth = 0);

/// The T on the first node of that name below the root.
template <class T>
T& PartOf(const engine::Node& root, std::string_view name) {
    const engine::Node* node = root.FindDescendant(name);
    if (!node || !node->Get<T>()) throw std::runtime_error(engine::Format("No such part: {0}", name));
    return *node->Get<T>();
}
