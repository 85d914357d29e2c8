#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
/// From now on every line also goes to this size-capped file. The console shows only warnings and errors.
void OpenLogFile(const std::string& path);

/// With arguments the first is a `Format` pattern; alone it is logged as it stands.
template <class... Args>
void Log(LogLevel level, std::string_view pattern, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) {
        WriteLog(level, pattern);
    } else {
        WriteLog(level, Format(pattern, arguments...));
    }
}

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... arguments) {
    Log(LogLevel::Info, pattern, arguments...);
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... arguments) {
    Log(LogLevel::Warning, pattern, arguments...);
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... arguments) {
    Log(LogLevel::Error, pattern, arguments...);
}

/// Collects what this thread logs while it lives, and keeps it off the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const;
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::vector<std::string>& Errors() const { return m_errors; }
    void Clear();

private:
    friend void WriteLog(LogLevel, std::string_view);
    std::vector<std::string> m_lines, m_errors;
};

}  // namespace engine
