#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PlayedGame.h"
#include "engine/platform/Files.h"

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

    /// Starts it again if its server has ended, as a busy machine may see happen, and says how it ended. True when
    /// it had to.
    bool Revive() {
        int status = 0;
        if (m_server <= 0 || waitpid(m_server, &status, WNOHANG) == 0) return false;
        std::printf("The display server had ended (%s); it is started again\n", Ending(status).c_str());
        m_server = -1;
        m_name.clear();
        Open();
        return true;
    }

    /// Ends its server at once, as a display does that dies under its clients; the next start revives it.
    void Kill() const {
        if (m_server > 0) kill(m_server, SIGKILL);
    }

private:
    /// How a server ended, and the last of what it said.
    std::string Ending(int status) const {
        std::ifstream file(m_said);
        const std::string said((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        constexpr size_t kTail = 600;
        const std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                    : "status " + std::to_string(WEXITSTATUS(status));
        return how + ", saying: " + said.substr(said.size() > kTail ? said.size() - kTail : 0);
    }

    /// A server that ends before it has told its number is tried again, a few times. It does not reset as its last
    /// client leaves: it would tell its number again, to a pipe no longer read, and end.
    void Open() {
        for (int tries = 0; tries < 3 && m_name.empty(); ++tries) {
            int told[2];
            if (pipe2(told, O_CLOEXEC) != 0) return;
            std::filesystem::remove(m_said);
            m_server = Start({"Xvfb", "-displayfd", std::to_string(told[1]), "-screen", "0", "800x1400x24", "-nolisten",
                              "tcp", "-noreset"},
                             {}, told[1], m_said);
            close(told[1]);
            // The number and the end of its line come in two writes, and a server whose second write finds the
            // pipe closed ends; so the pipe is read up to the line's end.
            std::string number;
            pollfd waiting{.fd = told[0], .events = POLLIN};
            for (char part[16]; !number.ends_with('\n') && poll(&waiting, 1, 20000) > 0;) {
                const ssize_t count = read(told[0], part, sizeof part);
                if (count <= 0) break;
                number.append(part, static_cast<size_t>(count));
            }
            if (number.ends_with('\n')) m_name = ":" + number.substr(0, number.size() - 1);
            close(told[0]);
            if (m_name.empty()) {
                int status = 0;
                kill(m_server, SIGTERM);
                waitpid(m_server, &status, 0);
                std::printf("The display server did not start (%s)\n", Ending(status).c_str());
                m_server = -1;
            }
        }
    }
    void Close() {
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            Finish(m_server);
        }
        std::filesystem::remove(m_said);
    }

    /// What the server says, in a file of its own.
    const std::string m_said =
        (std::filesystem::temp_directory_path() / ("quorvi-display-" + std::to_string(getpid()) + "-" +
                                                   std::to_string(reinterpret_cast<uintptr_t>(this)) + ".log"))
            .string();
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

/// The real program, with its folder lock and its log, started on the fixture's data folder under a display of its
/// own, and played by clicks and keys on its window.
class RealGame : public PlayedGame {
protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override {
        m_program = engine::ProgramFolder() + "/quorvi";
        // The build makes the game with these tests, and scripts/setup installs the display server.
        ASSERT_TRUE(std::filesystem::exists(m_program)) << "the game has not been built beside the tests";
        ASSERT_FALSE(m_display.Name().empty()) << "no display server can be started";
    }
    void TearDown() override { std::filesystem::remove(m_output); }

    /// Starts the program; with `untilLoaded`, waits until its log says which save it loaded.
    pid_t StartLife(bool untilLoaded) {
        m_logSeen = m_folder.Read("quorvi.log").value_or("").size();
        m_display.Revive();
        std::filesystem::remove(m_output);
        std::vector<std::string> arguments = m_launcher;
        arguments.insert(arguments.end(),
                         {m_program, "--data", m_folder.Root(), "--size", engine::Format("{0}x{1}", kWidth, kHeight)});
        const pid_t game =
            Start(arguments,
                  // The window system's libraries, unloaded as the program ends, leave blocks behind that a
                  // sanitized build would count as the program's leaks; the game's own are sought in-process.
                  {{"DISPLAY", m_display.Name()}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}}, -1,
                  m_output);
        const auto started = Clock::now();
        m_ended.reset();
        while (untilLoaded && LastLoaded().empty() && Clock::now() < started + std::chrono::seconds(300)) {
            if (int status = 0; waitpid(game, &status, WNOHANG) == game) {
                m_ended = status;
                break;
            }
            usleep(100'000);
        }
        return game;
    }

    /// Sends the program of the last start the signal and waits for it, with its status. One that ended by itself
    /// has been waited for already, and its number may since have gone to another process: that one is not signalled.
    int EndLife(pid_t game, int signal) {
        if (m_ended) return *m_ended;
        kill(game, signal);
        return Finish(game);
    }

    void PressBack() const {
        Finish(Start(
            {"xdotool", "search", "--onlyvisible", "--name", "Quorvi", "windowfocus", "--sync", "%1", "key", "Escape"},
            {{"DISPLAY", m_display.Name()}}));
    }

    void Click(float x, float y) const { ::Click(m_display, x, y); }

    /// The digest of the save that the log says the last start loaded; empty when it says none.
    std::string LastLoaded() const {
        const std::string log = m_folder.Read("quorvi.log").value_or("");
        const std::string mark = "[Save] Loaded /playergame.bytes, digest ";
        const size_t at = log.rfind(mark);
        if (at == log.npos || at < m_logSeen) return {};
        return log.substr(at + mark.size(), 32);
    }

    /// The last lines of the program's log, for a life that went wrong.
    std::string LogTail() const {
        constexpr size_t kTail = 3000;
        const std::string log = m_folder.Read("quorvi.log").value_or("");
        std::string ended;
        if (m_ended)
            ended = engine::Format("\n(the program had ended by itself, status {0}, saying: {1})", *m_ended, Output());
        return log.substr(log.size() > kTail ? log.size() - kTail : 0) + ended;
    }

    /// What the program of the last start has written on its standard output and error.
    std::string Output() const { return engine::ReadFile(m_output).value_or(""); }

    /// Whether the log has said so since the last start.
    bool LogSaysSinceTheStart(std::string_view line) const {
        const std::string log = m_folder.Read("quorvi.log").value_or("");
        return log.find(line, std::min(m_logSeen, log.size())) != log.npos;
    }

    std::string m_program;
    /// What the program is started through, such as a shell that limits it first; when empty, it is started itself.
    std::vector<std::string> m_launcher;
    VirtualDisplay m_display;
    /// What the program says on its standard output and error.
    const std::string m_output = m_folder.Root() + ".output";
    size_t m_logSeen = 0;
    /// The status of a program that ended by itself while it was awaited.
    std::optional<int> m_ended;
};
