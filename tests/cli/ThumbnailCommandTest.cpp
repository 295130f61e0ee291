// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/PngDecoder.h"
#include "fixtures/StyleFixtures.h"
#include "fixtures/TempFolder.h"

#include "cli/ThumbnailCommand.h"
#include "core/edit/MiniMapImage.h"
#include "core/map/CityMap.h"
#include "core/style/CDibImage24.h"
#include "core/style/CZantStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

namespace t7 {
namespace {

namespace fs = std::filesystem;
using F = StyleFixtures;

// Runs the thumbnail command in-process on a small map of known colours and checks its exit
// status, its messages and the decoded PNG. SetUp writes a style and a map to a scratch folder; a
// test then calls Run, which fills the shared out and err streams, and reads the picture back
// through Written or Out. The colours wanted are packed by this function as 0xRRGGBB, the form
// they are compared in. Statuses are told apart throughout: 0 for a picture, 1 for a file that
// fails, 2 for wrong arguments.
uint32_t Rgb(F::Colour colour) {
    const auto c = F::Rgb(colour);
    return uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
}

Block Lid(uint8_t tile) {
    Block b;
    b.lid = tile;
    return b;
}

// A folder with a map "city.t7" of style 7 and the fixture style "STYLE007.gry" beside it. The
// map's lids: yellow ground, a cyan roof over columns 64..127 of rows 0..63, the top-left
// column magenta, and column 255 of the last row without any lid.
class ThumbnailCommandTest : public ::testing::Test {
protected:
    // The style must be loaded before the map is written, since WriteQuick takes its car model
    // numbers. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(F::Write(stylePath(), &reason)) << reason;
        ASSERT_TRUE(F::Load(style).empty());
        map.styleNumber = 7;
        // Seen from above, a lower layer hides a higher one: the roof in layer 2 covers the ground
        // in layer 5, and the single lid in layer 0 covers both.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                map.grid.At(x, y, 5) = Lid(F::LidYellow);
                if (x >= 64 && x < 128 && y < 64)
                    map.grid.At(x, y, 2) = Lid(F::LidCyan);
            }
        map.grid.At(0, 0, 0) = Lid(F::LidMagenta);
        // Nothing lies above this cube, so the column has no lid at all and its pixel comes out
        // black.
        map.grid.At(255, 255, 5) = Block{};
        ASSERT_TRUE(map.WriteQuick(mapPath(), style.CarModelNumbers(), &reason)) << reason;
    }

    std::string mapPath() const { return folder.File("city.t7"); }
    std::string stylePath() const { return folder.File("STYLE007.gry"); }
    std::string pngPath() const { return folder.File("out.png"); }

    // Returns the command's exit status. Both streams are emptied first, so err and out hold the
    // output of the latest run only; read them before calling Run again.
    int Run(const std::vector<std::string>& args, const std::string& input = "") {
        err.str("");
        out.str("");
        std::istringstream in(input);
        return RunThumbnailCommand(args, {in, out, err});
    }

    std::vector<uint8_t> Out() const {
        const std::string bytes = out.str();
        return {bytes.begin(), bytes.end()};
    }

    // A function that returns a value cannot use ASSERT, so a decoding failure is recorded with
    // EXPECT and a default image is returned for the caller to go on with.
    FrameImage Decode(const std::vector<uint8_t>& png) {
        std::string why;
        auto frame = PngDecoder::Decode(png, why);
        EXPECT_TRUE(frame) << why;
        return frame ? *frame : FrameImage();
    }
    FrameImage Written() { return Decode(TempFolder::Read(pngPath())); }

    TempFolder folder;
    CZantStyle style;
    CityMap map;
    std::ostringstream out;
    std::ostringstream err;
};

// At the default size every pixel is the mini-map's pixel of its column, as the editor shows it.
TEST_F(ThumbnailCommandTest, DefaultSizeIsTheMiniMapPicture) {
    ASSERT_EQ(Run({mapPath(), pngPath()}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const FrameImage written = Written();
    ASSERT_EQ(written.Width(), 256);
    ASSERT_EQ(written.Height(), 256);
    EXPECT_EQ(written.Rgb(0, 0), Rgb(F::Magenta));
    EXPECT_EQ(written.Rgb(1, 0), Rgb(F::Yellow));
    EXPECT_EQ(written.Rgb(64, 63), Rgb(F::Cyan));
    EXPECT_EQ(written.Rgb(127, 0), Rgb(F::Cyan));
    EXPECT_EQ(written.Rgb(128, 0), Rgb(F::Yellow));
    EXPECT_EQ(written.Rgb(64, 64), Rgb(F::Yellow));
    EXPECT_EQ(written.Rgb(255, 255), 0u);

    // The picture is built again from the map and style in memory, so the comparison also covers
    // the way through the map file, for every pixel and not just the samples above.
    CDibImage24 picture;
    BuildMiniMap(map, style, picture);
    EXPECT_TRUE(written == ScaleMiniMap(picture, 256));
}

// Smaller pictures average the columns each pixel covers, larger ones repeat them.
TEST_F(ThumbnailCommandTest, SizeScalesThePicture) {
    // With lids of FCFC00, 00FCFC and FC00FC, the first case has green 3 * 252 / 4 = 189, or BD,
    // and blue 252 / 4 = 63, or 3F. Averages round to nearest: in the 1-pixel picture blue is 4097
    // * 252 / 65536 = 15.75, which gives 10 hex, and green is 251.99, which gives FC.
    const struct {
        const char* size;
        int side;
        int x, y;      // a pixel of the thumbnail
        uint32_t want; // its colour
    } cases[] = {
        {"128", 128, 0, 0, 0xFCBD3F}, // one magenta and three yellow pixels
        {"128", 128, 32, 0, Rgb(F::Cyan)},
        {"128", 128, 127, 127, 0xBDBD00}, // one black and three yellow pixels
        {"512", 512, 1, 1, Rgb(F::Magenta)},
        {"512", 512, 2, 0, Rgb(F::Yellow)},
        {"512", 512, 511, 511, 0},
        {"100", 100, 25, 0, Rgb(F::Cyan)},   // 100 does not divide 256: columns 64 and 65
        {"100", 100, 24, 0, Rgb(F::Yellow)}, // columns 61..63
        {"100", 100, 50, 50, Rgb(F::Yellow)},
        // The whole picture: one magenta, 4,096 cyan and one black pixel, the rest yellow.
        {"1", 1, 0, 0, 0xECFC10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        ASSERT_EQ(Run({mapPath(), pngPath(), "--size", c.size}), 0) << err.str();
        const FrameImage written = Written();
        ASSERT_EQ(written.Width(), c.side);
        ASSERT_EQ(written.Height(), c.side);
        EXPECT_EQ(written.Rgb(c.x, c.y), c.want);
    }
}

// A map on its own, as in a download folder or a file manager's sandbox, still gets a picture.
TEST_F(ThumbnailCommandTest, UnreadableStyleGivesTheFallbackColours) {
    // A style that was merely looked for beside the map is optional: the status stays 0 and
    // standard error names the file. Compare the style given by --style below, where a missing
    // file is a failure.
    const struct {
        const char* name;
        std::vector<uint8_t> style; // what STYLE007.gry holds; empty: no such file
    } cases[] = {{"no style file", {}}, {"a broken style file", {1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the good style SetUp wrote. In the second round the file is already gone, which
        // fs::remove does not treat as an error.
        fs::remove(stylePath());
        if (!c.style.empty())
            TempFolder::Write(stylePath(), c.style);
        ASSERT_EQ(Run({mapPath(), pngPath(), "--size", "256"}), 0) << err.str();
        const std::string message = err.str();
        EXPECT_NE(message.find("STYLE007.gry"), std::string::npos) << message;
        EXPECT_NE(message.find("the picture takes the fallback colours\n"), std::string::npos)
            << message;
        const FrameImage written = Written();
        ASSERT_EQ(written.Width(), 256);
        // FallbackLidColour takes the lid's tile number, not a colour, as there is no style to
        // look the tile up in.
        EXPECT_EQ(written.Rgb(0, 0), FallbackLidColour(F::LidMagenta));
        EXPECT_EQ(written.Rgb(100, 10), FallbackLidColour(F::LidCyan));
        EXPECT_EQ(written.Rgb(200, 200), FallbackLidColour(F::LidYellow));
        EXPECT_EQ(written.Rgb(255, 255), 0u);
    }
}

TEST_F(ThumbnailCommandTest, StandardInputAndOutput) {
    // The file written here is the reference; the three runs after it must produce the same bytes
    // on standard output.
    ASSERT_EQ(Run({mapPath(), pngPath(), "--size", "64"}), 0) << err.str();
    const std::vector<uint8_t> file = TempFolder::Read(pngPath());
    ASSERT_EQ(Run({mapPath(), "-", "--size", "64"}), 0) << err.str();
    EXPECT_EQ(Out(), file);
    // A map piped in finds no style beside it; given one, the picture is the same.
    const std::vector<uint8_t> mapBytes = TempFolder::Read(mapPath());
    ASSERT_EQ(Run({"-", "-", "--size", "64", "--style", stylePath()},
                  std::string(mapBytes.begin(), mapBytes.end())),
              0)
        << err.str();
    EXPECT_EQ(Out(), file);
    const std::vector<uint8_t> styleBytes = TempFolder::Read(stylePath());
    // Standard input now carries the style while the map comes from its file. It can serve only
    // one of them, so "-" for both is a usage error.
    ASSERT_EQ(Run({mapPath(), "-", "--size", "64", "--style", "-"},
                  std::string(styleBytes.begin(), styleBytes.end())),
              0)
        << err.str();
    EXPECT_EQ(Out(), file);
}

TEST_F(ThumbnailCommandTest, FailuresExitWithOneAndWriteNothing) {
    TempFolder::Write(folder.File("bad.cmp"), {0x4B, 0x01, 0, 0, 9, 9});
    // Each case gives a fragment its message must contain, here the name of the file at fault.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {"no such map", {folder.File("none.cmp"), pngPath()}, "none.cmp"},
        {"a broken map", {folder.File("bad.cmp"), pngPath()}, "bad.cmp"},
        {"a style named but missing", {mapPath(), pngPath(), "--style", "x.gry"}, "x.gry"},
        {"PNG in a missing folder", {mapPath(), folder.File("no/out.png")}, "out.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.args), 1);
        const std::string message = err.str();
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        // Exactly one line end: the message is a single line, without usage text or a second
        // report.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_FALSE(fs::exists(pngPath()));
    }
}

TEST_F(ThumbnailCommandTest, UsageErrorsExitWithTwo) {
    // Besides wrong argument counts, the sizes cover both ends of the range, text after the digits
    // and an empty value. An empty style path is refused too, not taken as absent.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"map.cmp"},
        {"a", "b", "c"},
        {"a", "b", "--size"},
        {"a", "b", "--size", "0"},
        {"a", "b", "--size", "-5"},
        {"a", "b", "--size", "4097"},
        {"a", "b", "--size", "12x12"},
        {"a", "b", "--size", "1e3"},
        {"a", "b", "--size", ""},
        {"a", "b", "--style", ""},
        {"a", "b", "--bogus"},
        {"-", "b", "--style", "-"},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        // The arguments are judged before files are opened: "a" names no map here, yet the status
        // is 2 and not 1.
        EXPECT_EQ(Run(args), 2) << joined;
        EXPECT_NE(err.str().find("usage: t7map thumbnail"), std::string::npos) << joined;
    }
    EXPECT_EQ(Run({"--help"}), 0);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix.
    // Help that was asked for goes to standard output, unlike the usage text after an error.
    EXPECT_EQ(out.str().rfind("Usage: t7map thumbnail MAP PNG", 0), 0u) << out.str();
}

// A side of 0 gives an empty image. A picture that is not 256 by 256 still gives an image of the
// side asked for, with the bytes of a newly made one, so callers need not handle another size.
TEST(ScaleMiniMap, EmptyForAPictureOrSizeItCannotScale) {
    CDibImage24 picture(256, 256);
    EXPECT_TRUE(ScaleMiniMap(picture, 0).IsEmpty());
    EXPECT_TRUE(ScaleMiniMap(CDibImage24(), 64).Bytes() == FrameImage(64, 64).Bytes());
    EXPECT_TRUE(ScaleMiniMap(CDibImage24(10, 10), 64).Bytes() == FrameImage(64, 64).Bytes());
}

} // namespace
} // namespace t7
