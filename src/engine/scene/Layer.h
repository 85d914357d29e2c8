#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A named group of nodes that cameras and ray casts can pick out. There is room for 32 names.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    int Index() const { return m_index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t m_index = 0;
};

class LayerMask {
public:
    /// No layer.
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names);
    static LayerMask All();

    void Add(Layer layer) { m_bits |= 1u << layer.Index(); }
    void Remove(Layer layer) { m_bits &= ~(1u << layer.Index()); }
    bool Has(Layer layer) const { return m_bits >> layer.Index() & 1; }
    bool IsEmpty() const { return m_bits == 0; }
    bool operator==(const LayerMask&) const = default;

private:
    uint32_t m_bits = 0;
};

}  // namespace engine
