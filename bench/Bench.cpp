#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <vector>

#include "engine/core/Format.h"

namespace bench {
namespace {

std::map<std::string_view, void (*)()>& Measurements() {
    static std::map<std::string_view, void (*)()> measurements;
    return measurements;
}

}  // namespace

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
    const std::vector<std::string_view> picked(arguments + 1, arguments + count);
    for (const auto& [name, measure] : bench::Measurements())
        if (picked.empty() || std::find(picked.begin(), picked.end(), name) != picked.end()) measure();
}
