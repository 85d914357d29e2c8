#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Defines a measurement, which prints its figures with `bench::Report`.
#define QUORVI_BENCH(Name)                                                                         \
    static void Measure##Name();                                                                   \
    [[maybe_unused]] static const bool kRegistered##Name = bench::Register(#Name, &Measure##Name); \
    static void Measure##Name()

/// Names a role that `bench::RunChild` can give this program, for what a process must measure of itself.
#define QUORVI_BENCH_CHILD(Name, Function) \
    [[maybe_unused]] static const bool kChild##Name = bench::RegisterChild(#Name, &Function)

namespace bench {

bool Register(std::string_view name, void (*measure)());
bool RegisterChild(std::string_view name, void (*role)());
void Report(std::string_view name, double value);

/// The median time of that many runs, after a few to warm up.
double MedianSeconds(int runs, const std::function<void()>& work);

struct ChildRun {
    double seconds = 0;
    /// The largest that the child's own memory grew to.
    double peakMiB = 0;
    /// What it printed.
    std::string output;
};

/// Runs this program again in a role, and waits for it. Throws when the role fails.
ChildRun RunChild(const std::string& role);

/// The largest that a process's memory grew to, from its status file in `/proc`.
double PeakMemoryMiB(const std::string& statusFile);

/// What `main` does: a child's role when this program was started as one, else the measurements that the arguments
/// name, or all.
int RunMeasurements(int count, char** arguments);

}  // namespace bench
