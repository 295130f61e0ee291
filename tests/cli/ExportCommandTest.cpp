// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "fixtures/ModelFile.h"
#include "fixtures/StyleFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace t7 {
namespace {

namespace fs = std::filesystem;

// The scratch folder holds the fixture style as STYLE007.gry and "city.t7" of style 7: four
// cubes of five faces in a row, a flat block, an object and a car on the first cube.
class ExportCommandTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body. The style is written for the tool
    // and also loaded into memory, because writing the map needs its car model numbers.
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(StyleFixtures::Write(tool.Path("STYLE007.gry"), &reason)) << reason;
        ASSERT_TRUE(StyleFixtures::Load(style).empty());
        map.styleNumber = 7;
        Block b;
        b.lid = StyleFixtures::LidYellow;
        b.top = b.bottom = b.left = b.right = StyleFixtures::SideRed;
        for (int x = 10; x < 14; ++x)
            map.grid.At(x, 20, 5) = b;
        Block flat = b;
        flat.SetFlat(true);
        // The rest of the copy, lid, bottom and right included, stays as in the cubes.
        // CubeTriangles counts three faces for this block, the lid and two sides: 6 triangles.
        flat.top = flat.left = StyleFixtures::SideHalfClear;
        map.grid.At(30, 30, 5) = flat;
        MapObject object;
        // A cube is 64 units wide, so x is 672 and y 1312, the middle of cube 10,20, and z is 336,
        // a quarter of the way into layer 5.
        object.x = 64 * 10 + 32;
        object.y = 64 * 20 + 32;
        object.z = 64 * 5 + 16;
        MapObject car = object;
        car.remap = MapObject::CarBit;
        car.type = 1;
        map.objects = {object, car};
        ASSERT_TRUE(map.WriteQuick(tool.Path("city.t7"), style.CarModelNumbers(), &reason))
            << reason;
    }

    ModelFile Read(const std::string& name) {
        ModelFile model;
        std::string why;
        EXPECT_TRUE(ModelFile::Read(tool.Path(name), model, why)) << name << ": " << why;
        return model;
    }

    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(tool.Path(".")))
            names.insert(entry.path().filename().string());
        return names;
    }

    ToolRun tool;
    CZantStyle style;
    CityMap map;
};

// Four cubes of five faces, a flat block's lid and two sides, and two sprites.
constexpr size_t CubeTriangles = 4 * 10 + 2 + 4;

// The cases share one folder, so each needs an output name not used before: a file that is merely
// replaced would not show up as added. The Upper cases check that the extension's case does not
// matter and that companions keep the stem.
TEST_F(ExportCommandTest, WritesEachFormatWithItsCompanionFiles) {
    struct Case {
        const char* out;
        std::set<std::string> written;
        // CubeTriangles is 46. The two sides of the flat block, 4 triangles, count twice in an
        // OBJ, which gives 50.
        size_t triangles; // OBJ winds the flat block's sides both ways
    };
    const Case cases[] = {
        {"model.glb", {"model.glb"}, CubeTriangles},
        {"model.gltf", {"model.gltf"}, CubeTriangles},
        {"model.obj", {"model.obj", "model.mtl", "model.png"}, CubeTriangles + 4},
        {"Upper.GLB", {"Upper.GLB"}, CubeTriangles},
        {"Upper.OBJ", {"Upper.OBJ", "Upper.mtl", "Upper.png"}, CubeTriangles + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const std::set<std::string> before = Files();
        ASSERT_EQ(tool.Run({"export", "city.t7", c.out}), 0) << tool.Err();
        EXPECT_EQ(tool.Out(), "");
        EXPECT_EQ(tool.Err(), "");
        std::set<std::string> added;
        for (const std::string& name : Files())
            if (!before.count(name))
                added.insert(name);
        EXPECT_EQ(added, c.written);
        EXPECT_EQ(Read(c.out).Triangles(), c.triangles);
    }
    // The OBJ names its companions by their file names.
    const std::vector<uint8_t> obj = ToolRun::ReadFile(tool.Path("model.obj"));
    // The line breaks around the text make it match a whole line, so a path in front of the name
    // would fail.
    EXPECT_NE(std::string(obj.begin(), obj.end()).find("\nmtllib model.mtl\n"), std::string::npos);
}

// Both sprites stand in cube 10,20,5, so a box takes them in or leaves them out together with that
// cube.
TEST_F(ExportCommandTest, ObjectsAndABoxChooseWhatIsExported) {
    struct Case {
        std::vector<std::string> options;
        size_t triangles;
    };
    // A box is x, y, z of one corner, then of the other. The one from x 12 on holds cubes 12 and
    // 13 with 20 triangles and the flat block at 30,30,5 with 6, which makes 26.
    const Case cases[] = {
        {{}, CubeTriangles},
        // The object and the car, two triangles each.
        {{"--objects"}, CubeTriangles + 4},
        // The first two cubes, both ends included, with the sprites on the first.
        {{"--box", "10,20,5,11,20,5", "--objects"}, 2 * 10 + 4},
        {{"--box=12,0,0,255,255,5"}, 2 * 10 + 6},
        // A box around the cubes' layer above them holds none of them.
        {{"--box", "0,0,0,255,255,4", "--objects"}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", "city.t7", "part.glb"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(args.back());
        // A file left by the case before could pass for this one's output, or break the check that
        // a refused export leaves none.
        fs::remove(tool.Path("part.glb"));
        if (c.triangles == 0) {
            EXPECT_EQ(tool.Run(args), 1);
            EXPECT_EQ(tool.Err(), "t7map: export: cannot export part.glb: no face is drawn in "
                                  "the box\n");
            EXPECT_FALSE(fs::exists(tool.Path("part.glb")));
            continue;
        }
        ASSERT_EQ(tool.Run(args), 0) << tool.Err();
        EXPECT_EQ(Read("part.glb").Triangles(), c.triangles);
    }
}

TEST_F(ExportCommandTest, ACarWithoutARecordIsLeftOutWithAWarning) {
    // Type 0 picks the first entry of the models array below, so the car is saved as model 99.
    map.objects[1].type = 0;
    map.objects[1].remap = MapObject::CarBit;
    // Model 99 has no car record in the fixture style.
    std::string reason;
    const uint8_t models[] = {99};
    ASSERT_TRUE(map.WriteQuick(tool.Path("stray.t7"), models, &reason)) << reason;
    // Leaving the car out is a warning, so the status stays 0. Of the 4 sprite triangles the plain
    // object's 2 remain: 46 + 2 = 48.
    ASSERT_EQ(tool.Run({"export", "stray.t7", "m.glb", "--objects", "--style", "STYLE007.gry"}), 0);
    EXPECT_EQ(tool.Err(), "t7map: export: warning: 1 car(s) have no car record in the style and "
                          "were left out\n");
    EXPECT_EQ(Read("m.glb").Triangles(), CubeTriangles + 2);
}

TEST_F(ExportCommandTest, FailuresExitWithOneAndChangeNoFile) {
    // Stands for an earlier export. Its three bytes are compared after each case, since a listing
    // of names would not show it truncated or overwritten.
    ToolRun::WriteFile(tool.Path("old.glb"), {1, 2, 3});
    fs::create_directory(tool.Path("taken.png")); // an OBJ's picture cannot replace a folder
    fs::create_directory(tool.Path("nostyle"));
    // The scratch folder does have STYLE007.gry, so this copy shows that the style is looked for
    // beside the map and not in the folder the tool runs in.
    fs::copy_file(tool.Path("city.t7"), tool.Path("nostyle/city.t7"));
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {"no such map", {"export", "none.t7", "old.glb"}, "none.t7"},
        {"no style beside the map", {"export", "nostyle/city.t7", "old.glb"}, "STYLE007.gry"},
        {"no such style", {"export", "city.t7", "old.glb", "--style", "x.gry"}, "x.gry"},
        {"a missing folder", {"export", "city.t7", "no/where.gltf"}, "no/where.gltf"},
        {"the picture cannot be written", {"export", "city.t7", "taken.obj"}, "taken.png"},
        {"nothing in the box", {"export", "city.t7", "old.glb", "--box=0,0,0,1,1,1"}, "box"},
    };
    // Taken after the set-up above and kept for the whole loop, as no case may add or remove a
    // name. For taken.obj that rules out a stray OBJ or MTL.
    const std::set<std::string> before = Files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tool.Run(c.args), 1);
        const auto lines = tool.ErrLines();
        ASSERT_EQ(lines.size(), 1u) << tool.Err();
        EXPECT_EQ(lines[0].rfind("t7map: export: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
        EXPECT_EQ(Files(), before);
        EXPECT_EQ(ToolRun::ReadFile(tool.Path("old.glb")), (std::vector<uint8_t>{1, 2, 3}));
    }
}

TEST_F(ExportCommandTest, UsageErrorsExitWithTwoAndWriteNothing) {
    // Status 2 is for arguments that cannot be used, 1 for work that failed. A box needs six
    // numbers, the first corner not beyond the second: 5,0,0,4,9,5 has x 5 above 4, and
    // 0,0,3,9,9,2 has z 3 above 2.
    const std::vector<std::vector<std::string>> cases = {
        {"export"},
        {"export", "city.t7"},
        {"export", "city.t7", "a.glb", "b.glb"},
        {"export", "city.t7", "a.stl"},
        {"export", "city.t7", "a"},
        {"export", "city.t7", "-"},
        {"export", "-", "a.glb", "--style", "-"},
        {"export", "city.t7", "a.glb", "--box", "1,2,3,4,5"},
        {"export", "city.t7", "a.glb", "--box", "1,2,3,4,5,6,7"},
        {"export", "city.t7", "a.glb", "--box", "5,0,0,4,9,5"},
        {"export", "city.t7", "a.glb", "--box", "0,0,3,9,9,2"},
        {"export", "city.t7", "a.glb", "--box", "a,b,c,d,e,f"},
        {"export", "city.t7", "a.glb", "--box", "0,0,0,1,1,1", "--box", "0,0,0,1,1,1"},
        {"export", "city.t7", "a.glb", "--box"},
        {"export", "city.t7", "a.glb", "--style"},
        {"export", "city.t7", "a.glb", "--style", "a.gry", "--style", "b.gry"},
        {"export", "city.t7", "a.glb", "--objects=yes"},
        {"export", "city.t7", "a.glb", "--hide", "1"},
    };
    const std::set<std::string> before = Files();
    for (const auto& args : cases) {
        std::string words;
        for (const auto& a : args)
            words += a + " ";
        SCOPED_TRACE(words);
        EXPECT_EQ(tool.Run(args), 2);
        EXPECT_EQ(tool.Out(), "");
        const auto lines = tool.ErrLines();
        ASSERT_GE(lines.size(), 2u) << tool.Err();
        EXPECT_EQ(lines.back(), "Try 't7map export --help' for more information.");
    }
    EXPECT_EQ(Files(), before);
    // Help that was asked for goes to standard output with status 0.
    EXPECT_EQ(tool.Run({"export", "--help"}), 0);
    EXPECT_EQ(tool.Out().rfind("Usage: t7map export MAP OUT", 0), 0u) << tool.Out();
}

} // namespace
} // namespace t7
