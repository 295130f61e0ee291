// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/CompressedLayout.h"

#include "core/map/MapGrid.h"
#include "core/map/ProgressSink.h"
#include "core/text/UiText.h"

#include <chrono>
#include <exception>
#include <limits>
#include <random>
#include <utility>

namespace t7 {

namespace {

// Marks both a free table slot and, in Build, a grid without an empty block, so no stored id may
// equal it.
constexpr uint32_t NoIndex = std::numeric_limits<uint32_t>::max();

// A key of this process's own for the hashes: the blocks come from the file, and without a key
// a file could be made of blocks whose hashes fall on one slot, making every lookup a walk past
// all the blocks before it. The key changes only where blocks sit in the tables, never their
// numbering.
uint64_t HashKey() {
    static const uint64_t key = [] {
        try {
            std::random_device device;
            return uint64_t(device()) << 32 ^ device();
        } catch (const std::exception&) {
            return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        }
    }();
    return key;
}

uint64_t Mix(uint64_t v) {
    v ^= HashKey();
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ULL;
    v ^= v >> 33;
    return v;
}

// Open-addressing map from a value's hash to the first id stored for an equal value.
class FirstIndexTable {
public:
    // Returns the id of the stored entry for which equals(id) holds, or stores newId under hash
    // and returns it.
    template <class Equals> uint32_t FindOrAdd(uint64_t hash, uint32_t newId, Equals equals) {
        // Keeps at least half the slots free, so the probe below always reaches a free one and
        // ends. With 2048 slots, a call that finds 1024 entries stored doubles the table first,
        // even if its value is already there.
        if (2 * (m_count + 1) > m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.id == NoIndex) {
                slot = {hash, newId};
                ++m_count;
                return newId;
            }
            // Different columns can share a hash, so equals has the last word; comparing hashes
            // first spares most of those calls.
            if (slot.hash == hash && equals(slot.id))
                return slot.id;
        }
    }

private:
    struct Slot {
        uint64_t hash = 0;
        uint32_t id = NoIndex;
    };

    // Sizes stay powers of two, as the masks require. Entries are known to differ, so they are
    // placed again by stored hash without comparing values.
    void Grow() {
        std::vector<Slot> old(m_slots.empty() ? 2048 : 2 * m_slots.size());
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.id == NoIndex)
                continue;
            size_t i = size_t(slot.hash) & mask;
            while (m_slots[i].id != NoIndex)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// Numbers distinct blocks in order of first appearance.
class BlockNumbering {
public:
    // The number of block: that of the first equal block seen, or the next free one.
    uint32_t Number(const Block& block) {
        const uint64_t bits = block.Bits();
        // Most cubes repeat the one before (empty air, a long wall): no lookup for those.
        if (!m_blocks.empty() && bits == m_lastBits)
            return m_lastIndex;
        m_lastBits = bits;
        m_lastIndex = m_table.FindOrAdd(Mix(bits), uint32_t(m_blocks.size()),
                                        [&](uint32_t id) { return m_blocks[id].Bits() == bits; });
        if (m_lastIndex == m_blocks.size())
            m_blocks.push_back(block);
        return m_lastIndex;
    }
    size_t Count() const { return m_blocks.size(); }
    std::vector<Block> TakeBlocks() { return std::move(m_blocks); }

private:
    FirstIndexTable m_table;
    std::vector<Block> m_blocks;
    uint64_t m_lastBits = 0; // the block numbered last, and its number
    uint32_t m_lastIndex = 0;
};

// Advance then PollCancel before every odd row; true when the pass must stop.
bool CancelledAtRow(ProgressSink& progress, int y) {
    if (y % 2 == 0)
        return false;
    progress.Advance();
    return progress.PollCancel();
}

} // namespace

size_t CompressedLayout::CountDistinctBlocks(const MapGrid& grid) {
    BlockNumbering numbering;
    const Block* cubes = grid.Data();
    for (size_t cube = 0; cube < MapGrid::CubeCount; ++cube)
        numbering.Number(cubes[cube]);
    return numbering.Count();
}

std::string CompressedLayout::TooManyBlocksReason(size_t blocks) {
    return "The map has " + std::to_string(blocks) +
           " different blocks; the compressed format can store at most " +
           std::to_string(MaxFileBlocks) + ". Save it as a .t7 file instead.";
}

bool CompressedLayout::Build(const MapGrid& grid, ProgressSink& progress) {
    constexpr int Layers = MapGrid::Layers;
    m_blocks.clear();
    m_blockIndex.assign(MapGrid::CubeCount, 0);
    m_columnValues.clear();
    m_recordStart.clear();
    m_columnOffsets.assign(size_t(MapGrid::Width) * MapGrid::Height, 0);

    progress.SetMessageLine(T7_TRANSLATE_NOOP("t7::ProgressSink", "Creating unique blocks..."));
    BlockNumbering numbering;
    const Block* cubes = grid.Data();
    for (int y = 0; y < MapGrid::Height; ++y) {
        if (CancelledAtRow(progress, y))
            return false;
        for (int x = 0; x < MapGrid::Width; ++x) {
            for (int z = 0; z < Layers; ++z) {
                const size_t cube = MapGrid::Index(x, y, z);
                m_blockIndex[cube] = numbering.Number(cubes[cube]);
            }
        }
    }
    m_blocks = numbering.TakeBlocks();

    uint32_t zeroIndex = NoIndex;
    for (size_t i = 0; i < m_blocks.size() && zeroIndex == NoIndex; ++i) {
        if (m_blocks[i].IsEmpty())
            zeroIndex = uint32_t(i);
    }

    progress.SetMessageLine(T7_TRANSLATE_NOOP("t7::ProgressSink", "Folding identical columns..."));
    FirstIndexTable recordTable;
    for (int y = 0; y < MapGrid::Height; ++y) {
        if (CancelledAtRow(progress, y))
            return false;
        for (int x = 0; x < MapGrid::Width; ++x) {
            uint32_t column[Layers];
            for (int z = 0; z < Layers; ++z)
                column[z] = m_blockIndex[MapGrid::Index(x, y, z)];
            int empty = 0;
            while (empty < Layers && column[empty] == zeroIndex)
                ++empty;
            if (empty == Layers)
                empty = 0; // a wholly empty column is stored as six zero-block indexes

            uint64_t hash = Mix(uint64_t(empty) + 1);
            for (int z = empty; z < Layers; ++z)
                hash = Mix(hash ^ (uint64_t(column[z]) + (uint64_t(z) << 40)));
            const uint32_t newId = uint32_t(m_recordStart.size());
            const uint32_t id = recordTable.FindOrAdd(hash, newId, [&](uint32_t r) {
                const uint32_t* record = &m_columnValues[m_recordStart[r]];
                if (record[0] != uint32_t(empty))
                    return false;
                for (int z = empty; z < Layers; ++z) {
                    if (record[1 + z - empty] != column[z])
                        return false;
                }
                return true;
            });
            if (id == newId) {
                m_recordStart.push_back(uint32_t(m_columnValues.size()));
                m_columnValues.push_back(uint32_t(empty));
                m_columnValues.insert(m_columnValues.end(), column + empty, column + Layers);
            }
            m_columnOffsets[size_t(y) * MapGrid::Width + size_t(x)] = 2 * m_recordStart[id];
        }
    }
    return true;
}

} // namespace t7
