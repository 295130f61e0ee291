// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/UiText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace t7 {
namespace {

// Pins down how UiText fills numbered places and when it asks for a translation. Fill is first
// tried alone on a table of patterns; a nested text is then rendered through a translator that
// logs what it is asked, so both the result and the order of the lookups can be compared.
TEST(UiText, FillReplacesEachPlaceOnce) {
    const struct {
        const char* pattern;
        std::vector<std::string> values;
        const char* want;
    } cases[] = {
        {"Save changes to %1?", {"city.cmp"}, "Save changes to city.cmp?"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"a value that holds a place: %1, %2", {"%2", "b"}, "a value that holds a place: %2, b"},
        {"no value for %3", {"a"}, "no value for %3"},
        {"100% sure, %0 and %", {"a"}, "100% sure, %0 and %"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
        {"%10", {"one"}, "one0"},
        {"", {"a"}, ""},
    };
    // A place is a percent sign and one digit from 1 to 9, so "%10" with the value "one" is %1
    // followed by a plain 0 and gives "one0".
    for (const auto& c : cases)
        EXPECT_EQ(UiText::Fill(c.pattern, c.values), c.want) << c.pattern;
}

// The translator sees every marked text with its context, values included; verbatim values pass
// untouched, even when they match a translated source.
TEST(UiText, RenderTranslatesTheTextAndItsValues) {
    const std::map<std::pair<std::string, std::string>, std::string> german = {
        {{"t7::Status", "x %1: %2, lid %3"}, "x %1: %2, Deckel %3"},
        {{"t7::Types", "Road"}, "Straße"},
    };
    std::vector<std::string> asked;
    const UiText::Translator translate = [&](const char* context, const char* source) {
        asked.push_back(std::string(context) + "|" + source);
        const auto found = german.find({context, source});
        return found == german.end() ? std::string(source) : found->second;
    };
    UiText text("t7::Status", "x %1: %2, lid %3");
    text.Arg(12).Arg(UiText("t7::Types", "Road")).Arg("Road");
    EXPECT_EQ(text.Render(translate), "x 12: Straße, Deckel Road");
    // The nested text is looked up before the text that holds it. The plain "Road" passed last
    // leaves no entry here.
    EXPECT_EQ(asked, (std::vector<std::string>{"t7::Types|Road", "t7::Status|x %1: %2, lid %3"}));
    EXPECT_EQ(text.English(), "x 12: Road, lid Road");

    // Emptied so that the check below sees lookups made by Verbatim alone.
    asked.clear();
    EXPECT_EQ(UiText::Verbatim("Road").Render(translate), "Road");
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(UiText().IsEmpty());
    EXPECT_EQ(UiText().English(), "");
}

} // namespace
} // namespace t7
