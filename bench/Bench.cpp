#include "Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Format.h"

namespace bench {
namespace {

std::map<std::string_view, void (*)()>& Measurements() {
    static std::map<std::string_view, void (*)()> measurements;
    return measurements;
}

std::map<std::string_view, void (*)()>& ChildRoles() {
    static std::map<std::string_view, void (*)()> roles;
    return roles;
}

}  // namespace

bool RegisterChild(std::string_view name, void (*role)()) { return ChildRoles().emplace(name, role).second; }

ChildRun RunChild(const std::string& role) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::cout.flush();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        close(pipe[0]);
        close(pipe[1]);
        execl(self.c_str(), self.c_str(), "--child", role.c_str(), nullptr);
        _exit(127);
    }
    close(pipe[1]);
    ChildRun run;
    char buffer[256];
    for (ssize_t count; (count = read(pipe[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, count);
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the " + role + " run failed");
    run.peakMiB = usage.ru_maxrss / 1024.0;
    return run;
}

bool Register(std::string_view name, void (*measure)()) { return Measurements().emplace(name, measure).second; }

void Report(std::string_view name, double value) {
    std::cout << engine::Format("{0}: {1:0.####}", name, value) << std::endl;
}

double MedianSeconds(int runs, const std::function<void()>& work) {
    constexpr int kWarmUpRuns = 3;
    std::vector<double> times;
    for (int run = -kWarmUpRuns; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        if (run >= 0) times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace bench

int main(int count, char** arguments) {
    if (count == 3 && std::string_view(arguments[1]) == "--child") {
        const auto role = bench::ChildRoles().find(arguments[2]);
        if (role == bench::ChildRoles().end()) return 2;
        role->second();
        return 0;
    }
    const std::vector<std::string_view> picked(arguments + 1, arguments + count);
    for (const auto& [name, measure] : bench::Measurements())
        if (picked.empty() || std::find(picked.begin(), picked.end(), name) != picked.end()) measure();
}
