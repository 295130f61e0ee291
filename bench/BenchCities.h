// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/StyleBuilder.h"

#include <string>
#include <vector>

namespace t7 {

// The cities the benchmarks measure on, written to disk as the editor and t7map read them.
//
// The full-size city is the demonstration city with its faces spread over a style of a full game
// style's size: 240 side and 240 lid tiles (the demonstration's tiles and weathered copies of
// them, so nearly every texture differs and most are drawn) and a sprite page a megabyte larger.
class BenchCities {
public:
    enum class City { Sample, FullSize };

    static constexpr int FullSideTileCount = 240;
    static constexpr int FullLidTileCount = 240;

    static StyleBuilder FullSizeStyle();
    // The full-size map; its car type bytes hold indexes of the style's car records.
    static CityMap FullSizeMap();

    // Writes city as folder/city.cmp with its style folder/STYLE001.gry, creating folder; false
    // with a reason when a file cannot be written.
    static bool Write(City city, const std::string& folder, std::string* reason = nullptr);
    // Writes an empty map of the same style number as path.
    static bool WriteEmpty(const std::string& path, std::string* reason = nullptr);

    // The whole map in sight: the region of 256 x 256 columns (columns 0..255, rows 255..0) seen
    // from above and far enough out, and the t7map render options that draw it (with --size).
    static ViewState WholeCityView();
    static std::vector<std::string> WholeCityRenderOptions();

    // The map and style paths Write uses for folder.
    static std::string MapPath(const std::string& folder);
    static std::string StylePath(const std::string& folder);
};

} // namespace t7
