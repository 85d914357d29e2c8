/*
 * Loads a map of values from one file at construction, answers from memory, and writes the map
 * back when Save finds it changed. A file that cannot be used leaves the map empty, so each getter
 * gives its fallback.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "preferences.json", kDamagedFile = "preferences.damaged";

}  // namespace

Preferences::Preferences(Folder folder) : m_folder(std::move(folder)) {
    const auto bytes = m_folder.Read(kFile);
    if (!bytes) {
        // What lies there and cannot be read (a folder, a pipe, a link, a file too large) goes aside whole, in place of
        // an older damaged copy, so that the preferences can be written again.
        if (!m_folder.Holds(kFile)) return;
        LogWarning("[Preferences] {0} cannot be read and was set aside as {1}", kFile, kDamagedFile);
        m_folder.Remove(kDamagedFile);
        m_folder.MoveAside(kFile, kDamagedFile);
        return;
    }
    if (auto values = ParseJson(*bytes); values && values->IsMap()) {
        m_values = std::move(*values);
        return;
    }
    LogWarning("[Preferences] {0} is damaged and was set aside as {1}", kFile, kDamagedFile);
    // The original goes only once its copy is written; if that fails, the bytes stay where they
    // are.
    if (m_folder.Write(kDamagedFile, *bytes)) m_folder.Remove(kFile);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = m_values.Find(key);
    return value && value->GetKind() == Value::Kind::Integer ? static_cast<int>(value->AsInt64()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = m_values.Find(key);
    // WriteJson gives a float of 2 as 2.0, which does not come back as an integer, so an Integer
    // here was not stored by SetFloat.
    return value && value->IsNumber() && value->GetKind() != Value::Kind::Integer ? value->AsFloat() : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    const Value* value = m_values.Find(key);
    return std::string(value && value->IsText() ? value->AsText() : fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting the value already held leaves the mark alone, so repeating it each frame causes no
    // write.
    if (const Value* present = m_values.Find(key); present && *present == value) return;
    m_values.Set(key, std::move(value));
    m_changed = true;
}

void Preferences::Remove(std::string_view key) { m_changed |= !m_values.Take(key).IsNull(); }

void Preferences::Clear() {
    m_values = Value::Map{};
    m_changed = true;
}

void Preferences::Save() {
    // The mark is cleared as it is read, so a second call with no change between writes nothing.
    if (std::exchange(m_changed, false)) m_folder.Write(kFile, WriteJson(m_values));
}

}  // namespace engine
