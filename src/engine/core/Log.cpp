#include "engine/core/Log.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kLogFileBytes = 1 << 20;
/// Room that the log file holds on the disk beyond its end, so that the lines that tell why the disk is full are kept.
constexpr off_t kLogFileReserve = 64 << 10;

/// A size-capped log file that keeps its one older part as "name.1.ext". Each line is written at once, so a killed
/// program loses none, and a link in the file's place is not followed. Its reserve is taken back after each line that
/// eats into it, as far as the disk allows.
class LogFileSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit LogFileSink(std::string path) : m_path(std::move(path)) {
        if (!Open()) throw spdlog::spdlog_ex("Cannot open the log file " + m_path, errno);
    }
    ~LogFileSink() override {
        if (m_file >= 0) close(m_file);
    }
    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

private:
    bool Open() {
        // A pipe in the file's place would hold the open until something read it, so none is waited on or kept.
        m_file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat status {};
        if (m_file >= 0 && (fstat(m_file, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(m_file);
            m_file = -1;
        }
        if (m_file < 0) return false;
        m_size = status.st_size;
        Reserve();
        return true;
    }

    void Reserve() const { fallocate(m_file, FALLOC_FL_KEEP_SIZE, m_size, kLogFileReserve); }

    /// The older part is "quorvi.1.log" for "quorvi.log".
    std::string OlderPath() const {
        const size_t slash = m_path.rfind('/') + 1, dot = m_path.rfind('.');
        if (dot == m_path.npos || dot < slash) return m_path + ".1";
        return m_path.substr(0, dot) + ".1" + m_path.substr(dot);
    }

    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (m_file >= 0 && m_size + static_cast<off_t>(line.size()) > static_cast<off_t>(kLogFileBytes)) {
            close(m_file);
            std::rename(m_path.c_str(), OlderPath().c_str());
            Open();
        }
        if (m_file < 0) return;
        std::string_view left(line.data(), line.size());
        while (!left.empty()) {
            const ssize_t written = TEMP_FAILURE_RETRY(write(m_file, left.data(), left.size()));
            if (written <= 0) return;
            left.remove_prefix(written);
            m_size += written;
        }
        Reserve();
    }

    void flush_() override {}

    std::string m_path;
    int m_file = -1;
    off_t m_size = 0;
};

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
        Logger().sinks().push_back(std::make_shared<LogFileSink>(path));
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
