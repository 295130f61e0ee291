// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ThumbnailCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "cli/MapInput.h"
#include "cli/PngOutput.h"
#include "core/edit/MiniMapImage.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/style/CDibImage24.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "render/FrameImage.h"
#include "render/PngWriter.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace t7 {

namespace {

// Makes a square thumbnail of a whole map without OpenGL. RunThumbnailCommand checks the words,
// reads the map, tries to load its style and builds a 256 x 256 picture, with the style's lid
// colours or with fallback ones. ScaleMiniMap then resizes that picture to the requested side and
// turns it into RGB, and WritePngOutput encodes and delivers it. A style that the map merely names
// may fail to load, but one given by --style may not.
constexpr const char* Synopsis = "thumbnail MAP PNG [--size N] [--style STYLE]";

constexpr const char* Help =
    "Usage: t7map thumbnail MAP PNG [--size N] [--style STYLE]\n"
    "Writes the picture of the whole map seen from above that the editor's Mini Map\n"
    "shows, N x N pixels, as an 8-bit RGB PNG: each column takes the lid colour of its\n"
    "uppermost lid. Needs no display and no OpenGL, so file managers can run it to show\n"
    "maps as thumbnails. When the style the map names cannot be read, every lid tile\n"
    "takes a flat colour of its own instead, and the command still succeeds.\n"
    "\n"
    "  --size N       the picture's width and height in pixels, 1..4096 (256, one pixel\n"
    "                 per column)\n"
    "  --style STYLE  the style file; without it, the one the map names in the folder\n"
    "                 of MAP\n"
    "\n"
    "MAP or STYLE (not both) may be - for standard input; PNG may be - for standard\n"
    "output.\n";

constexpr int DefaultSize = 256;
constexpr int MaxSize = 4096;
// Width and height of the unscaled picture, one pixel per map column. ScaleMiniMap relies on it
// for its row and column arithmetic.
constexpr int Side = 256;

} // namespace

// Averages the block of picture pixels that each output pixel covers: at size 128 a block is 2 x
// 2, and at 512 each picture pixel is repeated over 2 x 2 output pixels.
FrameImage ScaleMiniMap(const CDibImage24& picture, int size) {
    FrameImage frame(size, size);
    const uint8_t* bits = picture.Bits();
    // The loops below index bits by fixed sizes, so a picture of another shape or depth is never
    // read; the frame is then returned as it was constructed.
    if (frame.IsEmpty() || bits == nullptr || picture.Width() != Side || picture.Height() != Side ||
        picture.BitsPerPixel() != 24)
        return frame;
    const size_t stride = size_t(picture.Stride());
    // Output pixel i covers picture pixels [i * Side / size, (i + 1) * Side / size), at least
    // one: the ranges share the picture out when smaller and repeat its pixels when larger.
    auto first = [size](int i) { return int(int64_t(i) * Side / size); };
    // At size 3 the ranges are 0..84, 85..169 and 170..255, with no gap or overlap. At size 512,
    // pixel 0 would run from 0 to 0, and the maximum widens it to one picture pixel, so the count
    // divided by below is never 0.
    auto last = [size, &first](int i) {
        return std::max(first(i) + 1, int(int64_t(i + 1) * Side / size));
    };
    uint8_t* out = frame.Bytes().data();
    for (int oy = 0; oy < size; ++oy) {
        const int y0 = first(oy), y1 = last(oy);
        for (int ox = 0; ox < size; ++ox, out += 3) {
            const int x0 = first(ox), x1 = last(ox);
            // 32 bits are enough even at size 1, where one output pixel sums 65,536 values of at
            // most 255, or 16,711,680.
            uint32_t blue = 0, green = 0, red = 0;
            for (int y = y0; y < y1; ++y) {
                // The picture's rows are stored bottom-up.
                const uint8_t* p = bits + size_t(Side - 1 - y) * stride + 3 * size_t(x0);
                for (int x = x0; x < x1; ++x, p += 3) {
                    blue += p[0];
                    green += p[1];
                    red += p[2];
                }
            }
            const uint32_t count = uint32_t((y1 - y0) * (x1 - x0));
            // The picture stores blue, green, red and the frame takes red, green, blue, so the
            // order turns round here. Adding half of count rounds to the nearest value: a sum of
            // 10 over 4 pixels gives (10 + 2) / 4 = 3, where plain division gives 2.
            out[0] = uint8_t((red + count / 2) / count);
            out[1] = uint8_t((green + count / 2) / count);
            out[2] = uint8_t((blue + count / 2) / count);
        }
    }
    return frame;
}

int RunThumbnailCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "thumbnail", Synopsis);
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, {{"--size", true}, {"--style", true}}, problem))
        return report.Usage(problem);
    if (words.HelpAsked()) {
        io.out << Help;
        return CommandReport::Success;
    }
    int size = DefaultSize;
    std::optional<std::string> stylePath;
    for (const CommandArguments::Option& option : words.Options()) {
        if (option.name == "--size") {
            const auto value = CommandArguments::ParseNumber<int>(option.value);
            // The upper limit also bounds the frame ScaleMiniMap allocates, at most 4096 x 4096
            // pixels.
            if (!value || *value < 1 || *value > MaxSize)
                return report.Usage("bad value for --size: \"" + option.value + "\" (1.." +
                                    std::to_string(MaxSize) + ")");
            size = *value;
        } else {
            // Only two options are registered with Parse, so this branch is --style. If an option
            // occurs twice, the later value wins.
            if (option.value.empty())
                return report.Usage("--style needs a style file");
            stylePath = option.value;
        }
    }
    if (words.Operands().size() != 2)
        return report.Usage(words.Operands().size() < 2 ? "MAP and PNG are required"
                                                        : "too many arguments");
    const std::string& mapPath = words.Operands()[0];
    const std::string& pngPath = words.Operands()[1];
    if (MapInput::IsStream(mapPath) && stylePath && MapInput::IsStream(*stylePath))
        return report.Usage("MAP and STYLE cannot both be standard input");

    CityMap map;
    if (!CommandMapFiles::ReadSourceMap(mapPath, io, report, map))
        return CommandReport::Failure;

    // A style named with --style must be there; the one the map names may be missing, as it
    // is for a map on its own in a download folder or a file manager's sandbox.
    CZantStyle style;
    CollectingMessages messages;
    // Without --style the path is derived from the map's own path and style number, which is why
    // the map must be read first.
    const std::string path = stylePath ? *stylePath : StylePathFor(mapPath, map.styleNumber);
    const std::string name = MapInput::DisplayName(path);
    const bool loaded = MapInput::LoadStyle(path, io.in, style, messages);
    if (!loaded && stylePath)
        return report.Fail("cannot open style file " + name);
    // The loader's messages become warnings whether or not the style loaded, and they do not
    // change the exit status.
    for (const std::string& message : messages.messages)
        report.Note("warning: style " + name + ": " + message);
    CDibImage24 picture;
    // The usable colours are the smaller of the tile count and the colours held, and more than one
    // is needed. With 5 lid tiles but 1 colour the result is 1, so the fallback is taken. A
    // negative count is raised to 0 before the cast, which would otherwise make it huge.
    if (loaded && std::min(size_t(std::max(style.lidTileCount, 0)), style.lidColours.size()) > 1) {
        BuildMiniMap(map, style, picture);
    } else {
        report.Note("warning: " +
                    (loaded ? "the style file " + name + " holds no lid colours"
                            : "cannot open style file " + name) +
                    "; the picture takes the fallback colours");
        BuildMiniMapWithoutStyle(map, picture);
    }
    // From here only encoding or writing the PNG can fail, so a picture in fallback colours still
    // returns success.
    return WritePngOutput(ScaleMiniMap(picture, size), pngPath, PngWriter::DefaultLevel, io,
                          report);
}

} // namespace t7
