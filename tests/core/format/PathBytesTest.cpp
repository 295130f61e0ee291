// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/PathBytes.h"

#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace t7 {
namespace {

// Shows every byte that is not ASCII as "?", as a window shows bytes that are not valid text.
std::string Show(const std::string& name) {
    std::string shown;
    // One "?" stands for one byte, not one character, so a shown name keeps the length of the real
    // one. The cast matters where char is signed: a byte such as 0xFF would be negative there and
    // pass for ASCII.
    for (char c : name)
        shown += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
    return shown;
}

TEST(PathBytes, APathShownWithStandInsFindsTheFileItWasShownFor) {
    TempFolder folder;
    const std::string root = folder.File("");
    const std::string badFolder = root + "maps\xff";
    std::filesystem::create_directory(badFolder);
    for (const std::string& file :
         {root + "bad\xff\xfename.cmp", badFolder + "/city\xe9.t7", badFolder + "/plain.cmp",
          root + "twin\xf1.cmp", root + "twin\xf2.cmp"})
        TempFolder::Write(file, {1});
    // A shown path with exactly one match on disk yields that entry's real bytes. The twins f1 and
    // f2 both show as "twin?.cmp", so neither is chosen and the text comes back as given. For
    // new.cmp the folder is still resolved although the file does not exist.
    const struct {
        const char* name;
        std::string shown;
        std::string found;
    } cases[] = {
        {"ABadName", root + "bad??name.cmp", root + "bad\xff\xfename.cmp"},
        {"ABadFolderAndName", root + "maps?/city?.t7", badFolder + "/city\xe9.t7"},
        {"AGoodNameInABadFolder", root + "maps?/plain.cmp", badFolder + "/plain.cmp"},
        {"ANewFileInABadFolder", root + "maps?/new.cmp", badFolder + "/new.cmp"},
        {"TwoEntriesShownAlike", root + "twin?.cmp", root + "twin?.cmp"},
        {"NothingShownSo", root + "gone?.cmp", root + "gone?.cmp"},
        {"AGoodPath", badFolder + "/plain.cmp", badFolder + "/plain.cmp"},
        {"DoubledSlashesAndDots", root + "/./maps?//plain.cmp",
         root + "/./" + "maps\xff//plain.cmp"},
        {"Empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathBytes::FromShown(c.shown, Show), c.found) << c.name;

    // A relative path is looked up from the current folder.
    const std::filesystem::path here = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back below for the tests that
    // follow.
    std::filesystem::current_path(badFolder);
    EXPECT_EQ(PathBytes::FromShown("city?.t7", Show), "city\xe9.t7");
    EXPECT_EQ(PathBytes::FromShown("../bad??name.cmp", Show), "../bad\xff\xfename.cmp");
    std::filesystem::current_path(here);
}

} // namespace
} // namespace t7
