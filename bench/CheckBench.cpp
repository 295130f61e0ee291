// SPDX-License-Identifier: GPL-3.0-or-later
// The map check on the sample and the full-size city, each with its style: t7map check,
// printing lines or JSON, against t7map info, both run in this process on the same files and
// printing to nowhere, alternated in each iteration; and the check again of the cubes a small
// edit changed, as the Map Problems window makes after every edit, against checking the whole
// full-size city. A third map shows what printing costs: the benchmark map of the fixtures, whose
// random blocks give some 168,000 problems (unknown slopes and block types) whatever the style.
// Each benchmark but the last reports its ratio as a counter; the last checks hostile maps.

#include "bench/BenchCities.h"
#include "bench/BenchRun.h"
#include "cli/CommandIo.h"
#include "cli/MapCommands.h"
#include "core/check/MapChecker.h"
#include "core/map/CityMap.h"
#include "core/map/MapPaths.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "core/style/StyleBuilder.h"
#include "fixtures/HostileMaps.h"
#include "fixtures/MapFixtures.h"
#include "fixtures/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <streambuf>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

enum class Map { Sample, FullSize, Random };

// The car models the random map's car indexes stand for.
const std::vector<uint8_t> RandomCarModels = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// A style holding every tile and object type the random map uses (tiles up to 255) and its
// cars' models.
StyleBuilder RandomMapStyle() {
    StyleBuilder style;
    style.sideTiles.resize(256);
    style.lidTiles.resize(256);
    style.objects.resize(256);
    for (uint8_t model : RandomCarModels) {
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

// The three maps, each written as a compressed file with its style beside it.
struct Files {
    TempFolder folder;
    std::string paths[3];

    Files() {
        std::string reason;
        for (Map map : {Map::Sample, Map::FullSize}) {
            const std::string sub = folder.File(map == Map::Sample ? "sample" : "full-size");
            if (!BenchCities::Write(map == Map::Sample ? BenchCities::City::Sample
                                                       : BenchCities::City::FullSize,
                                    sub, &reason))
                Fail(reason);
            paths[int(map)] = BenchCities::MapPath(sub);
        }
        const std::string random = folder.File("random.cmp");
        const CityMap map = ComplexMap();
        NullProgress quiet;
        if (map.WriteCompressed(random, RandomCarModels, quiet, &reason) !=
                CityMap::SaveOutcome::Saved ||
            !RandomMapStyle().WriteFile(StylePathFor(random, map.styleNumber), &reason))
            Fail(reason);
        paths[int(Map::Random)] = random;
    }
    [[noreturn]] static void Fail(const std::string& reason) {
        std::fprintf(stderr, "t7bench_check: cannot write the benchmark maps: %s\n",
                     reason.c_str());
        std::exit(1);
    }
};

const Files& TheFiles() {
    static const Files files;
    return files;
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

// state.range(0): the map; state.range(1): 0 the problems as lines, 1 as JSON.
void BM_CheckVsInfo(benchmark::State& state) {
    const std::string& path = TheFiles().paths[state.range(0)];
    std::vector<std::string> checkArgs = {path};
    if (state.range(1) == 1)
        checkArgs.push_back("--json");
    double infoSeconds = 0, checkSeconds = 0;
    size_t printed = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (Run(RunInfoCommand, {path}, printed) != 0) {
            state.SkipWithError("t7map info failed");
            return;
        }
        infoSeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        const int status = Run(RunCheckCommand, checkArgs, printed);
        const double seconds = BenchRun::SecondsSince(start);
        if (status != (state.range(0) == int(Map::Random) ? 1 : 0)) {
            state.SkipWithError("t7map check did not find what it should");
            return;
        }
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
    ->ArgNames({"map", "json"})
    ->Args({int(Map::Sample), 0})
    ->Args({int(Map::FullSize), 0})
    ->Args({int(Map::FullSize), 1})
    ->Args({int(Map::Random), 0})
    ->Args({int(Map::Random), 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A Cube Edit of 4 x 4 x 2 cubes, checked again, against checking the whole full-size city, as
// the Map Problems window does after a load. Every other edit takes back the one before.
void BM_RecheckAnEditVsCheckAll(benchmark::State& state) {
    CityMap city = BenchCities::FullSizeMap();
    CZantStyle style;
    CollectingMessages messages;
    if (!style.LoadBytes(BenchCities::FullSizeStyle().Build(), messages)) {
        state.SkipWithError("cannot load the full-size style");
        return;
    }
    const StyleSummary summary = style.Summary();
    MapChecker checker;
    double allSeconds = 0, recheckSeconds = 0;
    const CubeBox box{120, 120, 2, 123, 123, 3};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        checker.CheckAll(city, summary);
        allSeconds += BenchRun::SecondsSince(start);
        benchmark::DoNotOptimize(checker.Count());

        start = Clock::now();
        for (int z = box.z0; z <= box.z1; ++z)
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    city.grid.At(x, y, z).lid ^= 0xFF; // missing lid tiles
        checker.Recheck(city, box, false);
        const double seconds = BenchRun::SecondsSince(start);
        recheckSeconds += seconds;
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(checker.Count());
    }
    const double n = double(state.iterations());
    state.counters["check_all_ms"] = 1e3 * allSeconds / n;
    state.counters["recheck_ms"] = 1e3 * recheckSeconds / n;
    state.counters["ratio"] = recheckSeconds / allSeconds;
}
BENCHMARK(BM_RecheckAnEditVsCheckAll)->UseManualTime()->Unit(benchmark::kMillisecond);

// Checking maps a hostile file could hold (HostileMaps): every cube a different block made to
// collide in a simple block hash, and 200,000 records made to collide in a simple record hash.
// Both take about as long as a map of as many blocks or records that do not collide.
void BM_CheckHostileMap(benchmark::State& state) {
    const CityMap map = state.range(0) == 0 ? HostileMaps::CollidingBlocks()
                                            : HostileMaps::CollidingObjects(200000);
    const StyleSummary style{256, 256, 256, {}};
    MapChecker checker;
    for (auto _ : state) {
        checker.CheckAll(map, style);
        benchmark::DoNotOptimize(checker.Count());
    }
}
BENCHMARK(BM_CheckHostileMap)->ArgName("objects")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

BENCHMARK_MAIN();
