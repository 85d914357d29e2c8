/*
 * Turns layer names into small indices through one table for the whole process, which gains a name
 * on its first use, and builds masks that hold one bit for each index.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

#include "engine/core/Value.h"

namespace engine {
namespace {

/// A name keeps its place for the life of the process, so layers may be constants.
struct LayerNames {
    std::mutex mutex;
    std::array<std::string, 32> names{"Default"};
};

LayerNames& Names() {
    static LayerNames names;
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    if (name.empty()) return;
    const std::lock_guard lock(Names().mutex);
    auto& names = Names().names;
    // Names fill the table from the front and are not removed, so meeting an empty place proves
    // the name is new. With only "Default" at 0, "UI" gets 1, and asking again gives 1.
    const auto place =
        std::find_if(names.begin(), names.end(), [name](const std::string& n) { return n == name || n.empty(); });
    if (place == names.end()) throw DataError("there is no room for the layer " + std::string(name));
    if (place->empty()) *place = name;
    m_index = static_cast<uint8_t>(place - names.begin());
}

std::string_view Layer::Name() const { return Names().names[m_index]; }

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Add(Layer(name));
}

LayerMask LayerMask::All() {
    LayerMask mask;
    mask.m_bits = ~0u;
    return mask;
}

}  // namespace engine
