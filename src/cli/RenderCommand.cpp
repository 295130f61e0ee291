#include "cli/RenderCommand.h"

#include "core/edit/ViewState.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "render/FrameImage.h"
#include "render/MapCamera.h"
#include "render/MapRenderer.h"
#include "render/OffscreenGLContext.h"
#include "render/PngWriter.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace t7 {

namespace {

constexpr const char* Usage =
    "usage: t7map render MAP PNG [--style STYLE] [--size WxH] [--camera X,Y] [--distance Z] "
    "[--rotate RX,RY,RZ] [--cubes N] [--hide LAYERS] [--no-objects] "
    "[--selection X0,Y0,Z0,X1,Y1,Z1]";

constexpr int MaxFrameSide = 16384;

struct RenderOptions {
    std::string mapPath;
    std::string pngPath;
    std::optional<std::string> stylePath;
    int width = 640;
    int height = 480;
    ViewState view;
};

// Splits text at sep; every piece must be non-empty.
std::optional<std::vector<std::string>> Split(const std::string& text, char sep, size_t count) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (parts.back().empty())
            return std::nullopt;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (count != 0 && parts.size() != count)
        return std::nullopt;
    return parts;
}

template <typename T> std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    if (!text.empty() && text[0] == '+')
        ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<std::vector<T>> ParseList(const std::string& text, char sep, size_t count) {
    const auto parts = Split(text, sep, count);
    if (!parts)
        return std::nullopt;
    std::vector<T> values;
    for (const std::string& part : *parts) {
        const auto v = ParseNumber<T>(part);
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

// Fills options from args; on false problem says what is wrong.
bool ParseArguments(const std::vector<std::string>& args, RenderOptions& options,
                    std::string& problem) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
            positional.push_back(word);
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const size_t eq = word.find('='); eq != std::string::npos) {
            inlineValue = word.substr(eq + 1);
            word.resize(eq);
        }
        if (word == "--no-objects") {
            if (inlineValue) {
                problem = "--no-objects takes no value";
                return false;
            }
            options.view.showObjects = false;
            continue;
        }
        static const std::vector<std::string> valued = {"--style",    "--size",     "--camera",
                                                        "--distance", "--rotate",   "--cubes",
                                                        "--hide",     "--selection"};
        if (std::find(valued.begin(), valued.end(), word) == valued.end()) {
            problem = "unknown option " + word;
            return false;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            problem = word + " needs a value";
            return false;
        }
        const std::string bad = "bad value for " + word + ": \"" + value + "\"";
        if (word == "--style") {
            if (value.empty()) {
                problem = bad;
                return false;
            }
            options.stylePath = value;
        } else if (word == "--size") {
            const auto v = ParseList<int>(value, 'x', 2);
            if (!v || (*v)[0] < 1 || (*v)[1] < 1 || (*v)[0] > MaxFrameSide ||
                (*v)[1] > MaxFrameSide) {
                problem = bad + " (WxH, each 1.." + std::to_string(MaxFrameSide) + ")";
                return false;
            }
            options.width = (*v)[0];
            options.height = (*v)[1];
        } else if (word == "--camera") {
            const auto v = ParseList<float>(value, ',', 2);
            if (!v) {
                problem = bad + " (X,Y)";
                return false;
            }
            options.view.cameraX = (*v)[0];
            options.view.cameraY = (*v)[1];
        } else if (word == "--distance") {
            const auto v = ParseNumber<float>(value);
            if (!v) {
                problem = bad;
                return false;
            }
            options.view.cameraZ = *v;
        } else if (word == "--rotate") {
            const auto v = ParseList<float>(value, ',', 3);
            if (!v) {
                problem = bad + " (RX,RY,RZ)";
                return false;
            }
            options.view.rotationX = (*v)[0];
            options.view.rotationY = (*v)[1];
            options.view.rotationZ = (*v)[2];
        } else if (word == "--cubes") {
            const auto v = ParseNumber<int>(value);
            if (!v || *v < 2 || *v > 256) {
                problem = bad + " (2..256)";
                return false;
            }
            options.view.columnsDrawn = options.view.rowsDrawn = *v;
        } else if (word == "--hide") {
            const auto v = ParseList<int>(value, ',', 0);
            if (!v) {
                problem = bad + " (layers 0..5, comma separated)";
                return false;
            }
            for (int layer : *v) {
                if (layer < 0 || layer > 5) {
                    problem = bad + " (layers 0..5, comma separated)";
                    return false;
                }
                options.view.layerHidden[size_t(layer)] = true;
            }
        } else if (word == "--selection") {
            const auto v = ParseList<int32_t>(value, ',', 6);
            if (!v) {
                problem = bad + " (X0,Y0,Z0,X1,Y1,Z1)";
                return false;
            }
            options.view.selection = {(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]};
        }
    }
    if (positional.size() != 2) {
        problem = positional.size() < 2 ? "MAP and PNG are required" : "too many arguments";
        return false;
    }
    options.mapPath = positional[0];
    options.pngPath = positional[1];
    return true;
}

} // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& err) {
    RenderOptions options;
    std::string problem;
    if (!ParseArguments(args, options, problem)) {
        err << "t7map render: " << problem << "\n" << Usage << "\n";
        return 2;
    }

    CityMap map;
    std::string reason;
    if (!map.ReadMapFile(options.mapPath, &reason)) {
        err << "t7map: cannot read map " << options.mapPath << ": " << reason << "\n";
        return 1;
    }
    const std::string stylePath =
        options.stylePath ? *options.stylePath : StylePathFor(options.mapPath, map.styleNumber);
    CZantStyle style;
    CollectingMessages messages;
    if (!style.Load(stylePath, messages)) {
        err << "t7map: cannot open style file " << stylePath << "\n";
        return 1;
    }
    for (const std::string& message : messages.messages)
        err << "t7map: warning: style " << stylePath << ": " << message << "\n";
    map.BindCars(style.CarModelNumbers());

    OffscreenGLContext context;
    if (!context.Create(options.width, options.height, 16, &reason)) {
        err << "t7map: cannot create an offscreen OpenGL context: " << reason << "\n";
        return 1;
    }
    MapCamera::PrepareContext();
    MapCamera::SetViewProjection(context, options.width, options.height);

    MapRenderer renderer;
    int carsWithoutRecord = 0;
    renderer.SetWarningBeep([&] { ++carsWithoutRecord; });
    renderer.DrawFrame(context, map, style, options.view);
    const FrameImage frame = context.ReadFrame();
    renderer.ReleaseTextures();
    context.Release();
    if (carsWithoutRecord > 0)
        err << "t7map: warning: " << carsWithoutRecord
            << " car(s) have no car record in the style and were not drawn\n";

    if (!PngWriter::Write(options.pngPath, frame, &reason)) {
        err << "t7map: cannot write " << options.pngPath << ": " << reason << "\n";
        return 1;
    }
    return 0;
}

} // namespace t7
