// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapFuzzInput.h"

#include "core/format/ByteIo.h"
#include "core/format/MapFileFormat.h"
#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <cstring>

namespace t7 {

std::vector<uint8_t> MapFuzzInput::Expand(std::span<const uint8_t> input) {
    std::vector<uint8_t> file;
    ExpandInto(input, file);
    return file;
}

// input must not view file's own memory: file is overwritten while input is still being read.
void MapFuzzInput::ExpandInto(std::span<const uint8_t> input, std::vector<uint8_t>& file) {
    file.clear();
    if (input.empty())
        return;
    std::span<const uint8_t> rest = input.subspan(1);
    // An odd first byte with too little behind it for a header and count byte also passes through
    // as is, which keeps the reads below in bounds.
    if ((input[0] & 1) == 0 || rest.size() < MapFileFormat::HeaderSize + 1) {
        file.assign(rest.begin(), rest.end());
        return;
    }

    const bool quick = ByteReader(rest).U32At(0) == MapFileFormat::QuickVersion;
    const size_t unit = quick ? sizeof(Block) : 4;
    const size_t filled = quick ? MapGrid::ByteSize : MapFileFormat::ColumnOffsetTableSize;

    file.assign(rest.begin(), rest.begin() + MapFileFormat::HeaderSize);
    const size_t count = size_t(rest[MapFileFormat::HeaderSize]) + 1;
    std::span<const uint8_t> units = rest.subspan(MapFileFormat::HeaderSize + 1);
    // Whole units only: with 20 bytes left and count 10, 8-byte blocks give min(2, 10) * 8 = 16,
    // and the other 4 bytes go to the tail.
    const size_t unitBytes = std::min(units.size() / unit, count) * unit;
    // Leaves just the header; with nothing to copy, the doubling loop below would never end.
    if (unitBytes == 0)
        return;
    // The units, repeated to fill the table or grid: copied once, then doubled, so that a fill
    // costs a few copies however small the unit (the fuzzer counts every loop turn).
    file.reserve(file.size() + filled + units.size() - unitBytes);
    const size_t at = file.size();
    file.resize(at + filled);
    // Taken after the resize, which may move the storage.
    uint8_t* fill = file.data() + at;
    size_t have = std::min(unitBytes, filled);
    std::memcpy(fill, units.data(), have);
    while (have < filled) {
        // Source and target never overlap, as more is at most have. 12 bytes grow to 24, then 48,
        // staying in step with the units; the last copy is cut to fit.
        const size_t more = std::min(have, filled - have);
        std::memcpy(fill + have, fill, more);
        have += more;
    }
    file.insert(file.end(), units.begin() + long(unitBytes), units.end());
}

bool MapFuzzInput::SameMap(const CityMap& a, const CityMap& b) {
    // The cheap style number goes first, so a mismatch skips the grid.
    return a.styleNumber == b.styleNumber &&
           std::memcmp(a.grid.Data(), b.grid.Data(), MapGrid::ByteSize) == 0 &&
           a.objects == b.objects && a.passThroughData == b.passThroughData &&
           a.passThroughBlock == b.passThroughBlock && a.passThroughRecords == b.passThroughRecords;
}

} // namespace t7
