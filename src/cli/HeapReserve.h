// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace t7 {

// Memory readied ahead of a burst of allocations on one thread. Drawing a whole map, the software
// renderer allocates and first touches on the drawing thread some hundred megabytes, a page fault
// for each 4 KiB page; a one-frame command can have those pages faulted in by other threads
// while the drawing thread makes its context. A HeapReserve takes a block from the heap of the
// thread that makes it, untouched; Touch faults in its first pages on a few threads; Release
// gives it back to that heap, whose allocator keeps it, so that the allocations that follow are
// served from pages already there.
//
// To that end a reserve makes the process's allocator serve blocks of up to twice its size from
// the heap and keep what is freed there rather than give it back to the system: right for a
// process that draws one frame and ends, not for a long-lived one.
class HeapReserve {
public:
    // Takes up to most bytes; none when the allocator cannot be made to keep them.
    explicit HeapReserve(size_t most);
    ~HeapReserve() { Release(); }
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    size_t Size() const { return m_size; }
    // Faults in the first bytes of the block (at most all of it), several threads sharing the
    // work; returns when they are in. May be called on any thread, not while Release runs;
    // throws nothing.
    void Touch(size_t bytes);
    // Gives the block back to the heap.
    void Release();

private:
    char* m_block = nullptr;
    size_t m_size = 0;
};

} // namespace t7
