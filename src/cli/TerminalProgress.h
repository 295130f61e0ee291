// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/ProgressSink.h"

#include <ostream>
#include <string>

namespace t7 {

// Shows a long save's steps and percentage on one line of a terminal, redrawn in place.
class TerminalProgress final : public ProgressSink {
public:
    // How the line is shown: not at all (the stream is no terminal), redrawn after a carriage
    // return and padded with spaces over a longer old line (a terminal that takes no escape
    // sequences), or redrawn and its rest erased by an escape sequence.
    enum class Line { None, Plain, Erasing };

    // The way for a stream that is a terminal or not, under terminal type term (the TERM
    // variable; null when unset): escape sequences only for a known type other than "dumb".
    static Line Choose(bool isTerminal, const char* term);

    // The bar runs over 0..upper steps, as the editor's progress window does. line is Plain
    // or Erasing.
    explicit TerminalProgress(std::ostream& out, int upper = 256, Line line = Line::Erasing);
    ~TerminalProgress() override;

    void SetMessageLine(const std::string& text) override;
    int Advance() override;
    bool PollCancel() override { return false; }

    // Percentage of the range reached at bar position p, as the progress window labels it.
    static int Percent(int position, int upper);

private:
    void Redraw();

    std::ostream& m_out;
    int m_upper;
    Line m_line;
    int m_position = 0;
    std::string m_text;
    std::string m_shown; // the line as last drawn
    bool m_drawn = false;
};

} // namespace t7
