// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/MapChecker.h"

#include "core/format/CompressedLayout.h"
#include "core/map/CityMap.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace t7 {

namespace {

// Checks the cubes and objects of a map against a style's summary and keeps the problems in three
// pairs of lists, for the whole map, the cubes and the objects, each pair split into errors and
// warnings. Every list is filled in sorted order, so the rows are just the six lists read one
// after another. CheckAll has to run first, since it stores the style and car models that later
// checks read. Recheck then replaces only the affected stretch of the cube lists, but builds the
// object lists anew.
constexpr size_t ErrorList = 0, WarningList = 1;
// Object positions count 64 units to a cube, so x = 130 lies in cube column 130 / 64 = 2.
constexpr int UnitsPerCube = 64;

size_t ListOf(MapProblem::Code code) {
    return MapProblem::SeverityOf(code) == MapProblem::Severity::Error ? ErrorList : WarningList;
}

// The order of cube problems within one list: by cube, then code and face.
bool CubeBefore(const MapProblem& a, const MapProblem& b) {
    const size_t at = MapGrid::Index(a.x, a.y, a.z), bt = MapGrid::Index(b.x, b.y, b.z);
    if (at != bt)
        return at < bt;
    // Within one severity this must agree with MapProblem::Before, because the lists are shown as
    // they stand and not sorted again.
    if (a.code != b.code)
        return a.code < b.code;
    return a.face < b.face;
}

// The 14 bytes of an object record as two numbers, for finding equal records.
struct RecordKey {
    uint64_t low = 0, high = 0;

    explicit RecordKey(const MapObject& object) {
        static_assert(sizeof(MapObject) <= 2 * sizeof(uint64_t));
        // Bytes that the record does not fill stay zero, so they cannot make two equal records
        // differ.
        uint8_t bytes[2 * sizeof(uint64_t)] = {};
        std::memcpy(bytes, &object, sizeof object);
        std::memcpy(&low, bytes, sizeof low);
        std::memcpy(&high, bytes + sizeof low, sizeof high);
    }
    // Which key is smaller means nothing for the map; the order only has to bring equal records
    // side by side.
    friend auto operator<=>(const RecordKey&, const RecordKey&) = default;
};

constexpr uint32_t NoEarlier = UINT32_MAX;

// For each object, the index of the first earlier object equal to it in all 14 bytes, or
// NoEarlier. Found by sorting rather than hashing: the records come from the file, and a file
// made to collide in a hash would make the lookups quadratic in the number of objects.
std::vector<uint32_t> EarlierEqualObjects(const std::vector<MapObject>& objects) {
    std::vector<std::pair<RecordKey, uint32_t>> sorted;
    sorted.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
        sorted.emplace_back(RecordKey(objects[i]), uint32_t(i));
    // Pairs compare by record and then by index, so in a run of equal records the indices rise and
    // the first belongs to the earliest object.
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint32_t> earlier(objects.size(), NoEarlier);
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].first == sorted[i - 1].first) {
            // A neighbour that already has an earlier equal passes that index on, so the whole run
            // names its first object. With equal objects 2, 5 and 9, object 5 gets 2 from its
            // neighbour, and 9 gets the 2 noted for 5 rather than 5 itself.
            const uint32_t first = earlier[sorted[i - 1].second];
            earlier[sorted[i].second] = first == NoEarlier ? sorted[i - 1].second : first;
        }
    }
    return earlier;
}

} // namespace

void MapChecker::CheckAll(const CityMap& map, StyleSummary style) {
    // The style has to be stored first: the car models are derived from it, and the checks below
    // read both members.
    m_style = std::move(style);
    m_carModels = map.CarModelsForWriting(m_style.carModels);
    Lists found;
    const Block* cubes = map.grid.Data();
    // Layer, row, column is the order of MapGrid::Index, so the cube lists come out sorted. The
    // binary search and the merge in Recheck rely on that.
    for (int z = 0; z < MapGrid::Layers; ++z) {
        for (int y = 0; y < MapGrid::Height; ++y) {
            for (int x = 0; x < MapGrid::Width; ++x)
                CheckCube(x, y, z, cubes[MapGrid::Index(x, y, z)], found);
        }
    }
    m_cubes = std::move(found);
    CheckBlockCount(map);
    CheckObjects(map);
}

void MapChecker::Recheck(const CityMap& map, const CubeBox& box, bool objects) {
    const CubeBox cut = box.ClippedToGrid();
    if (!cut.IsEmpty()) {
        Lists found;
        for (int z = cut.z0; z <= cut.z1; ++z) {
            for (int y = cut.y0; y <= cut.y1; ++y) {
                for (int x = cut.x0; x <= cut.x1; ++x)
                    CheckCube(x, y, z, map.grid.At(x, y, z), found);
            }
        }
        // Only the stretch of each list between the box's first and last cube can change.
        MapProblem first; // the first code and face of the box's first cube
        // Code{} is the lowest code and the default face is the lowest face, so no problem of this
        // cube sorts before the probe. With the default code, TooManyBlocks, the search would skip
        // the cube's own problems.
        first.code = MapProblem::Code{};
        first.x = cut.x0, first.y = cut.y0, first.z = cut.z0;
        const size_t last = MapGrid::Index(cut.x1, cut.y1, cut.z1);
        for (size_t list = 0; list < Severities; ++list) {
            std::vector<MapProblem>& problems = m_cubes[list];
            const auto from = std::lower_bound(problems.begin(), problems.end(), first, CubeBefore);
            const auto to = std::find_if(from, problems.end(), [&](const MapProblem& p) {
                return MapGrid::Index(p.x, p.y, p.z) > last;
            });
            // The box is not one run in index order. For x 10 to 12 and y 5 to 6 in one layer,
            // cube x 200, y 5 lies between its first and last cube without being in it. Problems
            // of such cubes are kept, and those of cubes in the box give way to the new ones in
            // found.
            std::vector<MapProblem> stretch;
            std::copy_if(from, to, std::back_inserter(stretch),
                         [&](const MapProblem& p) { return !cut.Contains(p.x, p.y, p.z); });
            std::vector<MapProblem> merged;
            merged.reserve(stretch.size() + found[list].size());
            // Both inputs are already in CubeBefore order, the stretch as part of a sorted list
            // and found through the loop order above, so one merge keeps the list sorted.
            std::merge(stretch.begin(), stretch.end(), found[list].begin(), found[list].end(),
                       std::back_inserter(merged), CubeBefore);
            // Erasing ends the use of from and to; the returned iterator marks where the merged
            // stretch belongs.
            const auto at = problems.erase(from, to);
            problems.insert(at, merged.begin(), merged.end());
        }
        CheckBlockCount(map);
    }
    if (!cut.IsEmpty() || objects) {
        // A car index can now name a model that was not kept before.
        m_carModels = map.CarModelsForWriting(m_style.carModels);
        CheckObjects(map);
    }
}

// Adds problems by rising code, and side tiles by rising face. Together with the callers' cube
// order this leaves found sorted without a sort.
void MapChecker::CheckCube(int x, int y, int z, const Block& block, Lists& found) const {
    if (block.IsEmpty())
        return;
    auto add = [&](MapProblem::Code code, uint32_t value, uint32_t limit,
                   MapProblem::Face face = MapProblem::Left) {
        MapProblem p;
        p.code = code;
        p.place = MapProblem::Place::Cube;
        p.face = face;
        p.x = x, p.y = y, p.z = z;
        p.value = value;
        p.limit = limit;
        found[ListOf(code)].push_back(p);
    };
    // A negative count is taken as 0. Cast directly it would become a huge number, and no tile
    // would be reported.
    const uint32_t lids = uint32_t(std::max(m_style.lidTileCount, 0));
    const uint32_t sides = uint32_t(std::max(m_style.sideTileCount, 0));
    // Tile 0 is never reported, even for a style with no tiles. With 120 lid tiles, number 119
    // passes and 120 is the first one missing.
    if (block.lid != 0 && block.lid >= lids)
        add(MapProblem::Code::LidTileMissing, block.lid, lids);
    // These must stand in the order of MapProblem::Face, because f is both the index here and the
    // face that is reported.
    const uint8_t faces[] = {block.left, block.right, block.top, block.bottom};
    for (uint8_t f = MapProblem::Left; f <= MapProblem::Bottom; ++f) {
        if (faces[f] != 0 && faces[f] >= sides)
            add(MapProblem::Code::SideTileMissing, faces[f], sides, MapProblem::Face(f));
    }
    // The limit stays 0 here and for block types, since their messages take the bound from Block.
    if (block.Slope() >= Block::SlopeShapes)
        add(MapProblem::Code::SlopeUnknown, uint32_t(block.Slope()), 0);
    if (block.BlockType() >= Block::NamedKinds)
        add(MapProblem::Code::BlockTypeUnknown, uint32_t(block.BlockType()), 0);
}

void MapChecker::CheckBlockCount(const CityMap& map) {
    // Cleared before the early return, so that a map back within the limit loses its old problem.
    for (auto& list : m_whole)
        list.clear();
    const size_t blocks = CompressedLayout::CountDistinctBlocks(map.grid);
    if (blocks <= CompressedLayout::MaxFileBlocks)
        return;
    MapProblem p;
    p.code = MapProblem::Code::TooManyBlocks;
    p.place = MapProblem::Place::Map;
    p.value = uint32_t(blocks);
    m_whole[ListOf(p.code)].push_back(p);
}

void MapChecker::CheckObjects(const CityMap& map) {
    Lists found;
    // At most 256 car models count, however many the style lists.
    const size_t styleCars = std::min<size_t>(m_style.carModels.size(), 256);
    const uint32_t objectTypes = uint32_t(std::max(m_style.objectCount, 0));
    const std::vector<uint32_t> earlierOf = EarlierEqualObjects(map.objects);
    for (size_t i = 0; i < map.objects.size(); ++i) {
        const MapObject& o = map.objects[i];
        auto add = [&](MapProblem::Code code, uint32_t value, uint32_t limit = 0) {
            MapProblem p;
            p.code = code;
            p.place = MapProblem::Place::Object;
            p.car = o.IsCar();
            p.object = uint32_t(i);
            p.value = value;
            p.limit = limit;
            found[ListOf(code)].push_back(p);
            // The pointer holds only until the next problem goes into the same list, so callers
            // fill in the position at once.
            return &found[ListOf(code)].back();
        };
        if (!o.IsCar() && o.type >= objectTypes)
            add(MapProblem::Code::ObjectTypeMissing, o.type, objectTypes);
        const bool outside = IsOutsideMap(o);
        if (outside) {
            MapProblem* p = add(MapProblem::Code::ObjectOutsideMap, 0);
            p->x = o.x, p->y = o.y, p->z = o.z;
        }
        // This code sorts before ObjectOutsideMap but may be added after it, because the two go to
        // different lists. The value is the model the writers give for this car index, or the bare
        // index when there is none.
        if (o.IsCar() && o.type >= styleCars)
            add(MapProblem::Code::CarModelMissing,
                o.type < m_carModels.size() ? m_carModels[o.type] : o.type);
        // Only an object inside the map has a cube to look up; for others the divided position
        // would lie beyond the grid.
        if (!outside) {
            const int x = o.x / UnitsPerCube, y = o.y / UnitsPerCube, z = o.z / UnitsPerCube;
            const Block& block = map.grid.At(x, y, z);
            if (block.BlockType() == Block::Building && !block.IsFlat()) {
                MapProblem* p = add(MapProblem::Code::ObjectBuried, 0);
                p->x = x, p->y = y, p->z = z;
            }
        }
        if (earlierOf[i] != NoEarlier)
            add(MapProblem::Code::DuplicateObject, earlierOf[i]);
    }
    m_objects = std::move(found);
}

std::array<const std::vector<MapProblem>*, 3 * MapChecker::Severities>
MapChecker::Segments() const {
    // MapProblem::Before compares severity first and then place, in the order map, cube, object.
    // At and List both take their row order from this array.
    return {&m_whole[ErrorList],   &m_cubes[ErrorList],   &m_objects[ErrorList],
            &m_whole[WarningList], &m_cubes[WarningList], &m_objects[WarningList]};
}

size_t MapChecker::Count() const {
    return ErrorCount() + WarningCount();
}

size_t MapChecker::ErrorCount() const {
    return m_whole[ErrorList].size() + m_cubes[ErrorList].size() + m_objects[ErrorList].size();
}

size_t MapChecker::WarningCount() const {
    return m_whole[WarningList].size() + m_cubes[WarningList].size() +
           m_objects[WarningList].size();
}

// Takes the size of each list off row until row falls inside one. With 1 map error, 4 cube errors
// and 3 object errors, row 6 becomes 5 and then 1, the second object error. The reference is good
// only until the next check replaces the lists.
const MapProblem& MapChecker::At(size_t row) const {
    for (const std::vector<MapProblem>* segment : Segments()) {
        if (row < segment->size())
            return (*segment)[row];
        row -= segment->size();
    }
    static const MapProblem none; // row >= Count(): a broken precondition
    return none;
}

std::vector<MapProblem> MapChecker::List() const {
    std::vector<MapProblem> all;
    all.reserve(Count());
    for (const std::vector<MapProblem>* segment : Segments())
        all.insert(all.end(), segment->begin(), segment->end());
    return all;
}

bool MapChecker::IsOutsideMap(const MapObject& object) {
    // The bound itself is outside: x = 16383 still falls in cube column 255, and 16384 does not.
    return object.x >= MapGrid::Width * UnitsPerCube ||
           object.y >= MapGrid::Height * UnitsPerCube || object.z >= MapGrid::Layers * UnitsPerCube;
}

UiText MapChecker::CountText(size_t errors, size_t warnings) {
    // Zero takes the plural, as in "0 errors, 1 warning". Each half is a text of its own, which
    // the last line puts into the joining pattern.
    UiText errorText = errors == 1 ? T7_TR("t7::MapChecker", "1 error")
                                   : T7_TR("t7::MapChecker", "%1 errors").Arg(errors);
    UiText warningText = warnings == 1 ? T7_TR("t7::MapChecker", "1 warning")
                                       : T7_TR("t7::MapChecker", "%1 warnings").Arg(warnings);
    return T7_TR("t7::MapChecker", "%1, %2").Arg(std::move(errorText)).Arg(std::move(warningText));
}

} // namespace t7
