// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace t7 {

class MapGrid;
class ProgressSink;

// The tables a compressed save stores for a grid: its distinct blocks and its distinct column
// records, each numbered in order of first appearance (rows top to bottom, columns left to right,
// layers top to bottom), found by exact-match hashing.
class CompressedLayout {
public:
    // The most distinct blocks the compressed format's 16-bit block indexes can name.
    static constexpr size_t MaxFileBlocks = 65536;

    // Builds both tables from grid, replacing any earlier result. Reports to progress as a save
    // does: a message line per pass and, before every odd row of each pass, Advance then
    // PollCancel. Returns false when PollCancel asked to stop; the tables are then incomplete.
    bool Build(const MapGrid& grid, ProgressSink& progress);

    // How many distinct blocks grid holds: the size of the block table Build would make.
    static size_t CountDistinctBlocks(const MapGrid& grid);
    // Why a map of blocks distinct blocks (more than MaxFileBlocks) cannot be saved compressed.
    static std::string TooManyBlocksReason(size_t blocks);

    // The distinct blocks; a block's position is its block index.
    const std::vector<Block>& Blocks() const { return m_blocks; }
    size_t ColumnRecordCount() const { return m_recordStart.size(); }
    // Every column record back to back in creation order: the empty-layer count c, then the
    // block indexes of layers c to 5. Indexes are 32-bit here; the file stores them in 16 bits.
    const std::vector<uint32_t>& ColumnValues() const { return m_columnValues; }
    // Byte offset of each column's record in the column data, entry y * 256 + x.
    const std::vector<uint32_t>& ColumnOffsets() const { return m_columnOffsets; }
    // Bytes of column data the file holds: two per value.
    size_t ColumnDataSize() const { return 2 * m_columnValues.size(); }
    // False when there are more distinct blocks than a compressed file can index.
    bool FitsFileFormat() const { return m_blocks.size() <= MaxFileBlocks; }

private:
    std::vector<Block> m_blocks;
    std::vector<uint32_t> m_blockIndex; // per cube, indexed like the grid
    std::vector<uint32_t> m_columnValues;
    std::vector<uint32_t> m_recordStart; // position of each record in m_columnValues
    std::vector<uint32_t> m_columnOffsets;
};

} // namespace t7
