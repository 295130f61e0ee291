// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalProgress.h"

#include <string_view>

namespace t7 {

TerminalProgress::Line TerminalProgress::Choose(bool isTerminal, const char* term) {
    if (!isTerminal)
        return Line::None;
    if (!term || !*term || std::string_view(term) == "dumb")
        return Line::Plain;
    return Line::Erasing;
}

TerminalProgress::TerminalProgress(std::ostream& out, int upper, Line line)
    : m_out(out), m_upper(upper), m_line(line) {}

TerminalProgress::~TerminalProgress() {
    if (m_drawn)
        m_out << '\n' << std::flush;
}

int TerminalProgress::Percent(int position, int upper) {
    if (upper <= 0)
        return 0;
    const int percent = position * 100 / upper;
    // The bar starts over after passing its end; exactly the end shows as 100.
    return percent == 100 ? 100 : percent % 100;
}

void TerminalProgress::SetMessageLine(const std::string& text) {
    m_text = text;
    Redraw();
}

int TerminalProgress::Advance() {
    const int before = m_position++;
    Redraw();
    return before;
}

void TerminalProgress::Redraw() {
    const std::string line = m_text + ' ' + std::to_string(Percent(m_position, m_upper)) + '%';
    if (m_drawn && line == m_shown)
        return;
    // A carriage return and the erased or overwritten rest keep the report on one line.
    m_out << '\r' << line;
    if (m_line == Line::Erasing)
        m_out << "\x1b[K";
    else if (m_shown.size() > line.size())
        m_out << std::string(m_shown.size() - line.size(), ' ');
    m_out << std::flush;
    m_shown = line;
    m_drawn = true;
}

} // namespace t7
