// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandReport.h"

#include <utility>

namespace t7 {

// Formats a command's messages on the error stream; Usage and Fail also hand back the exit status,
// so a caller can report and return in one statement. The stream is held by reference and must
// outlive the report.
CommandReport::CommandReport(std::ostream& err, std::string command, std::string synopsis)
    : m_err(err), m_command(std::move(command)), m_synopsis(std::move(synopsis)) {}

int CommandReport::Usage(const std::string& problem) const {
    m_err << "t7map: " << m_command << ": " << problem << "\nusage: t7map " << m_synopsis
          << "\nTry 't7map " << m_command << " --help' for more information.\n";
    return UsageError;
}

int CommandReport::Fail(const std::string& message) const {
    Note(message);
    return Failure;
}

void CommandReport::Note(const std::string& message) const {
    m_err << "t7map: " << m_command << ": " << message << '\n';
}

} // namespace t7
