/*
 * Runs registered measurements and prints their figures, and starts the same program again as a
 * child where a process must measure itself. The registration macros fill two tables during static
 * initialisation, one of measurements and one of child roles. RunMeasurements then either calls
 * measurements or, given --child, plays one role. RunChild and RunChildRole are the two ends of
 * one protocol: printed text travels over standard output, the peak over descriptor 3, and the
 * exit code tells success.
 */
#include "Bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Format.h"

namespace bench {
namespace {

/// Where a child writes its peak memory, past standard error.
constexpr int kPeakDescriptor = 3;

// Made at the first call, so that registrations from other files' static initialisers find it in
// whatever order they run. The keys are views, so a name must outlive the table, as the macros'
// literals do.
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

// For a line such as "VmHWM: 20480 kB", six characters are skipped, stod passes over the blanks
// and stops at the unit, and 20480 / 1024 gives 20.
double PeakMemoryMiB(const std::string& statusFile) {
    std::ifstream status(statusFile);
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("no peak memory in " + statusFile);
}

ChildRun RunChild(const std::string& role) {
    // The child's own peak comes back on a pipe of its own, since the kernel's count of a child's resources carries
    // the parent's peak over to the child across the exec.
    int output[2], peak[2];
    if (::pipe(output) != 0 || ::pipe(peak) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::cout.flush();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(peak[1], kPeakDescriptor);
        // Descriptor 3 is spared because a pipe end may have had that number from the start; by
        // now it is the peak's pipe.
        for (const int end : {output[0], output[1], peak[0], peak[1]})
            if (end != kPeakDescriptor) close(end);
        execl(self.c_str(), self.c_str(), "--child", role.c_str(), nullptr);
        // Reached only when exec fails; the parent sees the nonzero status and throws.
        _exit(127);
    }
    // While the parent holds a write end open, its reads below would never come to an end of file.
    close(output[1]);
    close(peak[1]);
    ChildRun run;
    const auto readAll = [](int from) {
        std::string text;
        char buffer[256];
        for (ssize_t count; (count = read(from, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
        close(from);
        return text;
    };
    // The output is drained first, since the child writes its peak last and a full output pipe
    // would block it before that.
    run.output = readAll(output[0]);
    const std::string peakText = readAll(peak[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the " + role + " run failed");
    if (peakText.empty()) throw std::runtime_error("the " + role + " run did not tell its peak memory");
    run.peakMiB = std::stod(peakText);
    return run;
}

int RunChildRole(std::string_view role) {
    const auto found = ChildRoles().find(role);
    if (found == ChildRoles().end()) return 2;
    found->second();
    std::cout.flush();
    const std::string peak = std::to_string(PeakMemoryMiB("/proc/self/status"));
    if (write(kPeakDescriptor, peak.data(), peak.size()) != static_cast<ssize_t>(peak.size())) return 3;
    return 0;
}

bool Register(std::string_view name, void (*measure)()) { return Measurements().emplace(name, measure).second; }

void Report(std::string_view name, double value) {
    std::cout << engine::Format("{0}: {1:0.####}", name, value) << std::endl;
}

double MedianSeconds(int runs, const std::function<void()>& work) {
    constexpr int kWarmUpRuns = 3;
    std::vector<double> times;
    // The negative runs are the untimed ones: with 5 runs the index goes from -3 to 4, so the work
    // is done 8 times and timed 5 times.
    for (int run = -kWarmUpRuns; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        if (run >= 0) times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // An even count gives the upper of the two middle times, index 20 of 40. At least one run is
    // needed, or there is no element to read.
    return times[times.size() / 2];
}

int RunMeasurements(int count, char** arguments) {
    if (count == 3 && std::string_view(arguments[1]) == "--child") return RunChildRole(arguments[2]);
    const std::vector<std::string_view> picked(arguments + 1, arguments + count);
    // Caught, so that what a measurement started is ended on the way out.
    try {
        for (const auto& [name, measure] : Measurements())
            if (picked.empty() || std::find(picked.begin(), picked.end(), name) != picked.end()) measure();
    } catch (const std::exception& error) {
        std::cerr << "The bench failed: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace bench
