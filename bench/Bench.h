#pragma once

#include <functional>
#include <string_view>

/// Defines a measurement, which prints its figures with `bench::Report`.
#define QUORVI_BENCH(Name)                                                                         \
    static void Measure##Name();                                                                   \
    [[maybe_unused]] static const bool kRegistered##Name = bench::Register(#Name, &Measure##Name); \
    static void Measure##Name()

namespace bench {

bool Register(std::string_view name, void (*measure)());
void Report(std::string_view name, double value);

/// The median time of that many runs, after a few to warm up.
double MedianSeconds(int runs, const std::function<void()>& work);

}  // namespace bench
