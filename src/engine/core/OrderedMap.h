#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

/// A hashed map that is walked in the order its keys were added. Adding and removing move the values.
template <class Key, class T>
class OrderedMap {
    static constexpr bool kByText = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<kByText, std::string_view, const Key&>;

public:
    const T* Find(KeyView key) const {
        const auto found = m_positions.find(key);
        return found == m_positions.end() ? nullptr : &m_entries[found->second].second;
    }
    T* Find(KeyView key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    bool Contains(KeyView key) const { return Find(key) != nullptr; }

    /// False, with nothing changed, when the key is there already.
    bool Add(KeyView key, T value) {
        if (!m_positions.emplace(Key(key), m_entries.size()).second) return false;
        m_entries.emplace_back(Key(key), std::move(value));
        return true;
    }
    /// Adds a default value when the key is absent.
    T& operator[](KeyView key) {
        if (T* found = Find(key)) return *found;
        Add(key, T{});
        return m_entries.back().second;
    }
    bool Remove(KeyView key) {
        const auto found = m_positions.find(key);
        if (found == m_positions.end()) return false;
        const size_t position = found->second;
        m_positions.erase(found);
        m_entries.erase(m_entries.begin() + position);
        for (auto& entry : m_positions) entry.second -= entry.second > position;
        return true;
    }
    void clear() {
        m_entries.clear();
        m_positions.clear();
    }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::pair<Key, T>> m_entries;
    std::conditional_t<kByText, TextMap<size_t>, std::unordered_map<Key, size_t>> m_positions;
};

}  // namespace engine
