// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace t7 {

// The style file each map file was last opened or saved with, so that a map whose folder lacks
// its style opens with the one it had: at most Capacity maps, the one used longest ago dropped
// first. Kept in the settings as one entry per map, key the map's absolute path, value
// "ORDER STYLE" (ORDER a count, higher for a more recent use; STYLE the style's absolute path).
class MapStyleMemory {
public:
    static constexpr size_t Capacity = 100;
    using Entry = std::pair<std::string, std::string>; // key, value as the settings hold them

    // The memory the settings' entries hold. An entry whose key or style is not an absolute
    // path, or whose value is not of the form above, is left out; of more than Capacity, the
    // most recent are kept.
    static MapStyleMemory FromEntries(const std::vector<Entry>& entries);
    // The settings' entries for the memory, most recent first; they replace all earlier ones.
    std::vector<Entry> Entries() const;

    // The style remembered for the map at mapPath (absolute); empty when there is none.
    std::string StyleFor(const std::string& mapPath) const;
    // Remembers stylePath for mapPath, both absolute, as the most recent use. False when both
    // are not absolute paths, or when nothing changed.
    bool Remember(const std::string& mapPath, const std::string& stylePath);

    size_t Size() const { return m_maps.size(); }

private:
    std::vector<std::pair<std::string, std::string>> m_maps; // map, style; most recent first
};

} // namespace t7
