// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds fuzz inputs (see MapFuzzInput) to the map reader alone, as fast as the reader goes: every
// input is either accepted or rejected with a reason, without a crash, a hang or a read outside
// its bytes. fuzz_map_roundtrip checks what an accepted map writes back.

#include "MapFuzzInput.h"

#include "core/format/MapReader.h"
#include "core/map/CityMap.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Reused from input to input, as the editor reuses its one map: no grid is allocated here.
    static t7::CityMap map;
    static std::vector<uint8_t> file;
    t7::MapFuzzInput::ExpandInto({data, size}, file);
    std::string reason;
    if (!t7::MapReader::Parse(file, map, &reason) && reason.empty())
        std::abort();
    return 0;
}
