#include "MapFuzzInput.h"

#include "core/format/ByteIo.h"
#include "core/format/MapFileFormat.h"
#include "core/map/MapGrid.h"

#include <algorithm>

namespace t7 {

std::vector<uint8_t> MapFuzzInput::Expand(std::span<const uint8_t> input) {
    if (input.empty())
        return {};
    std::span<const uint8_t> rest = input.subspan(1);
    if ((input[0] & 1) == 0 || rest.size() < MapFileFormat::HeaderSize + 1)
        return {rest.begin(), rest.end()};

    const bool quick = ByteReader(rest).U32At(0) == MapFileFormat::QuickVersion;
    const size_t unit = quick ? sizeof(Block) : 4;
    const size_t filled = quick ? MapGrid::ByteSize : MapFileFormat::ColumnOffsetTableSize;

    std::vector<uint8_t> file(rest.begin(), rest.begin() + MapFileFormat::HeaderSize);
    const size_t count = size_t(rest[MapFileFormat::HeaderSize]) + 1;
    std::span<const uint8_t> units = rest.subspan(MapFileFormat::HeaderSize + 1);
    const size_t unitBytes = std::min(units.size() / unit, count) * unit;
    if (unitBytes == 0)
        return file;
    file.reserve(file.size() + filled + units.size() - unitBytes);
    for (size_t done = 0; done < filled; done += unitBytes)
        file.insert(file.end(), units.begin(),
                    units.begin() + long(std::min(unitBytes, filled - done)));
    file.insert(file.end(), units.begin() + long(unitBytes), units.end());
    return file;
}

} // namespace t7
