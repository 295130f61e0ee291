// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/RotationText.h"

#include "core/edit/ObjectList.h"

#include <gtest/gtest.h>

#include <string>

namespace t7 {
namespace {

// Checks the two directions between degrees and text: Format turns a number into at most two
// decimals, and Parse turns typed text back into degrees or a Problem. The unit inputs come from
// ObjectList, where 1024 units make 360 degrees, so one unit is 0.3515625 and shows as 0.35.
TEST(RotationTextFormat, ShowsTwoDecimalsWithoutTrailingZeros) {
    const struct {
        double degrees;
        const char* text;
    } cases[] = {
        {ObjectList::UnitsToDegrees(767), "269.65"}, // 269.6484375
        {ObjectList::UnitsToDegrees(1021), "358.95"},
        {ObjectList::UnitsToDegrees(1), "0.35"},
        {ObjectList::UnitsToDegrees(256), "90"},
        {ObjectList::UnitsToDegrees(1024), "360"},
        {0.0, "0"},
        {359.995, "360"},
        {12.5, "12.5"},
        {-0.001, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotationText::Format(c.degrees), c.text) << c.degrees;
}

// WidestText has to be at least as long as the text of any unit value, 1024 included. A new format
// that gives longer text must lengthen it too.
TEST(RotationTextFormat, EveryUnitOfATurnFitsTheWidestText) {
    for (int units = 0; units <= 1024; ++units)
        EXPECT_LE(RotationText::Format(ObjectList::UnitsToDegrees(uint16_t(units))).size(),
                  std::string(RotationText::WidestText).size())
            << units;
}

// Blanks around a number are accepted, blanks inside it are not. A readable number outside 0 to
// 360 gives OutOfRange, while 1e999, too large for a double, counts as NotANumber.
TEST(RotationTextParse, ReadsNumbersAndRefusesTheRest) {
    using P = RotationText::Problem;
    const struct {
        const char* text;
        P problem;
        double degrees;
    } cases[] = {
        {"359", P::None, 359.0},   {" 12.5 ", P::None, 12.5},  {"+7", P::None, 7.0},
        {"0", P::None, 0.0},       {"360", P::None, 360.0},    {"360.01", P::OutOfRange, 0},
        {"-1", P::OutOfRange, 0},  {"", P::NotANumber, 0},     {"   ", P::NotANumber, 0},
        {"abc", P::NotANumber, 0}, {"12,5", P::NotANumber, 0}, {"1 2", P::NotANumber, 0},
        {"nan", P::NotANumber, 0}, {"inf", P::NotANumber, 0},  {"1e999", P::NotANumber, 0},
    };
    for (const auto& c : cases) {
        const RotationText::Reading r = RotationText::Parse(c.text);
        EXPECT_EQ(r.problem, c.problem) << '"' << c.text << '"';
        // Degrees are compared only after a successful reading; the 0 in the refused rows is
        // filler.
        if (c.problem == P::None) {
            EXPECT_EQ(r.degrees, c.degrees) << c.text;
        }
    }
}

} // namespace
} // namespace t7
