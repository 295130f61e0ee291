#pragma once

#include "core/map/ProgressSink.h"

#include <ostream>
#include <string>

namespace t7 {

// Shows a long save's steps and percentage on one line of a terminal, redrawn in place.
class TerminalProgress final : public ProgressSink {
public:
    // The bar runs over 0..upper steps, as the editor's progress window does.
    explicit TerminalProgress(std::ostream& out, int upper = 256);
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
    int m_position = 0;
    std::string m_text;
    std::string m_shown; // the line as last drawn
    bool m_drawn = false;
};

} // namespace t7
