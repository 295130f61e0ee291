// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/InfoTexts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

namespace t7 {
namespace {

// One row of the table test: the id handed to InfoTexts::Text, the exact key expected before the
// first colon, and the words the body must begin and end with. The middle of the body is not
// compared here, so a row passes with any text between the two ends.
struct TextCase {
    int id;
    const char* key;
    const char* bodyStart;
    const char* bodyEnd;
};

// gtest finds this overload through the parameter's type and prints the id when a case fails.
// Without it, the struct would be shown as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.id;
}

class InfoTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(InfoTextTable, SplitsIntoItsKeyAndBody) {
    const TextCase& c = GetParam();
    const char* text = InfoTexts::Text(c.id);
    // Fatal, so that a missing text ends the test here and no null pointer goes on to Split.
    ASSERT_NE(text, nullptr);
    const auto parts = InfoTexts::Split(text);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->key, c.key);
    // Searching backwards from position 0 can only match at the very start, so 0 means that the
    // body begins with bodyStart.
    EXPECT_EQ(parts->body.rfind(c.bodyStart, 0), 0u) << parts->body;
    // Guards the subtraction below: for a body shorter than bodyEnd the unsigned difference would
    // wrap to a huge number, and substr would throw.
    ASSERT_GE(parts->body.size(), std::string(c.bodyEnd).size());
    EXPECT_EQ(parts->body.substr(parts->body.size() - std::string(c.bodyEnd).size()), c.bodyEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InfoTextTable,
    ::testing::Values(
        TextCase{61449, "IDS_INFO_WELCOME", "To get started, open a map", "\n\nHave fun!"},
        TextCase{61450, "IDS_INFO_SAVEAS", "When you save a map with a .CMP extension",
                 "won't make any difference to the save."},
        TextCase{61451, "IDS_INFO_MINIMAP", "The Mini-Map shows you",
                 "to display that section in the main window."},
        TextCase{61452, "IDS_INFO_SELECTOR", "The selector dialog shows you were",
                 "and an end typed before its start takes the start."},
        // This body has a colon of its own, which must stay in the body.
        TextCase{61453, "IDS_INFO_CUBEEDIT", "The cube edit dialogue allows",
                 "\n\nDamn that's complicated :)"},
        TextCase{61454, "IDS_INFO_OBJEDIT", "When you are in object editing mode",
                 "Right click anywhere on a cube to add a new object there."}));

TEST(InfoTexts, BodiesAreExact) {
    EXPECT_EQ(InfoTexts::Split(InfoTexts::Text(InfoTexts::MiniMap))->body,
              "The Mini-Map shows you an overall view of the city you are editing.\n\nYou can "
              "left click on the map to display that section in the main window.");
    EXPECT_EQ(InfoTexts::Split(InfoTexts::Text(InfoTexts::ObjectEdit))->body,
              "When you are in object editing mode you can left-click and drag objects around\n"
              "Also, with the left mouse button down on an object:\n    Hold the shift key and "
              "move the mouse to rotate.\n    Hold the control key and move the mouse to move "
              "the object up and down.\n\nRight click on an object for a menu with more "
              "commands.\nRight click anywhere on a cube to add a new object there.");
    const std::string saveAs = InfoTexts::Split(InfoTexts::Text(InfoTexts::SaveAs))->body;
    EXPECT_NE(saveAs.find("so it can be used in Zant.\n"), std::string::npos);
    EXPECT_NE(saveAs.find("\n\nSaving maps with an .T7 extension uses a much quicker save "
                          "format, but these maps won't load into Zant.\n\nNB:  You need to type "
                          "the name *and* extension into the dialogue box, and the \"Save As "
                          "Type\" you choose"),
              std::string::npos);
}

TEST(InfoTexts, UnknownIdsHaveNoText) {
    // 61448 and 61455 lie just below and just above the ids 61449 to 61454 of the table, so both
    // edges of the range are tried.
    for (int id : {0, -1, 61448, 61455, 106})
        EXPECT_EQ(InfoTexts::Text(id), nullptr) << id;
}

// The text to cut and the key and body expected. A nullopt means that Split must give no value at
// all, which is not the same as a pair with one side empty.
struct SplitCase {
    const char* text;
    std::optional<std::pair<std::string, std::string>> parts;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class InfoTextSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(InfoTextSplit, CutsAtTheFirstColon) {
    const SplitCase& c = GetParam();
    const auto parts = InfoTexts::Split(c.text);
    // Fatal, so that inside the if below both optionals are known to hold a value.
    ASSERT_EQ(parts.has_value(), c.parts.has_value()) << '"' << c.text << '"';
    if (parts) {
        EXPECT_EQ(parts->key, c.parts->first);
        EXPECT_EQ(parts->body, c.parts->second);
    }
}

// Only the first colon cuts: "K:a: b:c" gives the key "K" and the body "a: b:c". A colon at either
// end still cuts and leaves that side empty.
INSTANTIATE_TEST_SUITE_P(Cases, InfoTextSplit,
                         ::testing::Values(SplitCase{"KEY:body", {{"KEY", "body"}}},
                                           SplitCase{"K:a: b:c", {{"K", "a: b:c"}}},
                                           SplitCase{":body", {{"", "body"}}},
                                           SplitCase{"KEY:", {{"KEY", ""}}},
                                           SplitCase{"no colon at all", std::nullopt},
                                           SplitCase{"", std::nullopt}));

TEST(InfoTexts, AnyStoredValueSuppresses) {
    EXPECT_TRUE(InfoTexts::ShouldShow(""));
    // The content of a stored value does not matter: "N" and "0" suppress the text just as "Y"
    // does. A single space counts too, so the value must not be trimmed first.
    for (const char* stored : {"Y", "N", "0", " ", "anything"})
        EXPECT_FALSE(InfoTexts::ShouldShow(stored)) << '"' << stored << '"';
}

} // namespace
} // namespace t7
