// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/map/MapPaths.h"

#include <gtest/gtest.h>

namespace t7 {
namespace {

// Checks the path helpers on literal strings: cutting a path down to its folder, naming the style
// file beside a map, and picking the map format from the extension. A prefix keeps its separator,
// so the style name can be appended to it directly.
struct PrefixCase {
    const char* path;
    const char* prefix;
};

TEST(MapPaths, FolderPrefixTakesLastBackslashThenSlashThenColon) {
    const PrefixCase cases[] = {
        {"C:\\a\\b\\city.cmp", "C:\\a\\b\\"},
        {"/home/u/maps/city.cmp", "/home/u/maps/"},
        {"C:city.cmp", "C:"},
        {"city.cmp", ""},
        {"a\\b/c.cmp", "a\\"}, // a backslash wins over a later slash
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderPrefix(c.path), c.prefix) << c.path;
}

// The number is padded with zeros, so 3 becomes 003, and 255 fills all three digits.
TEST(MapPaths, StylePathIsBesideTheMapWithThreeDigits) {
    EXPECT_EQ(StylePathFor("C:\\a\\b\\city.cmp", 3), "C:\\a\\b\\STYLE003.gry");
    EXPECT_EQ(StylePathFor("city.cmp", 3), "STYLE003.gry");
    EXPECT_EQ(StylePathFor("/m/city.cmp", 0), "/m/STYLE000.gry");
    EXPECT_EQ(StylePathFor("/m/city.cmp", 255), "/m/STYLE255.gry");
}

TEST(MapPaths, OnlyADotT7ExtensionChoosesTheQuickFormat) {
    // What counts is the end of the last path component, in either case: C:\maps.t7\city is not
    // quick although its folder ends in .t7.
    const std::pair<const char*, bool> cases[] = {
        {"city.T7", true},
        {"city.t7", true},
        {"CITY.T7", true},
        {"/x/y/city.t7", true},
        {"city.cmp", false},
        {"city.map", false},
        {"city", false},
        {"C:\\maps.t7\\city", false},
        {"C:\\maps.old\\city", false},
        {"city.t77", false},
        {"city.xt7", false},
        {"t7", false},
        {"city.t7.cmp", false},
        {".t7", true},
    };
    for (const auto& [path, quick] : cases)
        EXPECT_EQ(IsQuickFormatName(path), quick) << path;
}

} // namespace
} // namespace t7
