// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeapReserve.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace t7 {
namespace {

constexpr size_t MiB = size_t(1) << 20;

// The page faults this process has taken.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The process's resident memory in bytes.
size_t Resident() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

TEST(HeapReserve, TouchedPagesServeTheAllocationsThatFollow) {
    HeapReserve reserve(64 * MiB);
    if (reserve.Size() == 0)
        GTEST_SKIP() << "this allocator keeps no reserve (a sanitizer's, say)";
    EXPECT_EQ(reserve.Size(), 64 * MiB);
    const size_t untouched = Resident();
    reserve.Touch(32 * MiB);
    EXPECT_GE(Resident(), untouched + 30 * MiB) << "the pages asked for are in";
    EXPECT_LT(Resident(), untouched + 40 * MiB) << "and no more";
    reserve.Release();
    EXPECT_EQ(reserve.Size(), 0u);

    // Blocks of all sizes taken and written on this thread after the reserve is given back find
    // their pages there: hardly a fault for 24 MiB.
    const long before = MinorFaults();
    std::vector<void*> blocks;
    size_t taken = 0;
    for (size_t size = 4096; taken + size <= 24 * MiB; size = size * 3 / 2 + 64) {
        void* block = std::malloc(size);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, size);
        blocks.push_back(block);
        taken += size;
    }
    EXPECT_LT(MinorFaults() - before, long(24 * MiB / 4096 / 20));
    for (void* block : blocks)
        std::free(block);
}

TEST(HeapReserve, TouchesNoMoreThanItHolds) {
    HeapReserve none(0);
    EXPECT_EQ(none.Size(), 0u);
    none.Touch(MiB); // nothing to touch
    HeapReserve small(2 * MiB);
    if (small.Size() == 0)
        GTEST_SKIP() << "this allocator keeps no reserve";
    const size_t before = Resident();
    small.Touch(64 * MiB);
    EXPECT_LT(Resident(), before + 4 * MiB);
}

} // namespace
} // namespace t7
