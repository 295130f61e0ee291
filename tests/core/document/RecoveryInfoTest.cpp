// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/RecoveryInfo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace t7 {
namespace {

// Checks the small text that goes with a recovery copy: Format writes it, Parse reads it strictly
// and Salvage takes what it can from a damaged one. The text is a fixed first line, then map,
// style and saved lines, and a file line with five numbers when the info has a FileIdentity. Parse
// gives either an info equal to the one formatted, or nothing and a reason. Salvage returns an
// info in any case, with a path left empty where its line is unusable.
TEST(RecoveryInfo, FormatsAsLinesAndReadsBackEveryPath) {
    const RecoveryInfo cases[] = {
        {"/maps/city.cmp", "/maps/STYLE001.gry", 1700000000, {}},
        {"", "", 0, {}},
        // Every character a path may hold, the escaping ones among them.
        {"/odd\\name\nwith\rbreaks and spaces/ä.t7", "C:\\ZANT\\STYLE003.GRY", 42, {}},
        {"/map", "/style", INT64_MAX, {}},
        {"/maps/city.cmp", "", 9, FileIdentity{3145856, -1, 2049, 77, UINT64_MAX}},
    };
    for (const RecoveryInfo& info : cases) {
        const std::string text = info.Format();
        EXPECT_EQ(text.rfind("T7Win recovery 1\n", 0), 0u) << text;
        std::string reason;
        const auto back = RecoveryInfo::Parse(text, &reason);
        ASSERT_TRUE(back) << reason << "\n" << text;
        EXPECT_EQ(*back, info);
    }
    // Without a FileIdentity no file line is written, so the text ends with the saved line.
    EXPECT_EQ((RecoveryInfo{"/a b", "/s", 7, {}}).Format(),
              "T7Win recovery 1\nmap /a b\nstyle /s\nsaved 7\n");
}

struct HostileCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this by name and prints the short case name instead of the raw text, which may
// hold NUL or carriage return bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class RecoveryInfoHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(RecoveryInfoHostile, IsRefusedWithAReason) {
    std::string reason;
    EXPECT_FALSE(RecoveryInfo::Parse(GetParam().text, &reason));
    EXPECT_FALSE(reason.empty());
}

// A complete text in the form Format writes, so a case that appends one line to it fails by that
// line alone.
const std::string Good = "T7Win recovery 1\nmap /m\nstyle /s\nsaved 5\n";

// Numbers are refused by form as well as by range: 9223372036854775808 is one above INT64_MAX and
// 18446744073709551616 one above UINT64_MAX, while twenty digits that spell 1 and a leading zero
// fail though their values fit. The NUL case passes its length, 43, because a string built from
// the bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecoveryInfoHostile,
    ::testing::Values(
        HostileCase{"Empty", ""}, HostileCase{"OnlyTheFirstLine", "T7Win recovery 1\n"},
        HostileCase{"AnotherFirstLine", "T7Win recovery 2\nmap /m\nstyle /s\nsaved 5\n"},
        HostileCase{"NoFinalNewline", Good.substr(0, Good.size() - 1)},
        HostileCase{"TruncatedMidLine", Good.substr(0, 24)},
        HostileCase{"MissingStyle", "T7Win recovery 1\nmap /m\nsaved 5\n"},
        HostileCase{"RepeatedMap", Good + "map /other\n"},
        HostileCase{"UnknownLine", Good + "owner someone\n"},
        HostileCase{"KeyWithoutValue", "T7Win recovery 1\nmap\nstyle /s\nsaved 5\n"},
        HostileCase{"BadEscape", "T7Win recovery 1\nmap /a\\tb\nstyle /s\nsaved 5\n"},
        HostileCase{"EscapeAtTheEnd", "T7Win recovery 1\nmap /a\\\nstyle /s\nsaved 5\n"},
        HostileCase{"RawCarriageReturn", "T7Win recovery 1\r\nmap /m\r\nstyle /s\r\nsaved 5\r\n"},
        HostileCase{"NulInAPath",
                    std::string("T7Win recovery 1\nmap /a\0b\nstyle /s\nsaved 5\n", 43)},
        HostileCase{"NegativeTime", "T7Win recovery 1\nmap /m\nstyle /s\nsaved -5\n"},
        HostileCase{"TimeWithText", "T7Win recovery 1\nmap /m\nstyle /s\nsaved 5s\n"},
        HostileCase{"TimeTooLarge",
                    "T7Win recovery 1\nmap /m\nstyle /s\nsaved 9223372036854775808\n"},
        HostileCase{"TimeOfManyDigits",
                    "T7Win recovery 1\nmap /m\nstyle /s\nsaved 00000000000000000001\n"},
        HostileCase{"TooLong", Good + std::string(RecoveryInfo::MaxTextBytes, 'x')},
        HostileCase{"FileOfFourNumbers", Good + "file 1 2 3 4\n"},
        HostileCase{"FileWithALeadingZero", Good + "file 1 2 3 04 5\n"},
        HostileCase{"FileSizeNegative", Good + "file -1 2 3 4 5\n"},
        HostileCase{"FileHashTooLarge", Good + "file 1 2 3 4 18446744073709551616\n"},
        HostileCase{"RepeatedFile", Good + "file 1 2 3 4 5\nfile 1 2 3 4 5\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RecoveryInfo, SalvageKeepsThePathsOfWholeLinesOfADamagedText) {
    // Both cuts below leave a last line without its newline. Such a line counts as broken even if
    // the rest of it could pass for a path, so /maps/ is not returned as the style.
    const std::string full =
        RecoveryInfo{"/maps/a\\b.cmp", "/maps/S.gry", 5, FileIdentity{1, 2, 3, 4, 5}}.Format();
    const struct {
        const char* name;
        std::string text;
        std::string map, style;
    } cases[] = {
        {"Whole", full, "/maps/a\\b.cmp", "/maps/S.gry"},
        {"CutInTheStyleLine", full.substr(0, full.find("S.gry")), "/maps/a\\b.cmp", ""},
        {"CutInTheMapLine", full.substr(0, full.find("b.cmp")), "", ""},
        {"BadTime", "T7Win recovery 1\nmap /m\nstyle /s\nsaved soon\n", "/m", "/s"},
        {"BadEscapeInTheMap", "T7Win recovery 1\nmap /a\\tb\nstyle /s\n", "", "/s"},
        {"RepeatedMapKeepsTheFirst", "T7Win recovery 1\nmap /one\nmap /two\n", "/one", ""},
        {"AnotherFirstLine", "T7Win recovery 9\nmap /m\nstyle /s\n", "", ""},
        {"NoText", "", "", ""},
        {"TooLong", full + std::string(RecoveryInfo::MaxTextBytes, '\n'), "", ""},
    };
    for (const auto& c : cases) {
        const RecoveryInfo info = RecoveryInfo::Salvage(c.text);
        EXPECT_EQ(info.mapPath, c.map) << c.name;
        EXPECT_EQ(info.stylePath, c.style) << c.name;
        // The time and the file identity are not salvaged, not even from the undamaged text, which
        // holds both.
        EXPECT_EQ(info.savedAt, 0) << c.name;
        EXPECT_FALSE(info.mapFile) << c.name;
    }
}

} // namespace
} // namespace t7
