// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace t7 {

// What a long operation reports to, and asks of, the progress window that runs beside it.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // The message lines are English texts marked for translation under this context; a window
    // shows them translated.
    static constexpr const char* TranslationContext = "t7::ProgressSink";

    // Shows what is being done now.
    virtual void SetMessageLine(const std::string& text) = 0;
    // Steps the bar once; returns the position before the step.
    virtual int Advance() = 0;
    // True once for each press of Cancel since the last poll.
    virtual bool PollCancel() = 0;
};

// A sink that shows nothing and never cancels.
class NullProgress final : public ProgressSink {
public:
    void SetMessageLine(const std::string&) override {}
    int Advance() override { return m_position++; }
    bool PollCancel() override { return false; }

private:
    int m_position = 0;
};

} // namespace t7
