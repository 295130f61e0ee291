// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace t7 {
namespace {

// The text after the last redraw of the line.
std::string LastLine(const std::string& shown) {
    // Each redraw starts with a carriage return, so the text after the last one is what is on
    // screen. Without one, the whole text is taken.
    const auto cr = shown.rfind('\r');
    std::string line = cr == std::string::npos ? shown : shown.substr(cr + 1);
    const auto erase = line.find("\x1b[K");
    // Drops the erase sequence and what follows: "\rA 0%\x1b[K\rB 1%\x1b[K" gives "B 1%".
    return erase == std::string::npos ? line : line.substr(0, erase);
}

// Percentages are rounded down, so 255 of 256 is 99. Past the range the value falls again: 384 is
// 128 over and gives 50, and 512 gives 0.
TEST(TerminalProgressTest, PercentFollowsTheProgressWindowLabel) {
    const struct {
        int position;
        int percent;
    } cases[] = {{0, 0},     {1, 0},     {3, 1},    {128, 50}, {255, 99},
                 {256, 100}, {257, 100}, {384, 50}, {512, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TerminalProgress::Percent(c.position, 256), c.percent) << c.position;
}

TEST(TerminalProgressTest, ShowsEachStepWithItsPercentageOnOneLine) {
    std::ostringstream shown;
    {
        // The inner block ends this object before the last check, because its destructor writes
        // the newline.
        TerminalProgress progress(shown);
        progress.SetMessageLine("Creating unique blocks...");
        EXPECT_EQ(LastLine(shown.str()), "Creating unique blocks... 0%");
        int before = -1;
        for (int i = 0; i < 128; ++i)
            before = progress.Advance();
        // Advance returns the position before the step, so the 128th call gives 127.
        EXPECT_EQ(before, 127);
        EXPECT_EQ(LastLine(shown.str()), "Creating unique blocks... 50%");
        // A new message keeps the position: 128 more steps reach 256, shown as 100% below.
        progress.SetMessageLine("Folding identical columns...");
        for (int i = 0; i < 128; ++i)
            progress.Advance();
        EXPECT_FALSE(progress.PollCancel());
        progress.SetMessageLine("Writing to disk!");
        EXPECT_EQ(LastLine(shown.str()), "Writing to disk! 100%");
        EXPECT_EQ(shown.str().find('\n'), std::string::npos);
    }
    EXPECT_EQ(shown.str().back(), '\n') << "the line is ended when the work is done";
}

TEST(TerminalProgressTest, EscapeSequencesOnlyOnATerminalThatTakesThem) {
    using Line = TerminalProgress::Line;
    // Not being a terminal outweighs the terminal's name: even xterm gets no line then.
    const struct {
        bool isTerminal;
        const char* term;
        Line line;
    } cases[] = {
        {false, "xterm", Line::None},   {false, nullptr, Line::None},
        {true, "xterm", Line::Erasing}, {true, "linux", Line::Erasing},
        {true, "dumb", Line::Plain},    {true, nullptr, Line::Plain},
        {true, "", Line::Plain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalProgress::Choose(c.isTerminal, c.term), c.line)
            << c.isTerminal << " " << (c.term ? c.term : "unset");
}

TEST(TerminalProgressTest, APlainLineOverwritesALongerOneWithSpaces) {
    std::ostringstream shown;
    {
        TerminalProgress progress(shown, 256, TerminalProgress::Line::Plain);
        progress.SetMessageLine("Folding identical columns...");
        progress.SetMessageLine("Writing to disk!");
    }
    const std::string text = shown.str();
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    // What a terminal shows: the last line drawn over the one before.
    const std::string last = text.substr(text.rfind('\r') + 1);
    // The earlier line with " 0%" has 31 characters and this one 19, so 12 spaces are needed to
    // cover the rest.
    EXPECT_EQ(last, "Writing to disk! 0%" + std::string(12, ' ') + "\n");
}

} // namespace
} // namespace t7
