// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RenderCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandMapFiles.h"
#include "cli/CommandReport.h"
#include "cli/HeapReserve.h"
#include "cli/MapInput.h"
#include "cli/PngOutput.h"
#include "core/edit/FaceTile.h"
#include "core/edit/MapRegion.h"
#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "render/FrameImage.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "render/PngWriter.h"
#include "render/TaskThread.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace t7 {

namespace {

// Draws one frame of a map offscreen and writes it as a PNG. RunRenderCommand checks the words
// first, then splits the work: a second thread runs PrepareFrame to read the files, build the
// faces and touch reserved memory, while the calling thread creates the OpenGL context. Once both
// are done the calling thread draws and reads back the frame, and a further thread encodes it
// while the OpenGL objects are released. The threads share the locals of RunRenderCommand without
// locks, so each result is read only after the thread that writes it has ended.
constexpr const char* Synopsis =
    "render MAP PNG [--style STYLE] [--size WxH] [--camera X,Y] [--distance Z] "
    "[--rotate RX,RY,RZ] [--cubes N] [--hide LAYERS] [--no-objects] "
    "[--selection X0,Y0,Z0,X1,Y1,Z1] [--compression 0-9]";

constexpr const char* Help =
    "Usage: t7map render MAP PNG [options]\n"
    "Draws the frame that the editor's map view shows for a viewing state and writes it\n"
    "as an 8-bit RGB PNG. Each value left out takes the view's start-up value.\n"
    "\n"
    "  --style STYLE                 the style file; without it, the one the map names\n"
    "                                in the folder of MAP\n"
    "  --size WxH                    the view's client area in pixels (640x480)\n"
    "  --camera X,Y                  the camera's place over the map, in cubes (128,128)\n"
    "  --distance Z                  the camera's distance; more negative is farther (-5)\n"
    "  --rotate RX,RY,RZ             the turn about each axis, in degrees (0,0,0)\n"
    "  --cubes N                     draw N x N columns around the camera, 2..256 (10)\n"
    "  --hide LAYERS                 hide the layers listed, 0..5, comma separated\n"
    "  --no-objects                  leave objects and cars out\n"
    "  --selection X0,Y0,Z0,X1,Y1,Z1 the selected box, in cubes\n"
    "  --compression 0-9             the PNG's zlib level: 0 stores the pixels, 9 makes the\n"
    "                                smallest file and takes longest (2)\n"
    "\n"
    "MAP or STYLE (not both) may be - for standard input; PNG may be - for standard\n"
    "output.\n";

// The options render takes; all but --no-objects take a value.
const std::vector<CommandArguments::OptionRule>& OptionRules() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const std::vector<CommandArguments::OptionRule> rules = {
        {"--style", true},     {"--size", true},       {"--camera", true}, {"--distance", true},
        {"--rotate", true},    {"--cubes", true},      {"--hide", true},   {"--no-objects", false},
        {"--selection", true}, {"--compression", true}};
    return rules;
}

// Longest side --size accepts, in pixels. A frame at the limit has 16384 * 16384 = 268,435,456
// pixels, a count that still fits an int.
constexpr int MaxFrameSide = 16384;

// The values here stand for options left out, and view brings its own defaults. An unset stylePath
// means the style the map names.
struct RenderOptions {
    std::string mapPath;
    std::string pngPath;
    std::optional<std::string> stylePath;
    int width = 640;
    int height = 480;
    int compression = PngWriter::DefaultLevel;
    ViewState view;
};

// Fills options from the option words; on false problem says what is wrong.
bool ReadOptions(const std::vector<CommandArguments::Option>& given, RenderOptions& options,
                 std::string& problem) {
    // Options are applied in the order given: if one occurs twice the later value wins, but --hide
    // adds up, so "--hide 0" and "--hide 5" together hide both layers. On false, options may be
    // partly filled and must not be used.
    for (const CommandArguments::Option& option : given) {
        const std::string& word = option.name;
        const std::string& value = option.value;
        const std::string bad = "bad value for " + word + ": \"" + value + "\"";
        if (word == "--no-objects") {
            options.view.showObjects = 0;
        } else if (word == "--style") {
            if (value.empty()) {
                problem = bad;
                return false;
            }
            options.stylePath = value;
        } else if (word == "--size") {
            const auto v = CommandArguments::ParseList<int>(value, 'x', 2);
            // v is tested first, as its elements exist only when the list parsed. "0x480" parses
            // but is refused because 0 is below 1.
            if (!v || (*v)[0] < 1 || (*v)[1] < 1 || (*v)[0] > MaxFrameSide ||
                (*v)[1] > MaxFrameSide) {
                problem = bad + " (WxH, each 1.." + std::to_string(MaxFrameSide) + ")";
                return false;
            }
            options.width = (*v)[0];
            options.height = (*v)[1];
        } else if (word == "--camera") {
            const auto v = CommandArguments::ParseList<float>(value, ',', 2);
            if (!v) {
                problem = bad + " (X,Y)";
                return false;
            }
            options.view.cameraX = (*v)[0];
            options.view.cameraY = (*v)[1];
        } else if (word == "--distance") {
            const auto v = CommandArguments::ParseNumber<float>(value);
            if (!v) {
                problem = bad;
                return false;
            }
            options.view.cameraZ = *v;
        } else if (word == "--rotate") {
            const auto v = CommandArguments::ParseList<float>(value, ',', 3);
            if (!v) {
                problem = bad + " (RX,RY,RZ)";
                return false;
            }
            options.view.rotationX = (*v)[0];
            options.view.rotationY = (*v)[1];
            options.view.rotationZ = (*v)[2];
        } else if (word == "--cubes") {
            const auto v = CommandArguments::ParseNumber<int>(value);
            if (!v || *v < 2 || *v > 256) {
                problem = bad + " (2..256)";
                return false;
            }
            options.view.columnsDrawn = options.view.rowsDrawn = *v;
        } else if (word == "--hide") {
            const auto v = CommandArguments::ParseList<int>(value, ',', 0);
            if (!v) {
                problem = bad + " (layers 0..5, comma separated)";
                return false;
            }
            // The range is checked before the layer becomes an index: -1 cast to size_t would lie
            // far outside layerHidden.
            for (int layer : *v) {
                if (layer < 0 || layer > 5) {
                    problem = bad + " (layers 0..5, comma separated)";
                    return false;
                }
                options.view.layerHidden[size_t(layer)] = true;
            }
        } else if (word == "--selection") {
            const auto v = CommandArguments::ParseList<int32_t>(value, ',', 6);
            if (!v) {
                problem = bad + " (X0,Y0,Z0,X1,Y1,Z1)";
                return false;
            }
            options.view.selection = {(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]};
        } else if (word == "--compression") {
            const auto v = CommandArguments::ParseNumber<int>(value);
            if (!v || *v < PngWriter::StoredLevel || *v > PngWriter::SmallestLevel) {
                problem = bad + " (0..9)";
                return false;
            }
            options.compression = *v;
        }
    }
    return true;
}

// What the software renderer allocates for a cube with a tile that a frame shows, measured on
// whole-map frames: its copy of the vertices of the cube's faces drawn (on average the lid and
// about one side), the triangles binned for the rasterizer's threads and the textures.
constexpr size_t DriverBytesPerCube = 1152;
// 256 MiB, or 268,435,456 bytes: the cap on what is reserved, however many cubes the view draws.
constexpr size_t MostReservedBytes = size_t(256) << 20;

// The most the frame for view can need: every cube of the region drawn.
size_t MostFrameBytes(const ViewState& view) {
    // The 6 is the number of layers, and hidden ones count too, as the map is not needed for this
    // bound. With --cubes 10 it gives 600 cubes and 691,200 bytes; with --cubes 256 it gives
    // 393,216 cubes, whose 452,984,832 bytes are cut to the cap.
    const size_t cubes = size_t(view.columnsDrawn) * size_t(view.rowsDrawn) * 6;
    return std::min(cubes * DriverBytesPerCube, MostReservedBytes);
}

// What the frame for view of map is likely to need: its cubes with a tile.
size_t FrameBytes(const CityMap& map, const ViewState& view) {
    // Walks the view's region layer by layer, skipping hidden layers and counting the cubes for
    // which AnyTile holds. A region with 100 such cubes gives 100 * 1152 = 115,200 bytes.
    const MapRegion region = MapRegion::FromView(view);
    size_t cubes = 0;
    for (int z = 0; z < 6; ++z)
        if (!view.layerHidden[size_t(z)])
            region.ForEachCube(map.grid, z, [&](const Block& block, auto&&...) {
                cubes += FaceTile::AnyTile(block);
            });
    return cubes * DriverBytesPerCube;
}

// Reads the map and its style and builds the frame's faces, meanwhile having reserve touch the
// memory the driver will take to draw them; needs no OpenGL. Nothing on success; else the exit
// status.
std::optional<int> PrepareFrame(const RenderOptions& options, const CommandIo& io,
                                const CommandReport& report, CityMap& map, CZantStyle& style,
                                MapRenderer& renderer, HeapReserve& reserve) {
    // The map has to come first: both the memory estimate and the choice of style depend on it. If
    // it cannot be read, no touching thread is started.
    if (!CommandMapFiles::ReadSourceMap(options.mapPath, io, report, map))
        return CommandReport::Failure;
    const size_t frameBytes = FrameBytes(map, options.view);
    // Runs beside the style reading and face building below. The lambda refers to frameBytes and
    // reserve, so both must outlive the thread.
    TaskThread touching([&] { reserve.Touch(frameBytes); });
    std::optional<int> failed;
    std::exception_ptr thrown;
    try {
        failed = CommandMapFiles::ReadStyleOf(map, options.mapPath, options.stylePath, io, report,
                                              style);
        if (!failed)
            renderer.BuildFaces(map, style, options.view);
    } catch (...) {
        // The exception is held until touching has been joined, so that reserve is no longer in
        // use when it travels on to the caller.
        thrown = std::current_exception();
    }
    touching.Join();
    if (thrown)
        std::rethrow_exception(thrown);
    return failed;
}

} // namespace

int RunRenderCommand(const std::vector<std::string>& args, const CommandIo& io) {
    const CommandReport report(io.err, "render", Synopsis);
    CommandArguments words;
    std::string problem;
    if (!words.Parse(args, OptionRules(), problem))
        return report.Usage(problem);
    // Help is answered before the operands are counted, so asking for it without MAP and PNG still
    // succeeds.
    if (words.HelpAsked()) {
        io.out << Help;
        return CommandReport::Success;
    }
    RenderOptions options;
    if (!ReadOptions(words.Options(), options, problem))
        return report.Usage(problem);
    if (words.Operands().size() != 2)
        return report.Usage(words.Operands().size() < 2 ? "MAP and PNG are required"
                                                        : "too many arguments");
    options.mapPath = words.Operands()[0];
    options.pngPath = words.Operands()[1];
    // Standard input can be read through only once; after the map there would be nothing left for
    // the style.
    if (MapInput::IsStream(options.mapPath) && options.stylePath &&
        MapInput::IsStream(*options.stylePath))
        return report.Usage("MAP and STYLE cannot both be standard input");

    // Making the context (loading the driver) takes a good part of a one-frame process's time and
    // needs nothing of the map. Meanwhile another thread reads the map and its style, builds the
    // frame's faces and readies the memory the driver will draw them with.
    HeapReserve reserve(MostFrameBytes(options.view));
    // These objects, with readFailed and thrown, are filled by the preparing thread through
    // references. They are declared before it so that they outlive it, and this thread must leave
    // them alone until Join.
    CityMap map;
    CZantStyle style;
    MapRenderer renderer;
    std::optional<int> readFailed;
    std::exception_ptr thrown;
    // An exception that left a thread's function would end the program, so it is stored here and
    // thrown again on the calling thread.
    auto prepare = [&] {
        try {
            readFailed = PrepareFrame(options, io, report, map, style, renderer, reserve);
        } catch (...) {
            thrown = std::current_exception();
        }
    };
    TaskThread preparing(prepare);
    // Created on the thread that draws later, since an OpenGL context is current on one thread at
    // a time.
    OffscreenGLContext context;
    std::string reason;
    const bool created = context.Create(options.width, options.height, 16, &reason);
    // Join comes before Release because the other thread may still be touching the reserve.
    // Release comes before drawing so that the driver can take that memory.
    preparing.Join();
    reserve.Release();
    if (thrown)
        std::rethrow_exception(thrown);
    // The outcome of the reading is looked at before that of the context, so when both fail the
    // exit status is the one from the map or style.
    if (readFailed)
        return *readFailed;
    if (!created)
        return report.Fail("cannot create an offscreen OpenGL context: " + reason);
    MapCamera::PrepareContext();
    MapCamera::SetViewProjection(context, options.width, options.height);

    int carsWithoutRecord = 0;
    // The beep only counts here, which gives one note with the total after drawing instead of a
    // message for each car. The counter is captured by reference and must live through DrawFrame.
    renderer.SetWarningBeep([&] { ++carsWithoutRecord; });
    renderer.DrawFrame(context, map, style, options.view);
    // The pixels are fetched before the block below, which releases the context they come from.
    const FrameImage frame = context.ReadFrame();
    // The PNG is encoded while the textures and the context are let go.
    std::vector<uint8_t> png;
    std::string encodeProblem;
    {
        // The end of this block waits for the encoding thread; png, encodeProblem and thrown are
        // read only after it. thrown is still null here, as an earlier exception would have been
        // thrown again above.
        TaskThread encoding([&] {
            try {
                png = PngWriter::Encode(frame, options.compression, &encodeProblem);
            } catch (...) {
                thrown = std::current_exception();
            }
        });
        // Textures go before the context, because deleting them needs the context they belong to.
        renderer.ReleaseTextures();
        context.Release();
    }
    if (thrown)
        std::rethrow_exception(thrown);
    if (carsWithoutRecord > 0)
        report.Note("warning: " + std::to_string(carsWithoutRecord) +
                    " car(s) have no car record in the style and were not drawn");

    // An encoding that failed without an exception arrives here as an empty png and is reported
    // with encodeProblem.
    return WriteEncodedPng(png, encodeProblem, options.pngPath, io, report);
}

} // namespace t7
