#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace t7 {

namespace {

namespace fs = std::filesystem;

// Single-quoted for the shell.
std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ToolRun::ToolRun() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "t7map-tool-" + std::to_string(::getpid());
    if (test)
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    m_folder = fs::temp_directory_path() / name;
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
}

ToolRun::~ToolRun() {
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

fs::path ToolRun::Binary() {
    if (const char* env = std::getenv("T7MAP"); env && *env)
        return env;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("t7map") : self.parent_path() / "t7map";
}

int ToolRun::Run(const std::vector<std::string>& args) {
    const fs::path out = m_folder.parent_path() / (m_folder.filename().string() + ".out");
    const fs::path err = m_folder.parent_path() / (m_folder.filename().string() + ".err");
    std::string command = "cd " + Quote(m_folder.string()) + " && " + Quote(Binary().string());
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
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
