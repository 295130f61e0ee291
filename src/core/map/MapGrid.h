// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace t7 {

// The 6 x 256 x 256 box of cubes; layer 0 is the uppermost, element z*65536 + y*256 + x.
class MapGrid {
public:
    static constexpr int Width = 256;
    static constexpr int Height = 256;
    static constexpr int Layers = 6;
    static constexpr size_t CubeCount = size_t(Layers) * Width * Height;
    static constexpr size_t ByteSize = CubeCount * sizeof(Block); // 3,145,728

    // A grid of empty cubes.
    MapGrid() : m_blocks(CubeCount, Block{}) {}
    // A grid whose cubes hold no defined value, for a reader that writes every cube before
    // anything reads one: 3 MB that are not filled twice.
    struct ForOverwrite {};
    explicit MapGrid(ForOverwrite) : m_blocks(CubeCount) {}

    // Precondition: 0 <= x, y < 256 and 0 <= z < 6.
    static size_t Index(int x, int y, int z) {
        return size_t(z) * 65536 + size_t(y) * 256 + size_t(x);
    }
    static bool Contains(int x, int y, int z) {
        return x >= 0 && x < Width && y >= 0 && y < Height && z >= 0 && z < Layers;
    }

    Block& At(int x, int y, int z) { return m_blocks[Index(x, y, z)]; }
    const Block& At(int x, int y, int z) const { return m_blocks[Index(x, y, z)]; }

    Block* Data() { return m_blocks.data(); }
    const Block* Data() const { return m_blocks.data(); }

    void Fill(const Block& b) { std::fill(m_blocks.begin(), m_blocks.end(), b); }

    friend bool operator==(const MapGrid&, const MapGrid&) = default;

private:
    // An allocator whose vectors leave default-constructed cubes unwritten; every other
    // construction (copies, fills) is the ordinary one.
    template <typename T> struct LeaveUnwritten : std::allocator<T> {
        template <typename U> struct rebind { using other = LeaveUnwritten<U>; };
        template <typename U> void construct(U*) noexcept {}
        template <typename U, typename... Args> void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

    std::vector<Block, LeaveUnwritten<Block>> m_blocks; // always CubeCount entries
};

} // namespace t7
