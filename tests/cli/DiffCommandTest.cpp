// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <numeric>

namespace t7 {
namespace {

using nlohmann::json;

// Car model numbers written as they are held: car index n is model n.
const std::array<uint8_t, 256> SameModels = [] {
    // Filled in a lambda called on the spot, so that the finished table can be const.
    std::array<uint8_t, 256> models{};
    std::iota(models.begin(), models.end(), uint8_t(0));
    return models;
}();

// Pairs of maps with known differences, written to files and compared by t7map diff.
class DiffCommandTest : public ::testing::Test {
protected:
    // The expected texts below spell out these values, so a change here must be carried into them.
    void SetUp() override {
        base.styleNumber = 3;
        Block b;
        b.lid = 4;
        b.left = 2;
        // Cubes (0,7,2) to (19,7,2) read 0000000200000004 in the output: left is the fourth byte
        // and lid the eighth. Cubes outside this row are all zero.
        for (int x = 0; x < 20; ++x)
            base.grid.At(x, 7, 2) = b;
        MapObject object;
        object.x = 96;
        object.y = 200;
        object.z = 80;
        object.type = 2;
        MapObject car = object;
        // With the car bit set, remap reads 129 in the output and type is reported as the model.
        car.remap = MapObject::CarBit | 1;
        car.type = 3; // model 3
        // Objects 0 and 2 are equal with a car between them, so removing the first puts a car
        // where an object was and the reverse.
        base.objects = {object, car, object};
        base.passThroughData = {1, 2, 3};
        // Two records, so that a test can change the one at index 1.
        base.passThroughRecords.resize(2);
    }

    // Writes map to name, compressed unless the name ends in .t7.
    void Write(const CityMap& map, const std::string& name) {
        std::string reason;
        const std::string path = tool.Path(name);
        if (name.ends_with(".t7")) {
            ASSERT_TRUE(map.WriteQuick(path, SameModels, &reason)) << reason;
        } else {
            NullProgress progress;
            // The compressed writer reports an outcome rather than a bool, so it is compared with
            // Saved.
            ASSERT_EQ(map.WriteCompressed(path, SameModels, progress, &reason),
                      CityMap::SaveOutcome::Saved)
                << reason;
        }
    }

    // t7map diff of base (as a.t7) against changed (as b.cmp): the text and the JSON.
    int Diff(const CityMap& changed, std::string& text, json& parsed) {
        // base goes out in the quick format and changed in the compressed one, so each comparison
        // made through Diff also crosses the formats.
        Write(base, "a.t7");
        Write(changed, "b.cmp");
        const int status = tool.Run({"diff", "a.t7", "b.cmp"});
        // Taken before the second run, after which Out holds the JSON.
        text = tool.Out();
        EXPECT_EQ(tool.Err(), "");
        // --json must not alter the exit status, so the one returned stands for both runs.
        EXPECT_EQ(tool.Run({"diff", "--json", "a.t7", "b.cmp"}), status);
        EXPECT_EQ(tool.Err(), "");
        // parse throws on malformed JSON, which gtest reports as a failure of the test.
        parsed = json::parse(tool.Out());
        return status;
    }

    ToolRun tool;
    // The old side of each comparison. Tests alter copies of it, and SetUp builds it anew for each
    // test.
    CityMap base;
};

TEST_F(DiffCommandTest, TheSameMapInEitherFormatHasNoDifferences) {
    std::string text;
    json parsed;
    EXPECT_EQ(Diff(base, text, parsed), 0);
    EXPECT_EQ(text, "no differences\n");
    // All four keys are present even without differences, with null for an unchanged style.
    // Comparing parsed values leaves spacing and key order out of it.
    EXPECT_EQ(parsed, json::parse(R"({"cubes": [], "objects": [], "passThrough": false,
                                      "style": null})"));
}

// The cubes are changed in another order than they are reported, so the sorting by z, then y, then
// x has to come from the tool.
TEST_F(DiffCommandTest, ChangedCubesInLayerRowColumnOrderWithTheirBytes) {
    CityMap changed = base;
    Block b;
    // Each byte has a value of its own, so two fields written in the wrong order would show:
    // 0x1234 becomes 3412, then 56 for ext and 01 to 05 from left to lid.
    b.type = 0x1234;
    b.ext = 0x56;
    b.left = 0x01;
    b.right = 0x02;
    b.top = 0x03;
    b.bottom = 0x04;
    b.lid = 0x05;
    changed.grid.At(3, 4, 5) = b;       // lowest layer: last
    changed.grid.At(255, 255, 1) = b;   // layer 1
    changed.grid.At(9, 7, 2) = Block{}; // layer 2, row 7: after layer 1
    // Only the lid goes from 4 to 5, yet all eight bytes are given on both sides.
    changed.grid.At(2, 7, 2).lid = 5;   // same row, an earlier column: first of layer 2
    std::string text;
    json parsed;
    EXPECT_EQ(Diff(changed, text, parsed), 1);
    EXPECT_EQ(text, "cube 255,255,1: 0000000000000000 -> 3412560102030405\n"
                    "cube 2,7,2: 0000000200000004 -> 0000000200000005\n"
                    "cube 9,7,2: 0000000200000004 -> 0000000000000000\n"
                    "cube 3,4,5: 0000000000000000 -> 3412560102030405\n"
                    "4 cubes, 0 objects differ\n");
    // The bytes run in file order: type (little-endian), extension, left, right, top, bottom,
    // lid.
    ASSERT_EQ(parsed["cubes"].size(), 4u);
    EXPECT_EQ(parsed["cubes"][0], json::parse(R"({"x": 255, "y": 255, "z": 1,
                                                  "old": "0000000000000000",
                                                  "new": "3412560102030405"})"));
    // The JSON keeps the order of the text: the cube of layer 5 comes last.
    EXPECT_EQ(parsed["cubes"][3]["z"], 5);
    EXPECT_EQ(parsed["objects"], json::array());
    EXPECT_EQ(parsed["passThrough"], false);
}

// Objects are matched by their place in the list, not by likeness, so one removal can show up as
// several changes.
TEST_F(DiffCommandTest, ObjectsAreComparedIndexByIndex) {
    struct Case {
        const char* name;
        std::function<void(CityMap&)> change;
        std::string text;
        const char* json;
    };
    // The field is called model where each side present is a car, and type otherwise. Erasing the
    // first of object, car, object leaves car, object: index 0 goes from type 2 to 3, index 1 from
    // 3 to 2, and index 2 is gone, three differences for one removal. An added or removed object
    // lists all its fields, with null for the absent side.
    const Case cases[] = {
        {"moved",
         [](CityMap& m) {
             m.objects[0].x = 160;
             // rotation was 0, as SetUp leaves it unset. Fields that stay equal are not listed.
             m.objects[0].rotation = 256;
         },
         "object 0: changed x 96 -> 160, rotation 0 -> 256\n0 cubes, 1 object differ\n",
         R"([{"index": 0, "change": "changed", "fields": {"x": [96, 160],
                                                          "rotation": [0, 256]}}])"},
        {"a car's model", [](CityMap& m) { m.objects[1].type = 7; },
         "object 1: changed model 3 -> 7\n0 cubes, 1 object differ\n",
         R"([{"index": 1, "change": "changed", "fields": {"model": [3, 7]}}])"},
        {"a car made an object", [](CityMap& m) { m.objects[1].remap = 1; },
         "object 1: changed remap 129 -> 1\n0 cubes, 1 object differ\n",
         R"([{"index": 1, "change": "changed", "fields": {"remap": [129, 1]}}])"},
        {"one added", [](CityMap& m) { m.objects.push_back(m.objects[1]); },
         "object 3: added\n0 cubes, 1 object differ\n",
         R"([{"index": 3, "change": "added", "fields": {"x": [null, 96], "y": [null, 200],
              "z": [null, 80], "model": [null, 3], "remap": [null, 129],
              "rotation": [null, 0], "pitch": [null, 0], "roll": [null, 0]}}])"},
        {"the first removed: the rest move up a place",
         [](CityMap& m) { m.objects.erase(m.objects.begin()); },
         "object 0: changed type 2 -> 3, remap 0 -> 129\n"
         "object 1: changed type 3 -> 2, remap 129 -> 0\nobject 2: removed\n"
         "0 cubes, 3 objects differ\n",
         R"([{"index": 0, "change": "changed", "fields": {"type": [2, 3], "remap": [0, 129]}},
             {"index": 1, "change": "changed", "fields": {"type": [3, 2], "remap": [129, 0]}},
             {"index": 2, "change": "removed", "fields": {"x": [96, null], "y": [200, null],
              "z": [80, null], "type": [2, null], "remap": [0, null], "rotation": [0, null],
              "pitch": [0, null], "roll": [0, null]}}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that changes do not add up.
        CityMap changed = base;
        c.change(changed);
        std::string text;
        json parsed;
        EXPECT_EQ(Diff(changed, text, parsed), 1);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(parsed["objects"], json::parse(c.json));
    }
}

// The three pass-through members share one flag: the output says that they differ, not which of
// them or where.
TEST_F(DiffCommandTest, PassThroughSectionsAndTheStyleNumber) {
    struct Case {
        const char* name;
        std::function<void(CityMap&)> change;
        std::string text;
    };
    const Case cases[] = {
        {"data", [](CityMap& m) { m.passThroughData.push_back(4); },
         "pass-through: changed\n0 cubes, 0 objects differ, pass-through differs\n"},
        {"block", [](CityMap& m) { m.passThroughBlock[107] = 1; },
         "pass-through: changed\n0 cubes, 0 objects differ, pass-through differs\n"},
        {"records", [](CityMap& m) { m.passThroughRecords[1][34] = 9; },
         "pass-through: changed\n0 cubes, 0 objects differ, pass-through differs\n"},
        {"style", [](CityMap& m) { m.styleNumber = 12; },
         "style: 3 -> 12\n0 cubes, 0 objects differ, style differs\n"},
        {"everything",
         [](CityMap& m) {
             m.styleNumber = 12;
             m.passThroughData.clear();
             // Dropping the last object moves no other, so this counts as a single difference.
             m.objects.pop_back();
             // This cube lies outside the row set in SetUp, so its old bytes are all zero and only
             // the last, the lid, becomes 01.
             m.grid.At(0, 0, 0).lid = 1;
         },
         "cube 0,0,0: 0000000000000000 -> 0000000000000001\nobject 2: removed\n"
         "pass-through: changed\nstyle: 3 -> 12\n"
         "1 cube, 1 object differ, pass-through differs, style differs\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityMap changed = base;
        c.change(changed);
        std::string text;
        json parsed;
        EXPECT_EQ(Diff(changed, text, parsed), 1);
        EXPECT_EQ(text, c.text);
        // The text has just been compared with c.text, so it can serve as the expectation for the
        // JSON flag.
        EXPECT_EQ(parsed["passThrough"], text.find("pass-through: changed") != std::string::npos);
        // The pair is old, then new. It can be a literal because each case that changes the style
        // sets it to 12.
        EXPECT_EQ(parsed["style"],
                  changed.styleNumber != base.styleNumber ? json::parse("[3, 12]") : json(nullptr));
    }
}

TEST_F(DiffCommandTest, AMissingSideIsAMapAddedOrRemoved) {
    Write(base, "a.t7");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;
    };
    // /dev/null stands for a map that does not exist, so the answer is about the whole map and
    // lists no cubes or objects; two absent maps are equal. --json is accepted before or after the
    // names, and "-" reads a map from standard input.
    const Case cases[] = {
        {{"diff", "/dev/null", "a.t7"}, 1, "map added\n"},
        {{"diff", "a.t7", "/dev/null"}, 1, "map removed\n"},
        {{"diff", "/dev/null", "/dev/null"}, 0, "no differences\n"},
        {{"diff", "--json", "/dev/null", "a.t7"}, 1, "{\"map\":\"added\"}\n"},
        {{"diff", "a.t7", "/dev/null", "--json"}, 1, "{\"map\":\"removed\"}\n"},
        {{"diff", "-", "a.t7"}, 0, "no differences\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        // Only the case with "-" is given a map as standard input.
        EXPECT_EQ(tool.Run(c.args, c.args[1] == "-" ? "a.t7" : ""), c.status);
        EXPECT_EQ(tool.Out(), c.out);
        EXPECT_EQ(tool.Err(), "");
    }
}

// Status 2 keeps trouble apart from 1, which means that the maps differ. It covers unreadable
// files as well as wrong arguments: too few or too many names, an unknown option, and standard
// input asked for twice.
TEST_F(DiffCommandTest, TroubleExitsWithTwo) {
    Write(base, "a.t7");
    std::vector<uint8_t> cut = ToolRun::ReadFile(tool.Path("a.t7"));
    // Half of a valid file: it can be opened, but not read as a map.
    cut.resize(cut.size() / 2);
    ToolRun::WriteFile(tool.Path("cut.t7"), cut);
    const std::vector<std::vector<std::string>> cases = {
        {"diff", "a.t7", "missing.cmp"},  {"diff", "cut.t7", "a.t7"},          {"diff", "a.t7"},
        {"diff", "a.t7", "a.t7", "a.t7"}, {"diff", "a.t7", "a.t7", "--brief"}, {"diff", "-", "-"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        EXPECT_EQ(tool.Run(args), 2);
        EXPECT_EQ(tool.Out(), "");
        const auto lines = tool.ErrLines();
        // Fatal, because lines[0] is read next.
        ASSERT_FALSE(lines.empty());
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. Further lines may follow and are not looked at.
        EXPECT_EQ(lines[0].rfind("t7map: diff: ", 0), 0u) << lines[0];
    }
}

} // namespace
} // namespace t7
