// SPDX-License-Identifier: GPL-3.0-or-later
// The map check on the full-size city (the benchmark map of tests/fixtures, 4,000 distinct
// blocks and 20,000 distinct columns) with its style: t7map check, printing lines or JSON,
// against t7map info, both run in this process on the same files and printing to nowhere,
// alternated in each iteration; and the check again of the cubes a small edit changed, as the
// Map Problems window makes after every edit, against checking the whole map. Each benchmark
// reports its ratio as a counter. The city's blocks are random, so even with its own style it has
// some 168,000 problems (unknown slopes and block types), all of them printed.

#include "cli/CommandIo.h"
#include "cli/MapCommands.h"
#include "core/check/MapChecker.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/StyleBuilder.h"
#include "fixtures/MapFixtures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <streambuf>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The car models the benchmark map's car indexes stand for.
const std::vector<uint8_t> CarModels = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("t7bench_check_" + std::to_string(std::random_device()()));
    return folder;
}

// The city's own style: every tile and object type the city uses (its blocks are random, so
// tiles up to 255) and its cars' models.
StyleBuilder CityStyle() {
    StyleBuilder style;
    style.sideTiles.resize(256);
    style.lidTiles.resize(256);
    style.objects.resize(256);
    for (uint8_t model : CarModels) {
        StyleBuilder::Car car;
        car.info.raw[107] = model;
        style.cars.push_back(car);
    }
    StyleBuilder::Sprite sprite;
    sprite.width = sprite.height = 2;
    sprite.pixels.assign(4, 1);
    style.spriteClasses[StyleBuilder::CarClass] = {sprite};
    return style;
}

// The city written as a compressed file with its style beside it; empty when they cannot be.
std::string CityFile() {
    static const std::string path = [] {
        std::filesystem::create_directories(Folder());
        const CityMap city = ComplexMap();
        const std::string map = (Folder() / "city.cmp").string();
        NullProgress quiet;
        std::string reason;
        if (city.WriteCompressed(map, CarModels, quiet, &reason) != CityMap::SaveOutcome::Saved ||
            !CityStyle().WriteFile(StylePathFor(map, city.styleNumber), &reason)) {
            std::fprintf(stderr, "cannot write the benchmark city: %s\n", reason.c_str());
            return std::string();
        }
        return map;
    }();
    return path;
}

// Standard output going nowhere, as to /dev/null, counting the bytes.
class CountingBuffer final : public std::streambuf {
public:
    size_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += size_t(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++count;
        return traits_type::not_eof(c);
    }
};

// Runs a t7map command on standard streams of its own; its exit status.
int Run(int (*command)(const std::vector<std::string>&, const CommandIo&),
        const std::vector<std::string>& args, size_t& printed) {
    std::istringstream in;
    CountingBuffer nowhere;
    std::ostream out(&nowhere);
    std::ostringstream err;
    const int status = command(args, CommandIo{in, out, err});
    printed = nowhere.count;
    return status;
}

// state.range(0): 0 the problems as lines, 1 as JSON.
void BM_CheckVsInfo(benchmark::State& state) {
    const std::string path = CityFile();
    std::vector<std::string> checkArgs = {path};
    if (state.range(0) == 1)
        checkArgs.push_back("--json");
    if (path.empty()) {
        state.SkipWithError("cannot write the benchmark city");
        return;
    }
    double infoSeconds = 0, checkSeconds = 0;
    size_t printed = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (Run(RunInfoCommand, {path}, printed) != 0) {
            state.SkipWithError("t7map info failed");
            return;
        }
        infoSeconds += SecondsSince(start);

        start = Clock::now();
        // Exit status 1: the random city has problems.
        if (Run(RunCheckCommand, checkArgs, printed) == 2) {
            state.SkipWithError("t7map check failed");
            return;
        }
        const double seconds = SecondsSince(start);
        checkSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["info_ms"] = 1e3 * infoSeconds / n;
    state.counters["check_ms"] = 1e3 * checkSeconds / n;
    state.counters["check_output_bytes"] = double(printed);
    state.counters["ratio"] = checkSeconds / infoSeconds;
}
BENCHMARK(BM_CheckVsInfo)
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A Cube Edit of 4 x 4 x 2 cubes and its undo, each checked again, against checking the whole
// city, as the Map Problems window does after a load.
void BM_RecheckAnEditVsCheckAll(benchmark::State& state) {
    CityMap city = ComplexMap();
    city.BindCars(CarModels);
    CZantStyle empty;
    StyleSummary style = empty.Summary();
    style.sideTileCount = style.lidTileCount = 256;
    style.objectCount = 256;
    style.carModels = CarModels;
    MapChecker checker;
    double allSeconds = 0, recheckSeconds = 0;
    const CubeBox box{120, 120, 2, 123, 123, 3};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        checker.CheckAll(city, style);
        allSeconds += SecondsSince(start);
        benchmark::DoNotOptimize(checker.Count());

        start = Clock::now();
        for (int z = box.z0; z <= box.z1; ++z)
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    city.grid.At(x, y, z).lid ^= 0xFF;
        checker.Recheck(city, box, false);
        const double seconds = SecondsSince(start);
        recheckSeconds += seconds;
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(checker.Count());
    }
    const double n = double(state.iterations());
    state.counters["check_all_ms"] = 1e3 * allSeconds / n;
    state.counters["recheck_ms"] = 1e3 * recheckSeconds / n;
    state.counters["problems"] = double(checker.Count());
    state.counters["ratio"] = recheckSeconds / allSeconds;
}
BENCHMARK(BM_RecheckAnEditVsCheckAll)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(t7::Folder(), ignored);
    return 0;
}
