#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/platform/Files.h"

namespace engine {

/// Small typed values kept in the data folder. A value of another type than the one asked for counts as absent.
class Preferences {
public:
    /// A damaged file is set aside, and the defaults apply.
    explicit Preferences(Folder folder);

    bool Has(std::string_view key) const { return m_values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, value); }
    void Remove(std::string_view key);
    void Clear();

    /// Writes the file if anything changed. The world does so after each frame, on pause and on quit.
    void Save();

private:
    void Set(std::string_view key, Value value);

    Folder m_folder;
    Value m_values{Value::Map{}};
    bool m_changed = false;
};

}  // namespace engine
