// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/MapEdit.h"

#include "core/map/CityMap.h"
#include "core/map/MapGrid.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace t7 {

namespace {

// Whether the cubes of the box (inside the grid) are values, x fastest, then y, then z.
bool Holds(const MapGrid& grid, const CubeBox& b, const std::vector<Block>& values) {
    // The values lie row after row without gaps, so this pointer moves on by one box width per row
    // while the grid is addressed afresh each time. Nothing here checks the vector's length; the
    // caller must have made sure that it holds one entry for each cube of the box.
    const Block* at = values.data();
    const size_t width = size_t(b.Nx());
    for (int z = b.z0; z <= b.z1; ++z)
        for (int y = b.y0; y <= b.y1; ++y, at += width)
            if (std::memcmp(&grid.At(b.x0, y, z), at, sizeof(Block) * width) != 0)
                return false;
    return true;
}

// Turns the 64-bit form of a cube back into a Block. It also lets the XOR of two cubes be stored
// as a Block, so that a packed difference takes the same room as one side of the change.
Block FromBits(uint64_t v) {
    Block b;
    std::memcpy(static_cast<void*>(&b), &v, sizeof v);
    return b;
}

// Writes in the order Holds reads, and relies on the same precondition: a box inside the grid and
// one value per cube.
void Write(MapGrid& grid, const CubeBox& b, const std::vector<Block>& values) {
    const Block* at = values.data();
    const size_t width = size_t(b.Nx());
    for (int z = b.z0; z <= b.z1; ++z)
        for (int y = b.y0; y <= b.y1; ++y, at += width)
            std::copy_n(at, width, &grid.At(b.x0, y, z));
}

} // namespace

// Records the box as the grid holds it now and hands out the after side for the caller to fill in;
// the grid itself stays as it is until the edit is applied. The span covers the clipped box, so
// asking for x -2 to 3 gives rows of 4 cubes, not 6. Fill it before Pack, which overwrites these
// values with differences.
std::span<Block> MapEdit::ChangeBlocks(const MapGrid& grid, const CubeBox& box) {
    const CubeBox cut = box.ClippedToGrid();
    if (cut.IsEmpty())
        return {};
    BlockChange change;
    change.box = cut;
    change.before.reserve(cut.CubeCount());
    const size_t width = size_t(cut.Nx());
    for (int z = cut.z0; z <= cut.z1; ++z)
        for (int y = cut.y0; y <= cut.y1; ++y) {
            const Block* row = &grid.At(cut.x0, y, z);
            change.before.insert(change.before.end(), row, row + width);
        }
    // Starting from a copy means that cubes the caller leaves alone count as unchanged.
    change.values = change.before;
    m_changes.emplace_back(std::move(change));
    return std::get<BlockChange>(m_changes.back()).values;
}

void MapEdit::ChangeRun(const MapGrid& grid, int x, int y, int z, std::span<const Block> after) {
    // Contains comes first, so Width - x is positive when it is cast to an unsigned type. A run
    // reaching past the end of its row is dropped whole, not cut.
    if (after.empty() || !MapGrid::Contains(x, y, z) || after.size() > size_t(MapGrid::Width - x))
        return;
    const Block* row = &grid.At(x, y, z);
    // Equal cubes are trimmed from both ends of the run. With A B C D becoming A X C Y, first ends
    // at 1 and end at 4; the unchanged C in between stays in and is stored as a zero difference.
    size_t first = 0;
    while (first < after.size() && row[first] == after[first])
        ++first;
    if (first == after.size())
        return;
    // The loop needs no lower bound: the cube at first is known to differ, so it stops there at
    // the latest.
    size_t end = after.size();
    while (row[end - 1] == after[end - 1])
        --end;
    // The box includes both its edges, hence the - 1: a run at x 10 with first 1 and end 4 covers
    // columns 11 to 13.
    const int32_t left = int32_t(x + int(first)), right = int32_t(x + int(end) - 1);

    // The same columns of the next row of the layer continue the change before.
    BlockChange* joined = m_changes.empty() ? nullptr : std::get_if<BlockChange>(&m_changes.back());
    // Appending a row keeps the values in box order (x, then y) just when the columns match, the
    // box is one layer deep and the row is the very next one. The change must also be packed
    // already, as one from ChangeBlocks holds plain cubes rather than differences.
    if (joined && joined->packed && joined->box.x0 == left && joined->box.x1 == right &&
        joined->box.z0 == z && joined->box.z1 == z && joined->box.y1 + 1 == y) {
        joined->box.y1 = y;
    } else {
        BlockChange change;
        change.box = {left, y, z, right, y, z};
        change.packed = true;
        m_changes.emplace_back(std::move(change));
        joined = &std::get<BlockChange>(m_changes.back());
    }
    const size_t width = end - first;
    std::vector<Block>& values = joined->values;
    const size_t at = values.size();
    values.resize(at + width);
    Block* out = values.data() + at;
    // The sums carry on from the rows joined before, in the order in which Flip will visit the
    // cubes, so that both arrive at the same digest.
    Digest before = joined->beforeDigest, afterDigest = joined->afterDigest;
    for (size_t i = first; i < end; ++i) {
        // XOR serves both directions: with from 1100 and to 1010 the difference is 0110, which
        // turns 1100 into 1010 and 1010 back into 1100. The before side therefore need not be
        // kept, just its digest.
        const uint64_t from = row[i].Bits(), to = after[i].Bits();
        before.Add(from);
        afterDigest.Add(to);
        *out++ = FromBits(from ^ to);
    }
    joined->beforeDigest = before;
    joined->afterDigest = afterDigest;
}

// Rows are visited in y order within a layer, so that ChangeRun can join neighbouring rows that
// differ in the same columns. Rows that are equal add nothing.
void MapEdit::ReplaceGrid(const MapGrid& current, const MapGrid& next) {
    for (int z = 0; z < MapGrid::Layers; ++z)
        for (int y = 0; y < MapGrid::Height; ++y)
            ChangeRun(current, 0, y, z, std::span<const Block>(&next.At(0, y, z), MapGrid::Width));
}

// The old cube is read from the grid, which is not changed here. A cube may come up just once in a
// list: MakeCubes flips entry by entry, so a second entry would see what the first one left and
// the digests would not match.
void MapEdit::ChangeCube(const MapGrid& grid, int x, int y, int z, const Block& after) {
    if (!MapGrid::Contains(x, y, z))
        return;
    const Block& before = grid.At(x, y, z);
    if (before == after)
        return;
    // Only the last change is extended. Once a change of another kind follows a list, the next
    // cube starts a new list, which keeps the changes in the order they were made.
    CubeListChange* list =
        m_changes.empty() ? nullptr : std::get_if<CubeListChange>(&m_changes.back());
    if (!list) {
        m_changes.emplace_back(CubeListChange{});
        list = &std::get<CubeListChange>(m_changes.back());
    }
    list->indexes.push_back(uint32_t(MapGrid::Index(x, y, z)));
    list->values.push_back(FromBits(before.Bits() ^ after.Bits()));
    list->beforeDigest.Add(before.Bits());
    list->afterDigest.Add(after.Bits());
}

// An empty before side marks an insertion, an empty after side a removal. The index is the
// position at the moment this change runs, after the earlier ones of the edit: removing records 2
// and 3 in that order takes index 2 twice.
void MapEdit::InsertObject(size_t index, const MapObject& record) {
    m_changes.emplace_back(ObjectChange{index, std::nullopt, record});
}

void MapEdit::EraseObject(size_t index, const MapObject& record) {
    m_changes.emplace_back(ObjectChange{index, record, std::nullopt});
}

void MapEdit::ChangeObject(size_t index, const MapObject& before, const MapObject& after) {
    m_changes.emplace_back(ObjectChange{index, before, after});
}

// Both sides are held whole behind shared pointers to const, so copies of the edit share them
// instead of duplicating the data.
void MapEdit::ChangeSections(const CityMap& before, const CityMap& after) {
    m_changes.emplace_back(SectionsChange{std::make_shared<const Sections>(Sections::Of(before)),
                                          std::make_shared<const Sections>(Sections::Of(after))});
}

MapEdit::Sections MapEdit::Sections::Of(const CityMap& map) {
    return {map.passThroughData, map.passThroughBlock, map.passThroughRecords, map.unboundCarModels,
            map.boundCarCount};
}

bool MapEdit::Sections::IsIn(const CityMap& map) const {
    return map.passThroughData == passThroughData && map.passThroughBlock == passThroughBlock &&
           map.passThroughRecords == passThroughRecords &&
           map.unboundCarModels == unboundCarModels && map.boundCarCount == boundCarCount;
}

void MapEdit::Sections::WriteTo(CityMap& map) const {
    // Copied first, so that running out of memory leaves map as it was.
    std::vector<uint8_t> data = passThroughData;
    std::vector<PassThroughRecord> records = passThroughRecords;
    std::vector<uint8_t> models = unboundCarModels;
    // Swapping vectors needs no memory; the map's old contents are freed with the locals on
    // return.
    map.passThroughData.swap(data);
    map.passThroughBlock = passThroughBlock;
    map.passThroughRecords.swap(records);
    map.unboundCarModels.swap(models);
    map.boundCarCount = boundCarCount;
}

size_t MapEdit::Sections::ByteCost() const {
    return passThroughData.capacity() + passThroughRecords.capacity() * sizeof(PassThroughRecord) +
           unboundCarModels.capacity();
}

// Counts capacity rather than size, as that is what is really allocated. An object change adds
// nothing beyond its slot in m_changes, and sections are counted in full even when a copy of the
// edit shares them.
size_t MapEdit::ByteCost() const {
    size_t bytes = sizeof(MapEdit) + m_changes.capacity() * sizeof(Change);
    for (const Change& change : m_changes) {
        if (const auto* blocks = std::get_if<BlockChange>(&change))
            bytes += (blocks->values.capacity() + blocks->before.capacity()) * sizeof(Block);
        else if (const auto* cubes = std::get_if<CubeListChange>(&change))
            bytes += cubes->values.capacity() * sizeof(Block) +
                     cubes->indexes.capacity() * sizeof(uint32_t);
        else if (const auto* sections = std::get_if<SectionsChange>(&change))
            bytes +=
                2 * sizeof(Sections) + sections->before->ByteCost() + sections->after->ByteCost();
    }
    return bytes;
}

CubeBox MapEdit::BlockBounds() const {
    CubeBox bounds;
    for (const Change& change : m_changes) {
        if (const auto* blocks = std::get_if<BlockChange>(&change))
            bounds = bounds.United(blocks->box);
        else if (const auto* cubes = std::get_if<CubeListChange>(&change))
            bounds = bounds.United(Bounds(*cubes));
    }
    return bounds;
}

CubeBox MapEdit::Bounds(const CubeListChange& change) {
    // The limits start beyond the opposite ends, so the first cube sets all six. The index is
    // taken apart with x fastest: 2 * Width + 5 gives x 5, y 2, z 0.
    int32_t low[3] = {MapGrid::Width, MapGrid::Height, MapGrid::Layers}, high[3] = {-1, -1, -1};
    for (uint32_t index : change.indexes) {
        const int32_t at[3] = {int32_t(index % MapGrid::Width),
                               int32_t(index / MapGrid::Width % MapGrid::Height),
                               int32_t(index / (MapGrid::Width * MapGrid::Height))};
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], at[axis]);
            high[axis] = std::max(high[axis], at[axis]);
        }
    }
    // high is still -1 only when the list had no cubes.
    if (high[0] < 0)
        return {};
    return {low[0], low[1], low[2], high[0], high[1], high[2]};
}

bool MapEdit::ChangesObjects() const {
    return std::any_of(m_changes.begin(), m_changes.end(), [](const Change& change) {
        return std::holds_alternative<ObjectChange>(change);
    });
}

// Brings the edit into its compact form: changes without effect are dropped, and plain boxes
// become differences with two digests. What is kept stays in order, since object indexes depend on
// the changes before them. Packing again does no harm, because boxes already packed skip the
// conversion.
void MapEdit::Pack() {
    std::vector<Change> kept;
    kept.reserve(m_changes.size());
    for (Change& change : m_changes) {
        if (auto* record = std::get_if<ObjectChange>(&change)) {
            // An insertion or removal has one side empty and is kept; just a replacement by an
            // equal record goes, and as it leaves the list's length alone, later indexes still
            // fit.
            if (!(record->before && record->after && *record->before == *record->after))
                kept.push_back(std::move(change));
            continue;
        }
        if (auto* sections = std::get_if<SectionsChange>(&change)) {
            if (!(*sections->before == *sections->after))
                kept.push_back(std::move(change));
            continue;
        }
        if (auto* cubes = std::get_if<CubeListChange>(&change)) {
            // Packed as it was built, and never empty: a cube that stays is never added.
            if (cubes->values.capacity() > cubes->values.size() + cubes->values.size() / 16) {
                // Spare room up to a sixteenth is tolerated to save a reallocation: 160 values are
                // left alone up to a capacity of 170.
                cubes->values.shrink_to_fit();
                cubes->indexes.shrink_to_fit();
            }
            kept.push_back(std::move(change));
            continue;
        }
        auto& blocks = std::get<BlockChange>(change);
        if (!blocks.packed) {
            if (blocks.before.size() != blocks.values.size())
                continue; // cannot happen: both sides are made together
            bool changes = false;
            for (size_t i = 0; i < blocks.values.size(); ++i) {
                const uint64_t from = blocks.before[i].Bits(), to = blocks.values[i].Bits();
                blocks.beforeDigest.Add(from);
                blocks.afterDigest.Add(to);
                blocks.values[i] = FromBits(from ^ to);
                changes = changes || from != to;
            }
            // Swapping with an empty vector gives the memory back, which clear() would not do.
            std::vector<Block>().swap(blocks.before);
            blocks.packed = true;
            if (!changes)
                continue;
        }
        // Joined runs may have left room behind them.
        if (blocks.values.capacity() > blocks.values.size() + blocks.values.size() / 16)
            blocks.values.shrink_to_fit();
        kept.push_back(std::move(change));
    }
    m_changes = std::move(kept);
}

void MapEdit::Append(MapEdit later) {
    m_changes.reserve(m_changes.size() + later.m_changes.size());
    for (Change& change : later.m_changes) {
        const auto* next = std::get_if<ObjectChange>(&change);
        auto* last =
            next && !m_changes.empty() ? std::get_if<ObjectChange>(&m_changes.back()) : nullptr;
        // Successive changes of one record fold into one: A to B, then B to C, becomes A to C, and
        // a way back to A vanishes, as does an insertion followed by its removal. Only direct
        // neighbours are joined, since a change in between could have shifted the indexes.
        if (last && last->index == next->index && last->after == next->before) {
            last->after = next->after;
            if (last->before == last->after)
                m_changes.pop_back();
            continue;
        }
        m_changes.push_back(std::move(change));
    }
}

bool MapEdit::ApplyTo(CityMap& map) const {
    return Run(map, true);
}

bool MapEdit::RevertOn(CityMap& map) const {
    return Run(map, false);
}

bool MapEdit::Run(CityMap& map, bool forward) const {
    const size_t n = m_changes.size();
    // Reverting walks from the last change to the first, so each one meets the map as it was right
    // after it was made.
    const auto nth = [&](size_t i) -> const Change& { return m_changes[forward ? i : n - 1 - i]; };

    // Room for the most records the list holds on the way, so that no insert below needs memory
    // and a refused change can always be taken back.
    int64_t count = int64_t(map.objects.size());
    // Tracks the peak, not the final length: 10 records with two insertions and then a removal
    // need room for 12. Taking changes back passes through the same lengths.
    int64_t most = count;
    for (size_t i = 0; i < n; ++i)
        if (const auto* c = std::get_if<ObjectChange>(&nth(i))) {
            count += int64_t((forward ? c->after : c->before).has_value()) -
                     int64_t((forward ? c->before : c->after).has_value());
            most = std::max(most, count);
        }
    try {
        map.objects.reserve(size_t(most));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }

    for (size_t done = 0; done < n; ++done) {
        if (!Make(map, nth(done), forward)) {
            // The refused change left the map as it found it, so taking back starts with the one
            // before it: if change 2 refuses, 1 and then 0 are made in the opposite direction.
            while (done-- > 0)
                Make(map, nth(done), !forward);
            return false;
        }
    }
    return true;
}

bool MapEdit::Make(CityMap& map, const Change& change, bool forward) {
    if (const auto* blocks = std::get_if<BlockChange>(&change)) {
        const CubeBox& box = blocks->box;
        // Checked before any cube is touched, because the functions below walk the grid and the
        // values by the box alone.
        if (!box.InsideGrid() || blocks->values.size() != box.CubeCount())
            return false;
        if (blocks->packed)
            return MakePacked(map.grid, *blocks, forward);
        // An unpacked box still has both sides in full, so the grid can be compared before
        // anything is written.
        const std::vector<Block>& from = forward ? blocks->before : blocks->values;
        const std::vector<Block>& to = forward ? blocks->values : blocks->before;
        if (from.size() != box.CubeCount() || !Holds(map.grid, box, from))
            return false;
        Write(map.grid, box, to);
        return true;
    }
    if (const auto* cubes = std::get_if<CubeListChange>(&change))
        return MakeCubes(map.grid, *cubes, forward);

    if (const auto* sections = std::get_if<SectionsChange>(&change)) {
        if (!(forward ? sections->before : sections->after)->IsIn(map))
            return false;
        try {
            (forward ? sections->after : sections->before)->WriteTo(map);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    // Two sides replace the record, a lone from removes it and a lone to inserts it.
    const auto& record = std::get<ObjectChange>(change);
    const std::optional<MapObject>& from = forward ? record.before : record.after;
    const std::optional<MapObject>& to = forward ? record.after : record.before;
    std::vector<MapObject>& objects = map.objects;
    // The index is clamped so that the iterator stays within the list even when the index does not
    // fit; the checks below then refuse. Of 5 records, index 5 is valid for an insertion, which
    // appends, but not for a replacement or removal.
    const auto at = objects.begin() + std::ptrdiff_t(std::min(record.index, objects.size()));
    if (from) {
        if (record.index >= objects.size() || !(objects[record.index] == *from))
            return false;
        if (to)
            objects[record.index] = *to;
        else
            objects.erase(at);
    } else if (to) {
        if (record.index > objects.size())
            return false;
        objects.insert(at, *to);
    }
    return true;
}

bool MapEdit::MakePacked(MapGrid& grid, const BlockChange& change, bool forward) {
    // One pass: each cube is summed as it is and turned into its other side; when the sums show
    // that the box did not hold the side the change starts from, a second pass turns it back.
    Digest seen;
    Flip(grid, change.box, change.values, &seen);
    // The comparison is essential, as XOR would turn whatever cubes it meets into something
    // without any sign of a mismatch.
    if (seen == (forward ? change.beforeDigest : change.afterDigest))
        return true;
    Flip(grid, change.box, change.values, nullptr);
    return false;
}

bool MapEdit::MakeCubes(MapGrid& grid, const CubeListChange& change, bool forward) {
    if (change.indexes.size() != change.values.size())
        return false;
    const size_t n = change.indexes.size();
    // All indexes are checked before the first flip, since the flips write through a bare pointer
    // and a refusal must leave the grid unchanged.
    if (std::any_of(change.indexes.begin(), change.indexes.end(),
                    [](uint32_t index) { return index >= MapGrid::CubeCount; }))
        return false;
    Block* cubes = grid.Data();
    const auto flip = [&](size_t i) {
        Block& cube = cubes[change.indexes[i]];
        const uint64_t v = cube.Bits();
        cube = FromBits(v ^ change.values[i].Bits());
        return v;
    };
    // As for a packed box: flip every cube while summing what it was, and flip them all back
    // when the sums show the list did not start from the side expected.
    Digest seen;
    for (size_t i = 0; i < n; ++i)
        seen.Add(flip(i));
    if (seen == (forward ? change.beforeDigest : change.afterDigest))
        return true;
    for (size_t i = 0; i < n; ++i)
        flip(i);
    return false;
}

// Applies the differences in place; running it twice restores the cubes. With seen it also sums
// each cube as it was before the flip; without it, as when turning back, that work is left out.
void MapEdit::Flip(MapGrid& grid, const CubeBox& b, const std::vector<Block>& diff, Digest* seen) {
    const Block* at = diff.data();
    const size_t width = size_t(b.Nx());
    for (int z = b.z0; z <= b.z1; ++z)
        for (int y = b.y0; y <= b.y1; ++y, at += width) {
            Block* row = &grid.At(b.x0, y, z);
            if (seen) {
                Digest sums = *seen; // a local, which the writes of the cubes cannot alias
                for (size_t x = 0; x < width; ++x) {
                    const uint64_t v = row[x].Bits();
                    sums.Add(v);
                    row[x] = FromBits(v ^ at[x].Bits());
                }
                *seen = sums;
            } else {
                for (size_t x = 0; x < width; ++x)
                    row[x] = FromBits(row[x].Bits() ^ at[x].Bits());
            }
        }
}

} // namespace t7
