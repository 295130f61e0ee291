// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace t7 {

// Runs the built t7map tool as a separate process in a scratch folder of its own, and keeps
// what it printed and how it ended.
class ToolRun {
public:
    ToolRun();
    ~ToolRun();
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    // Runs t7map with args from inside the scratch folder; returns the exit status, or -1
    // when the tool could not be started or did not exit normally. Standard input is the file
    // input (a path inside the scratch folder) through a pipe, or empty without one.
    int Run(const std::vector<std::string>& args, const std::string& input = "");
    // Runs t7map as Run does but on a new pseudo-terminal, with TERM set to term (unset when
    // null). Out() then holds all the terminal received, Err() nothing.
    int RunOnTerminal(const std::vector<std::string>& args, const char* term);

    const std::string& Out() const { return m_out; }
    const std::string& Err() const { return m_err; }
    // Lines of standard error, without their line ends.
    std::vector<std::string> ErrLines() const;

    // A path inside the scratch folder.
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    static std::vector<uint8_t> ReadFile(const std::string& path);
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

    // The tool: $T7MAP, or t7map beside the running test program.
    static std::filesystem::path Binary();

private:
    std::filesystem::path m_folder;
    std::string m_out;
    std::string m_err;
};

} // namespace t7
