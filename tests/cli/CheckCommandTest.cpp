// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/style/StyleBuilder.h"
#include "fixtures/ProblemFixtures.h"
#include "fixtures/StyleFileBytes.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace t7 {
namespace {

namespace fs = std::filesystem;
using F = ProblemFixtures;
using nlohmann::json;

// Model number n for car index n: the cars of a map that holds model numbers are written as
// they stand.
std::vector<uint8_t> SameModels() {
    // All 256 entries are filled, so every car index that fits a byte has a model: index 7 gives
    // model 7.
    std::vector<uint8_t> models(256);
    std::iota(models.begin(), models.end(), uint8_t(0));
    return models;
}

// One problem line taken apart: "CODE: PLACE: MESSAGE".
struct LineParts {
    std::string code, place, message;
};

// Only the first two ": " separate, so a message may hold one itself. In "lid-tile-missing: 0,2,5:
// The style has no lid tile 6: its ..." first is 16 and second is 23, which gives a place of 23 -
// 16 - 2 = 5 characters, "0,2,5", and a message from 25 to the end. A line must hold both
// separators.
LineParts Split(const std::string& line) {
    const size_t first = line.find(": ");
    const size_t second = line.find(": ", first + 2);
    return {line.substr(0, first), line.substr(first + 2, second - first - 2),
            line.substr(second + 2)};
}

// The place of a problem as the JSON document gives it, in the form of a line's.
std::string PlaceOf(const json& problem) {
    if (problem.contains("object")) {
        // A problem lies at an object or at a cube, not both. EXPECT rather than ASSERT, since
        // gtest's ASSERT macros return nothing and so cannot stand in a function with a result.
        EXPECT_FALSE(problem.contains("x"));
        return "object " + std::to_string(problem["object"].get<int>());
    }
    // x stands for all three coordinates; y and z are read without asking.
    if (problem.contains("x"))
        return std::to_string(problem["x"].get<int>()) + "," +
               std::to_string(problem["y"].get<int>()) + "," +
               std::to_string(problem["z"].get<int>());
    // Neither key: the problem concerns the map as a whole.
    return "map";
}

// A folder holding the fixture style as STYLE007.gry, where each map of style 7 is checked.
class CheckCommandTest : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test's body, so no test checks a map
    // against a style that was not written.
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(StyleFixtures::Write(tool.Path("STYLE007.gry"), &reason)) << reason;
    }

    // Writes map (cars holding model numbers) as name, in the quick format, as style 7.
    void Write(CityMap map, const std::string& name) {
        // map is a copy, so the caller's keeps its own style number. The 7 must match the number
        // in STYLE007.gry, the name the tool looks for.
        map.styleNumber = 7;
        std::string reason;
        // A failed ASSERT leaves only this helper: the test is marked failed but runs on after the
        // call.
        ASSERT_TRUE(map.WriteQuick(tool.Path(name), SameModels(), &reason)) << reason;
    }

    // gtest makes a new fixture object for each test, so files written by one test are written
    // through its own ToolRun.
    ToolRun tool;
};

// The severity of each code.
const std::map<std::string, std::string> Severity = {
    {"lid-tile-missing", "error"},    {"side-tile-missing", "error"},
    {"object-type-missing", "error"}, {"car-model-missing", "warning"},
    {"object-outside-map", "error"},  {"object-buried", "warning"},
    {"slope-unknown", "warning"},     {"block-type-unknown", "warning"},
    {"duplicate-object", "warning"},  {"too-many-blocks", "error"},
};

// The plural serves every number but one, zero included: "0 errors", "1 error", "2 errors".
std::string Counted(size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Spoils a clean map in each of the fixture's ways and runs the check twice, for text and for
// JSON. Both expectations are derived from the case's lines, so the two outputs must agree in
// content and order.
TEST_F(CheckCommandTest, PrintsEachProblemAsALineOrInJson) {
    for (const F::Case& c : F::Cases()) {
        SCOPED_TRACE(c.name);
        CityMap map = F::Clean();
        c.spoil(map);
        Write(map, "case.t7");
        size_t errors = 0;
        std::string expected;
        for (const std::string& line : c.lines) {
            expected += line + "\n";
            // The comparison adds 1 for an error and 0 otherwise. at() throws for a code missing
            // from Severity, so a new code has to be entered there before its case can pass.
            errors += Severity.at(Split(line).code) == "error";
        }
        const size_t warnings = c.lines.size() - errors;
        expected += Counted(errors, "error") + ", " + Counted(warnings, "warning") + "\n";

        // Warnings alone also give status 1; only a map without problems gives 0.
        const int status = c.lines.empty() ? 0 : 1;
        EXPECT_EQ(tool.Run({"check", "case.t7"}), status);
        EXPECT_EQ(tool.Out(), expected);
        EXPECT_EQ(tool.Err(), "");

        EXPECT_EQ(tool.Run({"check", "--json", "case.t7"}), status);
        EXPECT_EQ(tool.Err(), "");
        const json document = json::parse(tool.Out());
        ASSERT_TRUE(document.is_object());
        // Exactly errors, warnings and problems: an added key fails here.
        EXPECT_EQ(document.size(), 3u);
        EXPECT_EQ(document["errors"], errors);
        EXPECT_EQ(document["warnings"], warnings);
        const json& problems = document["problems"];
        ASSERT_TRUE(problems.is_array());
        // Fatal, because the loop below indexes problems by the positions in c.lines.
        ASSERT_EQ(problems.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const LineParts line = Split(c.lines[i]);
            const json& problem = problems[i];
            EXPECT_EQ(problem["code"], line.code);
            EXPECT_EQ(problem["severity"], Severity.at(line.code));
            EXPECT_EQ(problem["message"], line.message);
            EXPECT_EQ(PlaceOf(problem), line.place);
            // code, severity and message, and the place's keys
            const size_t placeKeys = problem.contains("x") ? 3 : problem.contains("object") ? 1 : 0;
            // Six keys for a cube, four for an object and three for the whole map, so a stray key
            // fails.
            EXPECT_EQ(problem.size(), 3 + placeKeys);
        }
    }
}

// The same map is checked with styles of different sizes, so the result shows which style was
// found: the fixture style lacks lid tile 6, while more.gry has it and yields no problem.
TEST_F(CheckCommandTest, FindsTheStyleAsConvertDoes) {
    CityMap map = F::Clean();
    map.grid.At(0, 2, 5).lid = 6; // the fixture style has lid tiles 0 to 5
    fs::create_directory(tool.Path("maps"));
    fs::create_directory(tool.Path("styles"));
    Write(map, "maps/a.t7");
    StyleBuilder more = StyleFixtures::Builder();
    // The added tiles are value-initialised, all palette index 0; the check needs them only to
    // exist.
    more.lidTiles.resize(10); // lid tiles 0 to 9
    more.sideTiles.resize(10);
    ASSERT_TRUE(more.WriteFile(tool.Path("styles/more.gry")));
    const std::string missing = "lid-tile-missing: 0,2,5: The style has no lid tile 6: its lid "
                                "tiles are numbered 0 to 5.\n1 error, 0 warnings\n";
    // out is compared whole, errStart only as the beginning of standard error, since the rest of a
    // reader's message is not fixed here.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        int status;
        std::string out;
        std::string errStart;
    } cases[] = {
        {"no style beside the map",
         {"check", "maps/a.t7"},
         "",
         1,
         "",
         "t7map: check: cannot read the style file " + StylePathFor("maps/a.t7", 7)},
        {"the style beside the map", {"check", "a.t7"}, "", 1, missing, ""},
        {"--style",
         {"check", "maps/a.t7", "--style", "styles/more.gry"},
         "",
         0,
         "0 errors, 0 warnings\n",
         ""},
        {"--style=", {"check", "--style=STYLE007.gry", "maps/a.t7"}, "", 1, missing, ""},
        {"the style from standard input",
         {"check", "maps/a.t7", "--style", "-"},
         "styles/more.gry",
         0,
         "0 errors, 0 warnings\n",
         ""},
        {"the map from standard input finds its style in the current folder",
         {"check", "-"},
         "maps/a.t7",
         1,
         missing,
         ""},
        {"a style that is not there",
         {"check", "maps/a.t7", "--style", "none.gry"},
         "",
         1,
         "",
         "t7map: check: cannot read the style file none.gry\n"},
        {"a map that is not there", {"check", "none.t7"}, "", 1, "", "t7map: check: none.t7: "},
        {"a map that is no map",
         {"check", "STYLE007.gry"},
         "",
         1,
         "",
         "t7map: check: STYLE007.gry: "},
    };
    // This copy lies beside STYLE007.gry, while the one in maps has no style in its folder. The
    // case "the style beside the map" needs it before the loop runs.
    fs::copy_file(tool.Path("maps/a.t7"), tool.Path("a.t7"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tool.Run(c.args, c.input), c.status) << tool.Err();
        EXPECT_EQ(tool.Out(), c.out);
        // An empty errStart matches anything; the branch below then asks for an empty standard
        // error.
        EXPECT_EQ(tool.Err().substr(0, c.errStart.size()), c.errStart);
        // No output means that the check could not be made: one line must say why. Status 1 alone
        // does not tell this from a map with problems.
        if (c.out.empty()) {
            EXPECT_EQ(tool.ErrLines().size(), 1u) << tool.Err();
        } else {
            EXPECT_EQ(tool.Err(), "");
        }
    }
}

// The style's own faults are noted on standard error, naming it, and the check goes on.
TEST_F(CheckCommandTest, NotesWhatTheStylesReaderSays) {
    CityMap map = F::Clean();
    Write(map, "a.t7");
    StyleFileBytes file(StyleFixtures::Bytes());
    file.PutU16(file.CarsAt() + 172, 1000); // the car section ends before its first record
    // Replaces the sound style that SetUp wrote under the same name.
    ToolRun::WriteFile(tool.Path("STYLE007.gry"), file.bytes);
    // With no cars read, the clean map's car of model 7 has lost its model. That is one warning,
    // enough for status 1.
    EXPECT_EQ(tool.Run({"check", "a.t7"}), 1);
    EXPECT_EQ(tool.Out(), "car-model-missing: object 3: The style has no car of model 7: the car "
                          "is kept, but not drawn.\n0 errors, 1 warning\n");
    // The reader's note stays off standard output, which holds only the map's problems and the
    // count.
    EXPECT_EQ(tool.ErrLines(), std::vector<std::string>{"t7map: check: STYLE007.gry: Internal "
                                                        "Error:  Space left after reading cars!"});
}

} // namespace
} // namespace t7
