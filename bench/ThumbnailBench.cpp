// SPDX-License-Identifier: GPL-3.0-or-later
// "t7map thumbnail" from the map file to the PNG written, as a file manager runs it, against
// reading the map's and the style's bytes, the least any thumbnail must do. The map is the
// full-size sample city, once with its style beside it and once alone (fallback colours), at the
// sizes file managers ask for. Each benchmark reports thumbnail_ms and its ratio to the read, and
// checks that its last picture shows the city.

#include "bench/BenchRun.h"
#include "cli/CommandIo.h"
#include "cli/ThumbnailCommand.h"
#include "core/map/CityMap.h"
#include "core/map/ProgressSink.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "fixtures/PngDecoder.h"
#include "fixtures/TempFolder.h"
#include "sample/SampleCity.h"
#include "sample/SampleStyle.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

// The sample city saved compressed with its style, and the same map alone in a folder of its own.
struct SampleFiles {
    TempFolder withStyle;
    TempFolder alone;
    std::string map, style, lonelyMap;

    SampleFiles() {
        style = withStyle.File("STYLE001.gry");
        map = withStyle.File("city.cmp");
        lonelyMap = alone.File("city.cmp");
        CZantStyle loaded;
        CollectingMessages messages;
        std::string reason;
        NullProgress progress;
        if (!SampleStyle::Build().WriteFile(style, &reason) || !loaded.Load(style, messages) ||
            SampleCity::Build().WriteCompressed(map, loaded.CarModelNumbers(), progress, &reason) !=
                CityMap::SaveOutcome::Saved) {
            std::fprintf(stderr, "cannot write the sample city: %s\n", reason.c_str());
            std::exit(1);
        }
        TempFolder::Write(lonelyMap, TempFolder::Read(map));
    }
};

const SampleFiles& Files() {
    static const SampleFiles files;
    return files;
}

void BM_ThumbnailVsFileRead(benchmark::State& state, bool withStyle) {
    const SampleFiles& files = Files();
    const std::string& map = withStyle ? files.map : files.lonelyMap;
    const std::string png = (withStyle ? files.withStyle : files.alone).File("thumb.png");
    const std::string size = std::to_string(state.range(0));
    std::istringstream in;
    std::ostringstream out, err;
    const CommandIo io{in, out, err};

    double thumbnailSeconds = 0, readSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(TempFolder::Read(map).size());
        benchmark::DoNotOptimize(TempFolder::Read(files.style).size());
        readSeconds += BenchRun::SecondsSince(start);

        start = Clock::now();
        const int status = RunThumbnailCommand({map, png, "--size", size}, io);
        const double seconds = BenchRun::SecondsSince(start);
        if (status != 0) {
            state.SkipWithError(("the thumbnail failed: " + err.str()).c_str());
            return;
        }
        thumbnailSeconds += seconds;
        state.SetIterationTime(seconds);
        err.str("");
    }
    // The picture shows the city, which fills the whole map, at the size asked for.
    std::string why;
    const auto picture = PngDecoder::Decode(TempFolder::Read(png), why);
    if (!picture || picture->Width() != state.range(0) || picture->Height() != state.range(0)) {
        state.SkipWithError(
            ("the thumbnail is not a picture of the size asked for: " + why).c_str());
        return;
    }
    size_t drawn = 0;
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            drawn += picture->Rgb(x, y) != 0;
    state.counters["drawn_pixels"] = double(drawn);
    if (drawn < size_t(picture->Width()) * size_t(picture->Height()) * 9 / 10) {
        state.SkipWithError("the thumbnail does not show the city");
        return;
    }
    const double n = double(state.iterations());
    state.counters["thumbnail_ms"] = 1e3 * thumbnailSeconds / n;
    state.counters["read_ms"] = 1e3 * readSeconds / n;
    state.counters["ratio"] = thumbnailSeconds / readSeconds;
}
BENCHMARK_CAPTURE(BM_ThumbnailVsFileRead, with_style, true)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThumbnailVsFileRead, alone, false)
    ->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace t7

BENCHMARK_MAIN();
