// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeapReserve.h"

#include "render/TaskThread.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <thread>

namespace t7 {

namespace {

// Faulting pages in scales to a few threads, then the kernel's own locks hold it back.
constexpr size_t MostTouchThreads = 4;
// Less than this is touched on the calling thread alone.
constexpr size_t LeastSharedBytes = 8u << 20;

// Writes a byte of each page. (The kernel's prefault of a whole range, MADV_POPULATE_WRITE,
// holds the process's memory map lock while it works, which stalls the thread that is loading
// the driver.)
void TouchPages(char* from, char* to, size_t page) {
    for (volatile char* p = from; p < to; p += page)
        *p = 0;
}

} // namespace

HeapReserve::HeapReserve(size_t most) {
    // The block must come from the heap and stay there when freed: served from the heap up to
    // its size, and the heap's top never given back.
    if (most == 0 || most > size_t(INT_MAX) / 2 || mallopt(M_MMAP_THRESHOLD, int(most) * 2) != 1 ||
        mallopt(M_TRIM_THRESHOLD, INT_MAX) != 1)
        return;
    m_block = static_cast<char*>(std::malloc(most));
    m_size = m_block ? most : 0;
}

void HeapReserve::Touch(size_t bytes) {
    bytes = std::min(bytes, m_size);
    if (bytes == 0)
        return;
    const long pageSize = sysconf(_SC_PAGESIZE);
    const size_t page = pageSize > 0 ? size_t(pageSize) : 4096;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads =
        std::clamp<size_t>(bytes / LeastSharedBytes, 1, std::min(MostTouchThreads, cores));
    // Each helper takes a share, and this thread the first.
    auto share = [&](size_t i) { return m_block + bytes * i / threads; };
    std::array<TaskThread, MostTouchThreads> helpers;
    for (size_t i = 1; i < threads; ++i)
        helpers[i] = TaskThread([&, i] { TouchPages(share(i), share(i + 1), page); });
    TouchPages(share(0), share(1), page);
}

void HeapReserve::Release() {
    std::free(m_block);
    m_block = nullptr;
    m_size = 0;
}

} // namespace t7
