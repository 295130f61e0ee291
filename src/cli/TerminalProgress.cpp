#include "cli/TerminalProgress.h"

namespace t7 {

TerminalProgress::TerminalProgress(std::ostream& out, int upper) : m_out(out), m_upper(upper) {}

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
    // Carriage return and erase-to-end-of-line keep the report on one line.
    m_out << '\r' << line << "\x1b[K" << std::flush;
    m_shown = line;
    m_drawn = true;
}

} // namespace t7
