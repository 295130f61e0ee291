// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pty.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace t7 {

namespace {

namespace fs = std::filesystem;

// Single-quoted for the shell.
std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        // The shell has no escape inside single quotes, so a quote in the word closes the quoting,
        // adds an escaped quote and opens it again: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// A file that cannot be opened reads as an empty string, so a run whose shell stopped before
// creating its output files shows no output rather than failing here.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The folder name joins the process id and the running test's name, which keeps test programs
// running side by side apart. Outside a test there is no test info and the process id stands
// alone. Use one ToolRun at a time in a test: a second gets the same name and empties the folder.
ToolRun::ToolRun() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "t7map-tool-" + std::to_string(::getpid());
    if (test)
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    // Names of parameterised tests contain slashes, which would turn the one folder into nested
    // ones.
    for (char& c : name)
        if (c == '/')
            c = '_';
    m_folder = fs::temp_directory_path() / name;
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
}

// The error code overload keeps a failed removal from throwing out of the destructor, which would
// end the test program.
ToolRun::~ToolRun() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

// An empty T7MAP counts as unset. If the link to the running program cannot be read, the bare name
// is left for the shell in Run to look up.
fs::path ToolRun::Binary() {
    if (const char* env = std::getenv("T7MAP"); env && *env)
        return env;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("t7map") : self.parent_path() / "t7map";
}

int ToolRun::Run(const std::vector<std::string>& args, const std::string& input) {
    // The output files lie beside the scratch folder, so the tool's working folder holds nothing
    // made by this class.
    const fs::path out = m_folder.parent_path() / (m_folder.filename().string() + ".out");
    const fs::path err = m_folder.parent_path() / (m_folder.filename().string() + ".err");
    std::string command = "cd " + Quote(m_folder.string()) + " && ";
    if (!input.empty())
        command += "cat " + Quote(input) + " | ";
    command += Quote(Binary().string());
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    // Without this the tool would inherit the test program's input and could wait on it.
    if (input.empty())
        command += " </dev/null";
    const int status = std::system(command.c_str());
    m_out = ReadText(out);
    m_err = ReadText(err);
    std::error_code ignored;
    fs::remove(out, ignored);
    fs::remove(err, ignored);
    if (status == -1 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int ToolRun::RunOnTerminal(const std::vector<std::string>& args, const char* term) {
    // Everything the child needs is made before the fork.
    const std::string binary = Binary().string();
    const std::string folder = m_folder.string();
    std::vector<std::string> words = {binary};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into the strings of words, which must stay unchanged until execve.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (std::string_view(*v).substr(0, 5) != "TERM=")
            variables.emplace_back(*v);
    if (term)
        variables.push_back(std::string("TERM=") + term);
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return -1;
    if (child == 0) {
        // execve returns only on failure. _exit then leaves without running the exit handlers or
        // flushing the buffers copied from the parent.
        if (::chdir(folder.c_str()) == 0)
            ::execve(binary.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    m_out.clear();
    m_err.clear();
    char buffer[4096];
    // The output is drained before waitpid: a child that fills the terminal's buffer would block,
    // and the wait would never end.
    while (true) {
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        if (got > 0)
            m_out.append(buffer, size_t(got));
        else if (got == 0 || errno != EINTR)
            break; // the child has closed the terminal: EIO on Linux
    }
    ::close(terminal);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> ToolRun::ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream in(m_err);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<uint8_t> ToolRun::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void ToolRun::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace t7
