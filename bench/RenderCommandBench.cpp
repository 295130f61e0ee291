// SPDX-License-Identifier: GPL-3.0-or-later
// t7map render of the whole city against the same render of an empty map of the same style, each
// a fresh process, the two run in turn pair by pair, on the sample city and the full-size city;
// the ratio is taken pair by pair. Each city's frame is first checked to show the city (and the
// empty map's to show nothing), and the size of the whole city's PNG is compared with the one
// zlib's level 6 writes.
//
// Usage: t7bench_render_command [RUNS] (default 11)
//        t7bench_render_command --write DIR   writes the cities as DIR/sample and DIR/full-size,
//                                             each with an empty.cmp, and exits

#include "bench/BenchCities.h"
#include "bench/ChildProcess.h"
#include "bench/RunFigures.h"
#include "fixtures/PngDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace t7 {
namespace {

namespace fs = std::filesystem;

// The whole map in sight at 1024 x 768.
std::vector<std::string> WholeCityView() {
    std::vector<std::string> words = {"--size", "1024x768"};
    for (const std::string& word : BenchCities::WholeCityRenderOptions())
        words.push_back(word);
    return words;
}

struct CityFiles {
    const char* name;
    BenchCities::City city;
    std::string folder;
    std::string map;
    std::string empty;
};

bool WriteCities(const fs::path& root, std::vector<CityFiles>& cities) {
    cities = {{"sample", BenchCities::City::Sample, {}, {}, {}},
              {"full-size", BenchCities::City::FullSize, {}, {}, {}}};
    for (CityFiles& c : cities) {
        c.folder = (root / c.name).string();
        c.map = BenchCities::MapPath(c.folder);
        c.empty = (fs::path(c.folder) / "empty.cmp").string();
        std::string reason;
        if (!BenchCities::Write(c.city, c.folder, &reason) ||
            !BenchCities::WriteEmpty(c.empty, &reason)) {
            std::fprintf(stderr, "cannot write the %s city: %s\n", c.name, reason.c_str());
            return false;
        }
    }
    return true;
}

std::vector<std::string> RenderArgs(const std::string& t7map, const std::string& map,
                                    const std::string& png,
                                    const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {t7map, "render", map, png};
    const std::vector<std::string> view = WholeCityView();
    args.insert(args.end(), view.begin(), view.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The share of the PNG's pixels that are not the black background; negative when it cannot be
// read.
double DrawnShare(const std::string& path) {
    std::string why;
    const auto frame = PngDecoder::Decode(ReadBytes(path), why);
    if (!frame) {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), why.c_str());
        return -1;
    }
    const std::vector<uint8_t>& rgb = frame->Bytes();
    size_t drawn = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        drawn += (rgb[i] | rgb[i + 1] | rgb[i + 2]) != 0;
    return double(drawn) / double(size_t(frame->Width()) * size_t(frame->Height()));
}

// Renders the city and the empty map once and checks that the frames show what their names
// say: the city covering most of the frame, the empty map nothing but the selection outline.
bool CheckFrames(const std::string& t7map, const CityFiles& c, const std::string& png) {
    if (!ChildProcess::Run(RenderArgs(t7map, c.map, png)).ok)
        return false;
    const double city = DrawnShare(png);
    if (!ChildProcess::Run(RenderArgs(t7map, c.empty, png)).ok)
        return false;
    const double empty = DrawnShare(png);
    std::printf("  %s: the city covers %.0f%% of the frame, the empty map %.2f%%\n", c.name,
                100 * city, 100 * empty);
    if (city < 0.5 || empty < 0 || empty > 0.01) {
        std::fprintf(stderr, "the %s frames do not show the whole city and an empty map\n", c.name);
        return false;
    }
    return true;
}

// The whole city's PNG at the default compression and at zlib's level 6; false when a render
// fails.
bool ComparePngSizes(const std::string& t7map, const CityFiles& c, const std::string& png) {
    if (!ChildProcess::Run(RenderArgs(t7map, c.map, png)).ok)
        return false;
    const double defaultSize = double(fs::file_size(png));
    if (!ChildProcess::Run(RenderArgs(t7map, c.map, png, {"--compression", "6"})).ok)
        return false;
    const double level6 = double(fs::file_size(png));
    std::printf("  %s: PNG %.0f KB at the default, %.0f KB at level 6: %.2fx (target: at most "
                "1.3x)\n",
                c.name, defaultSize / 1024, level6 / 1024, defaultSize / level6);
    return true;
}

int Run(const fs::path& bin, int runs) {
    const fs::path root =
        fs::temp_directory_path() / ("t7bench_render_command." + std::to_string(getpid()));
    std::vector<CityFiles> cities;
    if (!WriteCities(root, cities))
        return 1;
    const std::string t7map = (bin / "t7map").string();
    const std::string png = (root / "frame.png").string();
    std::printf("t7bench_render_command: %d pairs of t7map render %s", runs, "MAP PNG");
    for (const std::string& word : WholeCityView())
        std::printf(" %s", word.c_str());
    std::printf("\n");

    bool ok = true;
    for (const CityFiles& c : cities)
        ok = ok && CheckFrames(t7map, c, png) && ComparePngSizes(t7map, c, png);
    for (const CityFiles& c : cities) {
        if (!ok)
            break;
        RunFigures f;
        for (int run = 0; run < runs && ok; ++run) {
            const ChildProcess::Result city = ChildProcess::Run(RenderArgs(t7map, c.map, png));
            const ChildProcess::Result empty = ChildProcess::Run(RenderArgs(t7map, c.empty, png));
            ok = city.ok && empty.ok;
            f.Add("city", city.wallMs);
            f.Add("empty", empty.wallMs);
            f.Add("ratio", city.wallMs / empty.wallMs);
            f.Add("city_cpu", city.cpuMs);
            f.Add("empty_cpu", empty.cpuMs);
        }
        if (!ok) {
            std::fprintf(stderr, "t7map render failed on the %s city\n", c.name);
            break;
        }
        std::printf("%s city (target: the whole city at most 1.5x the empty map)\n", c.name);
        f.Report("empty map: process wall time (baseline)", "empty", "ms");
        f.Report("whole city: process wall time", "city", "ms");
        f.Report("  ratio, pair by pair", "ratio", "x");
        f.Report("empty map: user + system time", "empty_cpu", "ms");
        f.Report("whole city: user + system time", "city_cpu", "ms");
    }
    fs::remove_all(root);
    return ok ? 0 : 1;
}

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc == 3 && std::string(argv[1]) == "--write") {
        std::vector<t7::CityFiles> cities;
        return t7::WriteCities(argv[2], cities) ? 0 : 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    return t7::Run(fs::read_symlink("/proc/self/exe").parent_path(), runs);
}
