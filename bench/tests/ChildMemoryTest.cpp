#include <gtest/gtest.h>

#include <memory>

#include "Bench.h"

namespace {

constexpr size_t kMiB = 1024 * 1024;

/// Memory that is really taken: a byte of each page is written, as a store that the compiler may not leave out, so that
/// every page counts as resident.
std::unique_ptr<char[]> Touched(size_t mebibytes) {
    constexpr size_t kPage = 4096;
    auto block = std::make_unique_for_overwrite<char[]>(mebibytes * kMiB);
    volatile char* bytes = block.get();
    for (size_t at = 0; at < mebibytes * kMiB; at += kPage) bytes[at] = 1;
    return block;
}

void Idle() {}

void Takes64MiB() { Touched(64); }

}  // namespace

QUORVI_BENCH_CHILD(idle, Idle);
QUORVI_BENCH_CHILD(takes_64_mib, Takes64MiB);

// A child used to be charged the peak of the parent that started it. Under the address sanitizer the figures are its
// allocator's and its shadow's, not the program's, so it is not built there.
#ifndef __SANITIZE_ADDRESS__
TEST(ChildMemory, IsTheChildsOwnUnderALargeParent) {
    const auto held = Touched(256);
    const double idle = bench::RunChild("idle").peakMiB;
    const double busy = bench::RunChild("takes_64_mib").peakMiB;
    EXPECT_LT(idle, 64) << "a child that takes nothing reads as the parent's 256 MiB";
    EXPECT_NEAR(busy - idle, 64, 6);
    EXPECT_EQ(held[0], 1);
}
#endif

TEST(ChildMemory, AFailedRoleThrows) { EXPECT_ANY_THROW(bench::RunChild("no_such_role")); }

int main(int count, char** arguments) {
    if (count == 3 && std::string_view(arguments[1]) == "--child") return bench::RunMeasurements(count, arguments);
    testing::InitGoogleTest(&count, arguments);
    return RUN_ALL_TESTS();
}
