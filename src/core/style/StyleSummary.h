// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace t7 {

// What a style holds, counted, without its images: all that a map check needs of it.
struct StyleSummary {
    int32_t sideTileCount = 0;
    int32_t lidTileCount = 0; // the padding lid tiles of the last strip included
    int32_t objectCount = 0;
    std::vector<uint8_t> carModels; // the model number of each car record, in record order

    friend bool operator==(const StyleSummary&, const StyleSummary&) = default;
};

} // namespace t7
