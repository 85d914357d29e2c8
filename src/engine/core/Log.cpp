#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kLogFileBytes = 1 << 20;

thread_local std::vector<LogCapture*> captures;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        spdlog::logger made("", console);
        made.flush_on(spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    for (LogCapture* capture : captures) {
        capture->m_lines.emplace_back(line);
        if (level == LogLevel::Error) capture->m_errors.emplace_back(line);
    }
    if (!captures.empty()) return;
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

void OpenLogFile(const std::string& path) {
    try {
        Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kLogFileBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("[Log] {0}", error.what());
    }
}

LogCapture::LogCapture() { captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(captures, this); }

bool LogCapture::Contains(std::string_view part) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [part](const std::string& line) { return line.find(part) != line.npos; });
}

void LogCapture::Clear() {
    // The memory goes too, so that a long run that clears its capture does not keep the room of all it ever held.
    m_lines = {};
    m_errors = {};
}

}  // namespace engine
