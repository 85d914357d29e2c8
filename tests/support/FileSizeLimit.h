#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file that this process writes may grow past a few bytes, as on a disk that is full: a write
/// beyond that fails, and the signal that would end the process is ignored.
class FileSizeLimit {
public:
    FileSizeLimit() : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit few{16, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int);
};
