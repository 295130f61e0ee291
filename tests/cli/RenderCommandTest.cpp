// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/PngDecoder.h"
#include "fixtures/StyleFixtures.h"
#include "fixtures/TestView.h"

#include "cli/RenderCommand.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <unistd.h>

namespace t7 {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder with a map "city.t7" of style 7 and the fixture style "STYLE007.gry" beside it.
class RenderCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders. An id can come round again, hence the removal below of what an earlier
        // run left.
        folder = fs::temp_directory_path() /
                 ("t7render-cli-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::string reason;
        ASSERT_TRUE(StyleFixtures::Write((folder / "STYLE007.gry").string(), &reason)) << reason;
        ASSERT_TRUE(StyleFixtures::Load(style).empty());

        map.styleNumber = 7;
        for (int y = 110; y < 140; ++y)
            for (int x = 110; x < 140; ++x) {
                // In a row of the 30 by 30 patch, every third cube goes on layer 1: x 112 and y
                // 110 add up to 222, a multiple of 3. Lids, sides and rotation vary with the
                // position, so a wrong camera or hidden layer tends to show in the picture.
                Block& b = map.grid.At(x, y, (x + y) % 3 == 0 ? 1 : 0);
                b.lid = uint8_t(1 + (x + 2 * y) % 5);
                b.left = b.bottom = uint8_t(1 + x % 4);
                b.SetLidRotation(x % 4);
            }
        MapObject car;
        // 64 units make a cube, so the car is at 8224,7712, the middle of cube 128,120.
        car.x = 64 * 128 + 32;
        car.y = 64 * 120 + 32;
        car.type = 1; // car index 1 in memory, model 7 on disk
        car.remap = 0x80;
        map.objects.push_back(car);
        MapObject object;
        object.x = 64 * 127 + 10;
        object.y = 64 * 121 + 50;
        object.type = 1;
        map.objects.push_back(object);
        ASSERT_TRUE(map.WriteQuick(mapPath(), style.CarModelNumbers(), &reason)) << reason;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string mapPath() const { return (folder / "city.t7").string(); }
    std::string pngPath() const { return (folder / "out.png").string(); }

    // Calls the command in this process with empty input and drops its standard output. err is
    // cleared first, so it holds the messages of the latest run and a test must read them before
    // calling Run again.
    int Run(const std::vector<std::string>& args) {
        err.str("");
        std::istringstream in;
        std::ostringstream out;
        return RunRenderCommand(args, {in, out, err});
    }

    // A file that cannot be decoded marks the test as failed and gives an empty image, so callers
    // can compare the result without a check for null.
    FrameImage Written() {
        std::string why;
        auto frame = PngDecoder::Decode(ReadBytes(pngPath()), why);
        EXPECT_TRUE(frame) << why;
        return frame ? *frame : FrameImage();
    }

    fs::path folder;
    CZantStyle style;
    CityMap map;
    std::ostringstream err;
};

// The same map, style and state are drawn twice, by the command from its options and by TestView
// from a ViewState, and the two frames must be equal. An option and the field of v that mirrors it
// must be changed together.
TEST_F(RenderCommandTest, DrawsTheFrameTheViewShowsForTheGivenState) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int width, height;
        ViewState view;
    };
    std::vector<Case> cases;
    cases.push_back({"start-up values", {}, 640, 480, {}});
    ViewState v;
    v.cameraX = 126.5f;
    v.cameraY = 131;
    v.cameraZ = -8;
    v.rotationX = 340;
    v.rotationY = 10;
    v.rotationZ = 25;
    v.columnsDrawn = v.rowsDrawn = 20;
    // Entries 1 and 5 mirror --hide 1,5: the position in the list is the layer, counted from 0.
    v.layerHidden = {0, 1, 0, 0, 0, 1};
    v.showObjects = false;
    v.selection = {125, 118, 0, 129, 121, 1};
    cases.push_back(
        {"every option",
         {"--size", "320x200", "--camera", "126.5,131", "--distance", "-8", "--rotate", "340,10,25",
          "--cubes", "20", "--hide", "1,5", "--no-objects", "--selection", "125,118,0,129,121,1"},
         320,
         200,
         v});
    v = {};
    // Of the camera just cameraY is set, so this case relies on 128 being the cameraX a ViewState
    // starts with.
    v.cameraY = 121;
    cases.push_back({"options with =", {"--size=300x100", "--camera=128,121"}, 300, 100, v});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {mapPath(), pngPath()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(args), 0) << err.str();
        const FrameImage written = Written();

        // Read back from disk instead of using the fixture's map. The file holds model 7 for the
        // car, and BindCars turns it back into an index into the loaded style's cars.
        CityMap read;
        ASSERT_TRUE(read.ReadMapFile(mapPath()));
        read.BindCars(style.CarModelNumbers());
        TestView view(c.width, c.height);
        const FrameImage expected = view.Draw(read, style, c.view);
        ASSERT_EQ(written.Width(), c.width);
        ASSERT_EQ(written.Height(), c.height);
        EXPECT_TRUE(written == expected);
        // Two blank frames would be equal too, so more than 1000 bytes must be other than zero.
        int lit = 0;
        for (uint8_t byte : written.Bytes())
            lit += byte != 0;
        EXPECT_GT(lit, 1000);
    }
}

TEST_F(RenderCommandTest, CompressionChangesTheFileNotThePicture) {
    ASSERT_EQ(Run({mapPath(), pngPath()}), 0) << err.str();
    const std::vector<uint8_t> byDefault = ReadBytes(pngPath());
    const FrameImage frame = Written();
    std::map<std::string, std::vector<uint8_t>> files;
    for (const char* level : {"0", "2", "9"}) {
        ASSERT_EQ(Run({mapPath(), pngPath(), "--compression", level}), 0) << err.str();
        files[level] = ReadBytes(pngPath());
        EXPECT_TRUE(Written() == frame) << "level " << level;
    }
    EXPECT_EQ(files["2"], byDefault) << "level 2 is the default";
    // Level 0 stores the pixels uncompressed, and PNG adds a filter byte per row and its chunks,
    // so the file is larger than the raw frame. Level 9 may tie with 2, hence LE rather than LT.
    EXPECT_GT(files["0"].size(), frame.Bytes().size());
    EXPECT_LE(files["9"].size(), files["2"].size());
}

TEST_F(RenderCommandTest, TakesTheStyleGivenInsteadOfTheOneBesideTheMap) {
    fs::create_directories(folder / "styles");
    // Moved and renamed, so the default lookup beside the map finds nothing and the first run must
    // fail without a picture.
    fs::rename(folder / "STYLE007.gry", folder / "styles" / "other.gry");
    EXPECT_EQ(Run({mapPath(), pngPath()}), 1);
    EXPECT_NE(err.str().find("STYLE007.gry"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(pngPath()));
    EXPECT_EQ(Run({mapPath(), pngPath(), "--style", (folder / "styles" / "other.gry").string()}), 0)
        << err.str();
    EXPECT_EQ(Written().Width(), 640);
}

TEST_F(RenderCommandTest, FailuresExitWithOneAndWriteNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {"no such map", {(folder / "none.cmp").string(), pngPath()}, "none.cmp"},
        {"no such style", {mapPath(), pngPath(), "--style", (folder / "x.gry").string()}, "x.gry"},
        {"PNG in a missing folder", {mapPath(), (folder / "no" / "out.png").string()}, "out.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 1) << c.name;
        const std::string message = err.str();
        EXPECT_NE(message.find(c.mentions), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.name;
        EXPECT_FALSE(fs::exists(pngPath())) << c.name;
    }
}

TEST_F(RenderCommandTest, UsageErrorsExitWithTwo) {
    // No test creates files a or b, yet the status is 2 and not 1, so bad arguments are reported
    // ahead of missing files. Several values lie past a limit: 1 and 257 for --cubes, 6 for
    // --hide, -1 and 10 for --compression. The standard parsers read nan and inf as numbers, so
    // they need refusing on their own.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"map.cmp"},
        {"a", "b", "c"},
        {"a", "b", "--bogus"},
        {"a", "b", "--style"},
        {"a", "b", "--size", "640"},
        {"a", "b", "--size", "0x480"},
        {"a", "b", "--size", "640x-1"},
        {"a", "b", "--size", "99999x10"},
        {"a", "b", "--camera", "1"},
        {"a", "b", "--camera", "x,2"},
        {"a", "b", "--camera", "1,2,3"},
        {"a", "b", "--distance", "nan"},
        {"a", "b", "--distance", "inf"},
        {"a", "b", "--rotate", "1,2"},
        {"a", "b", "--cubes", "1"},
        {"a", "b", "--cubes", "257"},
        {"a", "b", "--cubes", "ten"},
        {"a", "b", "--hide", "6"},
        {"a", "b", "--hide", "1,,2"},
        {"a", "b", "--hide", ""},
        {"a", "b", "--no-objects=1"},
        {"a", "b", "--selection", "1,2,3,4,5"},
        {"a", "b", "--selection", "1,2,3,4,5,6.5"},
        {"a", "b", "--compression", "-1"},
        {"a", "b", "--compression", "10"},
        {"a", "b", "--compression", "2.5"},
        {"a", "b", "--compression", "fast"},
        {"a", "b", "--compression", ""},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(Run(args), 2) << joined;
        EXPECT_NE(err.str().find("usage: t7map render"), std::string::npos) << joined;
    }
}

} // namespace
} // namespace t7
