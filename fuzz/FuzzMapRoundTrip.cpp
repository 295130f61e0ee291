// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds fuzz inputs (see MapFuzzInput) to the map reader and both writers. A rejected file must
// leave the map as it was; an accepted one must come back unchanged from either writer. Slow (a
// whole grid is written twice per accepted input): fuzz_map_reader is the fast parse-only target.

#include "MapFuzzInput.h"

#include "core/format/CompressedLayout.h"
#include "core/format/MapFileWriter.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"

#include <cstdlib>
#include <numeric>

namespace {

// Model number n at index n, so car type bytes pass through the writers unchanged.
std::vector<uint8_t> IdentityModels() {
    std::vector<uint8_t> models(256);
    std::iota(models.begin(), models.end(), uint8_t(0));
    return models;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> models = IdentityModels();
    // The map is reused from input to input, as the editor reuses its one map; lastAccepted is
    // what a rejected file must leave it as.
    static t7::CityMap map, lastAccepted, back;
    const std::vector<uint8_t> file = t7::MapFuzzInput::Expand({data, size});
    std::string reason;
    if (!t7::MapReader::Parse(file, map, &reason)) {
        Check(!reason.empty());
        Check(t7::MapFuzzInput::SameMap(map, lastAccepted));
        return 0;
    }

    std::vector<uint8_t> bytes;
    Check(t7::MapFileWriter::QuickBytes(map, models, bytes));
    Check(t7::MapReader::Parse(bytes, back));
    Check(t7::MapFuzzInput::SameMap(back, map));

    t7::CompressedLayout layout;
    t7::NullProgress progress;
    Check(layout.Build(map.grid, progress));
    if (t7::MapFileWriter::CompressedBytes(map, layout, models, bytes)) {
        Check(t7::MapReader::Parse(bytes, back));
        Check(t7::MapFuzzInput::SameMap(back, map));
    }
    lastAccepted = map;
    return 0;
}
