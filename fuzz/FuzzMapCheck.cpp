// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds fuzz inputs (see MapFuzzInput) that the map reader accepts to the map check: whatever
// the file holds, every cube, object and car index stays a lookup inside the check's tables, the
// problems come out in list order with their texts, and checking again only what changed gives
// what checking everything gave.
//
// A map can have millions of problems, nearly all alike: the texts of one kind (code, face, car
// or not) are built the same way, so only the first problem of each kind is written out.

#include "MapFuzzInput.h"

#include "core/check/MapChecker.h"
#include "core/format/MapReader.h"
#include "core/map/CityMap.h"

#include <bitset>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// A box from the input's last bytes, reaching past the grid as a view's box may.
t7::CubeBox BoxFrom(const uint8_t* data, size_t size) {
    uint8_t b[6] = {};
    for (size_t i = 0; i < 6 && i < size; ++i)
        b[i] = data[size - 1 - i];
    return {b[0] - 8, b[1] - 8, b[2] % 10 - 2, b[0] + b[3] % 32, b[1] + b[4] % 32, b[5] % 10};
}

// A number of its own for each code, face and car flag.
size_t KindOf(const t7::MapProblem& p) {
    return (size_t(p.code) * 4 + p.face) * 2 + size_t(p.car);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Reused from input to input, as the editor reuses its one map.
    static t7::CityMap map;
    static std::vector<uint8_t> file;
    t7::MapFuzzInput::ExpandInto({data, size}, file);
    if (!t7::MapReader::Parse(file, map))
        return -1;
    // A small style, so that tiles, object types and cars go missing; one model twice.
    const t7::StyleSummary style{30, 40, 5, {3, 7, 3, 250}};
    map.BindCars(style.carModels);

    t7::MapChecker checker;
    checker.CheckAll(map, style);
    const std::vector<t7::MapProblem> all = checker.List();
    Require(all.size() == checker.Count());
    Require(checker.ErrorCount() + checker.WarningCount() == all.size());
    std::string text;
    std::bitset<(size_t(t7::MapProblem::Code::TooManyBlocks) + 1) * 4 * 2> written;
    for (size_t i = 0; i < all.size(); ++i) {
        Require(i == 0 || t7::MapProblem::Before(all[i - 1], all[i]));
        Require(all[i].IsError() == (i < checker.ErrorCount()));
        if (written.test(KindOf(all[i])))
            continue;
        written.set(KindOf(all[i]));
        text.clear();
        all[i].AppendLine(text);
        Require(text.size() > 10);
    }

    // Nothing changed, but a box and the objects are said to have: the same problems.
    checker.Recheck(map, BoxFrom(data, size), true);
    Require(checker.List() == all);
    return 0;
}
