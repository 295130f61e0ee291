// SPDX-License-Identifier: GPL-3.0-or-later
// The README's set-up of t7map diff as git's diff driver, run in a scratch repository.
#include "ToolRun.h"

#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "fixtures/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace t7 {
namespace {

struct Result {
    int status;
    std::string output; // standard output and error
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs command with sh in folder, t7map first on the PATH and git kept from the user's and the
// system's settings.
Result Shell(const std::string& folder, const std::string& command) {
    const std::string line =
        "cd " + Quoted(folder) + " && PATH=" + Quoted(ToolRun::Binary().parent_path().string()) +
        ":\"$PATH\" HOME=" + Quoted(folder) + " GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat sh -c " +
        Quoted(command) + " 2>&1";
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe)
        return {-1, "cannot start sh"};
    std::string output;
    std::array<char, 4096> buffer;
    while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The README's lines that set the driver up: those of .gitattributes, and the git config
// command.
void ReadmeSetUp(std::string& attributes, std::string& config) {
    std::ifstream readme(std::string(T7_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme) << "README.md";
    for (std::string line; std::getline(readme, line);) {
        if (line.find(" diff=t7map") != std::string::npos)
            attributes += line + "\n";
        if (line.rfind("git config diff.t7map.command ", 0) == 0)
            config = line;
    }
    ASSERT_FALSE(attributes.empty());
    ASSERT_FALSE(config.empty());
}

TEST(GitDiffDriver, TheReadmesSetUpShowsMapChangesInGit) {
    TempFolder repo;
    const std::string dir = repo.File("");
    if (Shell(dir, "git --version").status != 0)
        GTEST_SKIP() << "git is not installed";
    std::string attributes, config;
    ReadmeSetUp(attributes, config);
    ASSERT_EQ(
        Shell(dir, "git init -q && git config user.name T && git config user.email t@t").status, 0);
    std::ofstream(repo.File(".gitattributes")) << attributes;
    const Result set = Shell(dir, config);
    ASSERT_EQ(set.status, 0) << set.output;

    CityMap map;
    map.grid.At(1, 2, 3).lid = 4;
    std::string reason;
    ASSERT_TRUE(map.WriteQuick(repo.File("city.t7"), std::span<const uint8_t>(), &reason));
    Result r = Shell(dir, "git add .gitattributes city.t7 && git diff --cached -- city.t7");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "map added\n");
    ASSERT_EQ(Shell(dir, "git commit -qm first").status, 0);

    // A changed cube, as a compressed file under the same name: the content counts.
    map.grid.At(1, 2, 3).lid = 5;
    NullProgress progress;
    ASSERT_EQ(map.WriteCompressed(repo.File("city.t7"), std::span<const uint8_t>(), progress),
              CityMap::SaveOutcome::Saved);
    const std::string change = "cube 1,2,3: 0000000000000004 -> 0000000000000005\n"
                               "1 cube, 0 objects differ\n";
    r = Shell(dir, "git diff");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, change);
    ASSERT_EQ(Shell(dir, "git commit -qam second").status, 0);
    r = Shell(dir, "git show --ext-diff --format= HEAD");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, change);
    r = Shell(dir, "git diff HEAD~1 HEAD -- city.t7");
    EXPECT_EQ(r.output, change);

    // A map that cannot be read is an error git reports.
    std::ofstream(repo.File("city.t7")) << "not a map";
    r = Shell(dir, "git diff");
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("t7map: diff: cannot read map"), std::string::npos) << r.output;

    r = Shell(dir, "git rm -qf city.t7 && git diff --cached");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "map removed\n");
}

} // namespace
} // namespace t7
