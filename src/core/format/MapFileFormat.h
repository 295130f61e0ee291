// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace t7 {

// Constants of the two map file layouts, which share a 28-byte header and a tail.
struct MapFileFormat {
    static constexpr uint32_t CompressedVersion = 331;
    static constexpr uint32_t QuickVersion = 14164; // "T7\0\0"; any other version is compressed
    static constexpr size_t HeaderSize = 28;
    static constexpr size_t ColumnOffsetTableSize = 65536 * 4;
    static constexpr size_t ObjectRecordSize = 14;
    static constexpr size_t PassThroughBlockSize = 108;
    static constexpr size_t PassThroughRecordSize = 35;
};

} // namespace t7
