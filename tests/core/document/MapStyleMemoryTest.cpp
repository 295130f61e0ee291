// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapStyleMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t7 {
namespace {

using Entries = std::vector<MapStyleMemory::Entry>;

// Each entry pairs a map path with a value made of a count, a space and the style path. A higher
// count means more recent use, so the order does not depend on how the settings sort their keys.
TEST(MapStyleMemory, RemembersTheLatestStyleOfEachMapMostRecentFirst) {
    MapStyleMemory memory;
    EXPECT_TRUE(memory.Remember("/maps/a.cmp", "/styles/one.gry"));
    EXPECT_TRUE(memory.Remember("/maps/b.cmp", "/styles/two.gry"));
    EXPECT_FALSE(memory.Remember("/maps/b.cmp", "/styles/two.gry")) << "nothing changed";
    EXPECT_TRUE(memory.Remember("/maps/a.cmp", "/styles/three.gry"));
    EXPECT_EQ(memory.StyleFor("/maps/a.cmp"), "/styles/three.gry");
    EXPECT_EQ(memory.StyleFor("/maps/c.cmp"), "");
    // The counts are ranks, not totals of calls: a.cmp was remembered last and gets 2, b.cmp gets
    // 1, although three calls changed something.
    EXPECT_EQ(memory.Entries(), (Entries{{"/maps/a.cmp", "2 /styles/three.gry"},
                                         {"/maps/b.cmp", "1 /styles/two.gry"}}));
    // A relative or empty path on either side is refused and must not add an entry.
    for (const auto& [map, style] : {std::pair<std::string, std::string>{"maps/a.cmp", "/s.gry"},
                                     {"/maps/a.cmp", "s.gry"},
                                     {"", "/s.gry"},
                                     {"/maps/a.cmp", ""}}) {
        EXPECT_FALSE(memory.Remember(map, style)) << map << " " << style;
    }
    EXPECT_EQ(memory.Size(), 2u);
}

TEST(MapStyleMemory, KeepsAHundredMapsAndDropsTheOldest) {
    MapStyleMemory memory;
    // Maps 0 to 104 are five more than fit, so 0 to 4 fall out and 5 becomes the oldest.
    for (int i = 0; i < 105; ++i)
        memory.Remember("/maps/" + std::to_string(i) + ".cmp", "/s.gry");
    EXPECT_EQ(memory.Size(), MapStyleMemory::Capacity);
    EXPECT_EQ(memory.StyleFor("/maps/4.cmp"), "");
    EXPECT_EQ(memory.StyleFor("/maps/5.cmp"), "/s.gry");
    // Using an old one again keeps it.
    memory.Remember("/maps/5.cmp", "/s.gry");
    // Map 5 has just become the most recent, so the entry that has to make room for 200 is 6.
    memory.Remember("/maps/200.cmp", "/s.gry");
    EXPECT_EQ(memory.StyleFor("/maps/5.cmp"), "/s.gry");
    EXPECT_EQ(memory.StyleFor("/maps/6.cmp"), "");

    const MapStyleMemory back = MapStyleMemory::FromEntries(memory.Entries());
    EXPECT_EQ(back.Entries(), memory.Entries());
}

// Whatever the settings hold, only well-formed entries come back, ordered by their counts.
TEST(MapStyleMemory, ReadsOnlyWellFormedEntriesFromTheSettings) {
    // Kept entries are numbered afresh from 1: counts 7, 3 and 1 come back as 3, 2 and 1. A value
    // needs plain decimal digits, a space and an absolute style path; a sign, a leading blank, a
    // tab or a line break in the path drops that entry but not its neighbours.
    const struct {
        const char* name;
        Entries entries;
        Entries kept;
    } cases[] = {
        {"nothing", {}, {}},
        {"ordered by count, not by key",
         {{"/a.cmp", "1 /one.gry"}, {"/b.cmp", "7 /two.gry"}, {"/c.cmp", "3 /three.gry"}},
         {{"/b.cmp", "3 /two.gry"}, {"/c.cmp", "2 /three.gry"}, {"/a.cmp", "1 /one.gry"}}},
        {"a style path with spaces",
         {{"/a.cmp", "5 /my styles/S 1.gry"}},
         {{"/a.cmp", "1 /my styles/S 1.gry"}}},
        {"malformed values",
         {{"/a.cmp", ""},
          {"/b.cmp", "/style.gry"},
          {"/c.cmp", "x /style.gry"},
          {"/d.cmp", "-3 /style.gry"},
          {"/e.cmp", "99999999999999999999999 /style.gry"},
          {"/f.cmp", "4 style.gry"},
          {"/g.cmp", "4 "},
          {"/h.cmp", " 4 /style.gry"},
          {"/i.cmp", "4\t/style.gry"},
          {"/j.cmp", "4 /line\nbreak.gry"},
          {"/k.cmp", "0x4 /style.gry"},
          {"/ok.cmp", "2 /style.gry"}},
         {{"/ok.cmp", "1 /style.gry"}}},
        {"keys that are no absolute paths",
         {{"", "1 /s.gry"}, {"relative.cmp", "1 /s.gry"}, {"/", "1 /s.gry"}},
         {}},
        {"the same map twice: the more recent wins",
         {{"/a.cmp", "1 /old.gry"}, {"/a.cmp", "2 /new.gry"}},
         {{"/a.cmp", "1 /new.gry"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapStyleMemory::FromEntries(c.entries).Entries(), c.kept);
    }

    // Counts run from 0 to 299, oldest first, so the hundred highest, 200 to 299, stay and m199
    // just misses.
    Entries many;
    for (int i = 0; i < 300; ++i)
        many.push_back({"/m" + std::to_string(i) + ".cmp", std::to_string(i) + " /s.gry"});
    const MapStyleMemory memory = MapStyleMemory::FromEntries(many);
    EXPECT_EQ(memory.Size(), MapStyleMemory::Capacity);
    EXPECT_EQ(memory.StyleFor("/m299.cmp"), "/s.gry");
    EXPECT_EQ(memory.StyleFor("/m200.cmp"), "/s.gry");
    EXPECT_EQ(memory.StyleFor("/m199.cmp"), "");
}

} // namespace
} // namespace t7
