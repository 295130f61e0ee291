// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

namespace t7 {

// Writes a t7map command's messages in the one form every command shares,
// "t7map: COMMAND: MESSAGE", with the command's synopsis and a pointer to its help after a
// usage error only.
class CommandReport {
public:
    static constexpr int Success = 0, Failure = 1, UsageError = 2;

    // synopsis: the command's words after "t7map", as its help's first line shows them.
    CommandReport(std::ostream& err, std::string command, std::string synopsis);

    // Reports a usage error; returns UsageError.
    int Usage(const std::string& problem) const;
    // Reports a failure in one line; returns Failure.
    int Fail(const std::string& message) const;
    // A line about something that did not stop the command.
    void Note(const std::string& message) const;

    const std::string& Command() const { return m_command; }

private:
    std::ostream& m_err;
    std::string m_command;
    std::string m_synopsis;
};

} // namespace t7
