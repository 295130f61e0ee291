// SPDX-License-Identifier: GPL-3.0-or-later
// The Cube Edit merge and its edit over a whole-grid selection, made on the map, and the undo
// and redo of its Apply, each against copying the grid.
// Copy and edit alternate in every iteration so that both see the same cache and machine state;
// each benchmark reports its ratio as a counter.

#include "bench/BenchRun.h"
#include "core/document/EditHistory.h"
#include "core/document/MapEdit.h"
#include "core/edit/CubeEditMerge.h"
#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"
#include "sample/SampleCity.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace t7 {
namespace {

using Clock = std::chrono::steady_clock;

const MapGrid& City() {
    static const CityMap map = SampleCity::Build();
    return map.grid;
}

const CubeBox WholeGrid = CubeBox::WholeGrid();

// Times edit against a copy of the grid and reports both and their ratio.
void Compare(benchmark::State& state, MapGrid& grid, const std::function<void()>& edit) {
    double copySeconds = 0, editSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        auto copy = std::make_unique<MapGrid>(grid);
        benchmark::DoNotOptimize(copy->Data());
        benchmark::ClobberMemory();
        copySeconds += BenchRun::SecondsSince(start);
        copy.reset();

        start = Clock::now();
        edit();
        benchmark::ClobberMemory();
        const double seconds = BenchRun::SecondsSince(start);
        editSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["copy_us"] = 1e6 * copySeconds / n;
    state.counters["edit_us"] = 1e6 * editSeconds / n;
    state.counters["ratio"] = editSeconds / copySeconds;
}

void BM_RefreshVsCopy(benchmark::State& state) {
    MapGrid grid = City();
    CubeEditMerge merge;
    Compare(state, grid, [&] {
        merge.Refresh(grid, WholeGrid);
        benchmark::DoNotOptimize(merge.typeMixed);
    });
}
BENCHMARK(BM_RefreshVsCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Times the Apply button's edit of the whole city against a copy of the grid: the controls with
// check turned on and off in turn (so that every edit changes the cubes it names) read into
// the merge, its edit made on the map as the document makes it and kept, then refreshes merges.
void ApplyVsCopy(benchmark::State& state, CubeEditMerge::Check CubeEditMerge::Controls::*check,
                 int refreshes) {
    CityMap map;
    map.grid = City();
    CubeEditMerge merge;
    merge.Refresh(map.grid, WholeGrid);
    CubeEditMerge::Controls controls = merge.ShownControls();
    MapEdit kept;
    bool on = false;
    Compare(state, map.grid, [&] {
        on = !on;
        controls.*check = on ? CubeEditMerge::Check::Checked : CubeEditMerge::Check::Clear;
        merge.ReadControls(controls, merge.PreviewBlock(), merge.PreviewFaceMixed());
        MapEdit edit = merge.Edit(map.grid, WholeGrid);
        edit.Pack();
        if (!edit.ApplyTo(map))
            state.SkipWithError("the edit did not fit");
        kept = std::move(edit);
        for (int i = 0; i < refreshes; ++i)
            merge.Refresh(map.grid, WholeGrid);
    });
}

// The edit of the write pass and its application, with one property set and everything mixed
// left alone, as after a merge of the whole city.
void BM_EditVsCopy(benchmark::State& state) {
    ApplyVsCopy(state, &CubeEditMerge::Controls::railway, 0);
}
BENCHMARK(BM_EditVsCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What pressing Apply costs in all: the edit, which the document makes and keeps, and the two
// merges that follow.
void BM_ApplyAndRefreshesVsCopy(benchmark::State& state) {
    ApplyVsCopy(state, &CubeEditMerge::Controls::flat, 2);
}
BENCHMARK(BM_ApplyAndRefreshesVsCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Undo and redo of a whole-grid Cube Edit Apply that changes every cube, as the document keeps
// it in its history: each iteration takes the step back and makes it again.
void UndoRedoVsCopy(benchmark::State& state, bool undo) {
    CityMap map;
    map.grid = City();
    for (size_t i = 0; i < MapGrid::CubeCount; ++i)
        map.grid.Data()[i].SetFlat(false);
    CubeEditMerge merge;
    merge.Refresh(map.grid, WholeGrid);
    CubeEditMerge::Controls controls = merge.ShownControls();
    controls.flat = CubeEditMerge::Check::Checked;
    merge.ReadControls(controls, merge.PreviewBlock(), merge.PreviewFaceMixed());
    MapEdit edit = merge.Edit(map.grid, WholeGrid);
    if (!edit.ApplyTo(map)) {
        state.SkipWithError("the edit did not fit");
        return;
    }
    EditHistory history;
    history.Push(std::move(edit), "Cube Edit");
    state.counters["step_bytes"] = double(history.ByteCost());

    double copySeconds = 0, stepSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        auto copy = std::make_unique<MapGrid>(map.grid);
        benchmark::DoNotOptimize(copy->Data());
        benchmark::ClobberMemory();
        copySeconds += BenchRun::SecondsSince(start);
        copy.reset();

        // The other half of the pair, untimed.
        if (!undo && !history.Undo(map))
            state.SkipWithError("the undo did not fit");
        start = Clock::now();
        const bool done = undo ? history.Undo(map) : history.Redo(map);
        benchmark::ClobberMemory();
        const double seconds = BenchRun::SecondsSince(start);
        if (!done)
            state.SkipWithError("the step did not fit");
        if (undo && !history.Redo(map))
            state.SkipWithError("the redo did not fit");
        stepSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    state.counters["copy_us"] = 1e6 * copySeconds / n;
    state.counters["step_us"] = 1e6 * stepSeconds / n;
    state.counters["ratio"] = stepSeconds / copySeconds;
}

void BM_UndoWholeGridCubeEditVsCopy(benchmark::State& state) {
    UndoRedoVsCopy(state, true);
}
BENCHMARK(BM_UndoWholeGridCubeEditVsCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RedoWholeGridCubeEditVsCopy(benchmark::State& state) {
    UndoRedoVsCopy(state, false);
}
BENCHMARK(BM_RedoWholeGridCubeEditVsCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace t7

BENCHMARK_MAIN();
