#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// The real program, as a player starts it: on a display of its own, played by clicks on its window.

/// The window is half the design's size: a design position of (x, y), from the centre and y up, is this pixel.
constexpr int kWidth = 360, kHeight = 640;
inline std::pair<int, int> Pixel(float x, float y) {
    return {static_cast<int>(kWidth / 2 + x / 2), static_cast<int>(kHeight / 2 - y / 2)};
}

/// Starts a program with these arguments and these changes to the environment; its output goes to the end of that
/// file, or nowhere.
inline pid_t Start(const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, std::string>>& setting, int keepOpen = -1,
                   const std::string& output = "/dev/null") {
    const pid_t child = fork();
    if (child != 0) return child;
    for (const auto& [name, value] : setting) setenv(name.c_str(), value.c_str(), 1);
    const int nowhere = open("/dev/null", O_RDWR);
    const int written = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(nowhere, STDIN_FILENO);
    dup2(written, STDOUT_FILENO);
    dup2(written, STDERR_FILENO);
    if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    execvp(pointers[0], pointers.data());
    _exit(127);
}

inline int Finish(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

/// A display of its own, so that the real program draws its window without a screen.
class VirtualDisplay {
public:
    VirtualDisplay() { Open(); }
    ~VirtualDisplay() { Close(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty when the display could not be started.
    const std::string& Name() const { return m_name; }

    /// Starts it again if its server has ended, as a busy machine may see happen. True when it had to.
    bool Revive() {
        if (m_server <= 0 || waitpid(m_server, nullptr, WNOHANG) == 0) return false;
        m_server = -1;
        m_name.clear();
        Open();
        return true;
    }

private:
    void Open() {
        int told[2];
        if (pipe2(told, O_CLOEXEC) != 0) return;
        m_server =
            Start({"Xvfb", "-displayfd", std::to_string(told[1]), "-screen", "0", "800x1400x24", "-nolisten", "tcp"},
                  {}, told[1]);
        close(told[1]);
        char number[16] = {};
        pollfd waiting{.fd = told[0], .events = POLLIN};
        if (poll(&waiting, 1, 20000) > 0 && read(told[0], number, sizeof number - 1) > 0)
            m_name = ":" + std::string(number, std::strcspn(number, "\n"));
        close(told[0]);
    }
    void Close() {
        if (m_server <= 0) return;
        kill(m_server, SIGTERM);
        Finish(m_server);
    }

    pid_t m_server = -1;
    std::string m_name;
};

/// Clicks the design position (x, y) of the program's window on that display.
inline void Click(const VirtualDisplay& display, float x, float y) {
    const auto [column, row] = Pixel(x, y);
    Finish(Start({"xdotool", "search", "--onlyvisible", "--name", "Quorvi", "mousemove", "--window", "%1",
                  std::to_string(column), std::to_string(row), "click", "1"},
                 {{"DISPLAY", display.Name()}}));
}
