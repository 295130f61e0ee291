// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapStyleMemory.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace t7 {

namespace {

// An absolute path of a settings value: it starts at the root and holds no line break or NUL,
// which no path the editor opens holds.
bool IsAbsolutePath(const std::string& path) {
    // The length 3 is given because a plain C string would end at the NUL and leave it out of the
    // search.
    return path.size() > 1 && path[0] == '/' &&
           path.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

} // namespace

MapStyleMemory MapStyleMemory::FromEntries(const std::vector<Entry>& entries) {
    struct Use {
        uint64_t order;
        // Points into entries, which outlives this list.
        const std::string* map;
        std::string style;
    };
    std::vector<Use> uses;
    for (const auto& [map, value] : entries) {
        const size_t space = value.find(' ');
        if (space == std::string::npos || space == 0 || !IsAbsolutePath(map))
            continue;
        uint64_t order = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + space, order);
        // Only the first space splits the value, so "12 /a b" gives order 12 and style "/a b".
        std::string style = value.substr(space + 1);
        // The number must fill everything before the space: "12x /a" stops at the x, and one too
        // large for 64 bits sets error.
        if (error != std::errc() || end != value.data() + space || !IsAbsolutePath(style))
            continue;
        uses.push_back({order, &map, std::move(style)});
    }
    // Entries of equal order stay in the order they were given.
    std::stable_sort(uses.begin(), uses.end(),
                     [](const Use& a, const Use& b) { return a.order > b.order; });
    MapStyleMemory memory;
    for (Use& use : uses) {
        if (memory.m_maps.size() == Capacity)
            break;
        // The newest use of a map comes first and wins; later duplicates are skipped and take none
        // of the capacity.
        if (memory.StyleFor(*use.map).empty())
            memory.m_maps.emplace_back(*use.map, std::move(use.style));
    }
    return memory;
}

std::vector<MapStyleMemory::Entry> MapStyleMemory::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(m_maps.size());
    // Orders count down to 1: three maps get 3, 2 and 1, so sorting in FromEntries brings back the
    // same sequence.
    for (size_t i = 0; i < m_maps.size(); ++i)
        entries.emplace_back(m_maps[i].first,
                             std::to_string(m_maps.size() - i) + " " + m_maps[i].second);
    return entries;
}

std::string MapStyleMemory::StyleFor(const std::string& mapPath) const {
    const auto found = std::find_if(m_maps.begin(), m_maps.end(),
                                    [&](const auto& entry) { return entry.first == mapPath; });
    return found == m_maps.end() ? std::string() : found->second;
}

bool MapStyleMemory::Remember(const std::string& mapPath, const std::string& stylePath) {
    if (!IsAbsolutePath(mapPath) || !IsAbsolutePath(stylePath))
        return false;
    // Only the front pair counts as unchanged; the same pair further down moves to the front and
    // gives true.
    if (!m_maps.empty() && m_maps.front() == std::pair(mapPath, stylePath))
        return false;
    const auto found = std::find_if(m_maps.begin(), m_maps.end(),
                                    [&](const auto& entry) { return entry.first == mapPath; });
    // Taking the old pair out first keeps one pair per map.
    if (found != m_maps.end())
        m_maps.erase(found);
    m_maps.emplace(m_maps.begin(), mapPath, stylePath);
    if (m_maps.size() > Capacity)
        m_maps.resize(Capacity);
    return true;
}

} // namespace t7
