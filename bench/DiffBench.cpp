// SPDX-License-Identifier: GPL-3.0-or-later
// t7map diff of the full-size sample city against a changed copy, against the work of two
// t7map info calls on the same two files (read, parse, and count distinct blocks and columns).
// Both run the commands' own functions in this process; the ratio is reported as a counter
// (the target is at most 3).

#include "bench/BenchRun.h"
#include "cli/DiffCommand.h"
#include "cli/MapCommands.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "sample/SampleCity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <numeric>
#include <random>
#include <sstream>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("t7bench_diff_" + std::to_string(std::random_device()()));
    return folder;
}

// The sample city and a copy with a street's worth of cubes and a few objects changed, both
// compressed as the editor saves them.
const std::pair<std::string, std::string>& Maps() {
    static const std::pair<std::string, std::string> paths = [] {
        std::filesystem::create_directories(Folder());
        std::vector<uint8_t> models(256);
        std::iota(models.begin(), models.end(), uint8_t(0));
        CityMap city = SampleCity::Build();
        const std::string a = (Folder() / "a.cmp").string();
        const std::string b = (Folder() / "b.cmp").string();
        NullProgress progress;
        city.WriteCompressed(a, models, progress);
        for (int x = 0; x < 256; ++x)
            city.grid.At(x, 100, 5).lid = uint8_t(x);
        for (size_t i = 0; i < city.objects.size(); i += 50)
            city.objects[i].x = uint16_t(city.objects[i].x + 64);
        city.WriteCompressed(b, models, progress);
        return std::make_pair(a, b);
    }();
    return paths;
}

int Run(int (*command)(const std::vector<std::string>&, const CommandIo&),
        const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = command(args, {in, out, err});
    benchmark::DoNotOptimize(out.str().size());
    return status;
}

// Alternated in each iteration, so that both see the same cache and machine state.
void BM_DiffVsTwoInfos(benchmark::State& state) {
    const auto& [a, b] = Maps();
    double diffSeconds = 0, infoSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool infosRan = Run(RunInfoCommand, {a}) == 0 && Run(RunInfoCommand, {b}) == 0;
        infoSeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        const bool diffRan = Run(RunDiffCommand, {a, b}) == 1;
        const double seconds = BenchRun::SecondsSince(start);
        diffSeconds += seconds;
        state.SetIterationTime(seconds);
        if (!infosRan || !diffRan) {
            state.SkipWithError("a command failed on the benchmark maps");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["diff_ms"] = 1000 * diffSeconds / n;
    state.counters["two_infos_ms"] = 1000 * infoSeconds / n;
    state.counters["ratio"] = diffSeconds / infoSeconds;
}
BENCHMARK(BM_DiffVsTwoInfos)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

int main(int argc, char** argv) {
    if (const int status = t7::BenchRun::RunSpecified(argc, argv))
        return status;
    std::error_code ignored;
    std::filesystem::remove_all(t7::Folder(), ignored);
    return 0;
}
