// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/map/Block.h"
#include "core/map/CityMap.h"
#include "core/map/CubeBox.h"
#include "core/map/MapObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace t7 {

class MapGrid;

// One change of a map that can be made and taken back exactly: boxes of blocks, lists of
// single cubes, object records and the map's other sections, each with its values before and
// after, in the order they were added.
//
// A box is kept in one of two forms. While it is being built it holds both sides. Packed, it
// holds each cube's before value XOR its after value, which makes it and takes it back alike,
// and a digest of each side, against which the map's cubes are checked before anything is
// written: one copy of the box instead of two. A list of cubes scattered over the grid is kept
// packed the same way, each cube with its place: memory for the cubes that change only.
class MapEdit {
public:
    bool IsEmpty() const { return m_changes.empty(); }
    // How many box and record changes the edit holds.
    size_t ChangeCount() const { return m_changes.size(); }
    // The bytes the edit holds in memory, its values and its bookkeeping.
    size_t ByteCost() const;
    // The smallest box holding every box of cubes the edit changes; empty when it has none.
    CubeBox BlockBounds() const;
    // Whether the edit changes the object list.
    bool ChangesObjects() const;

    // Adds a change of the cubes of box cut to the grid, whose values before and after both
    // start as grid's blocks there, and returns the after values for the caller to change: x
    // fastest, then y, then z. The span stays valid while the edit lives, is not copied and is
    // not packed. No cube of box inside the grid adds nothing and returns an empty span.
    std::span<Block> ChangeBlocks(const MapGrid& grid, const CubeBox& box);
    // Adds a packed change of the run of after.size() cubes from (x, y, z) on along x to after,
    // keeping only the stretch from the first cube that differs from grid to the last one;
    // nothing when none differs or the run does not lie wholly inside the grid. A stretch of the
    // same columns in the next row of the same layer as the change before it joins that change.
    void ChangeRun(const MapGrid& grid, int x, int y, int z, std::span<const Block> after);
    // Adds a change of every cube, from current to next, keeping only the runs that differ.
    void ReplaceGrid(const MapGrid& current, const MapGrid& next);
    // Adds a packed change of cube (x, y, z) from grid's block to after; nothing when they are
    // equal or the cube lies outside the grid. Cubes added one after another make one list.
    // Precondition: no cube is added twice to the same list (a box or record change between two
    // additions starts a new list).
    void ChangeCube(const MapGrid& grid, int x, int y, int z, const Block& after);

    // Add a change of the object list: record put in at index (the records from index on move
    // up), the record at index taken out (later ones move down), or the record at index changed.
    void InsertObject(size_t index, const MapObject& record);
    void EraseObject(size_t index, const MapObject& record);
    void ChangeObject(size_t index, const MapObject& before, const MapObject& after);
    // Adds a change of everything but the style number, grid and objects (the sections carried
    // unchanged and the car models the bound style lacks) from before's to after's.
    void ChangeSections(const CityMap& before, const CityMap& after);

    // Packs every box change and leaves out the changes that change nothing: a box whose cubes
    // stay as they were, a record changed to itself. The edit makes and takes back the same as
    // before; spans from ChangeBlocks are no longer the after values.
    void Pack();

    // Adds the changes of later after these. A change of a record that continues the change of
    // the same record just before it becomes one change with the first one's before and the
    // second one's after; one that comes back to where it started goes.
    void Append(MapEdit later);

    // Makes the changes on map from the first to the last. Refuses, leaving map exactly as it
    // was, when a change does not fit it: a box not wholly inside the grid, values that do not
    // fill the box, an index outside the list, a before value other than what map holds there
    // (for a packed box: cubes whose digest is not that of the before values), sections other
    // than the before ones, or no memory for the records or sections added.
    bool ApplyTo(CityMap& map) const;
    // Takes the changes back from the last to the first, by the same rules with the after
    // values in place of the before values.
    bool RevertOn(CityMap& map) const;

private:
    // Two running sums over a sequence of 8-byte values: every change of one value, and nearly
    // every other change, changes them.
    struct Digest {
        uint64_t sum = 0;
        uint64_t weighted = 0;

        void Add(uint64_t v) {
            sum += v;
            weighted += sum;
        }
        friend bool operator==(const Digest&, const Digest&) = default;
    };
    struct BlockChange {
        CubeBox box;
        // Unpacked: the values after, x fastest, then y, then z. Packed: before XOR after.
        std::vector<Block> values;
        // Unpacked only: the values before.
        std::vector<Block> before;
        // Packed only: the digests of the two sides.
        Digest beforeDigest, afterDigest;
        bool packed = false;
    };
    // Always packed: the grid index of each cube and its before XOR after value.
    struct CubeListChange {
        std::vector<uint32_t> indexes;
        std::vector<Block> values;
        Digest beforeDigest, afterDigest;
    };
    // An added record has no before, a removed one no after.
    struct ObjectChange {
        size_t index = 0;
        std::optional<MapObject> before;
        std::optional<MapObject> after;
    };
    // The members of a map that ChangeSections changes.
    struct Sections {
        std::vector<uint8_t> passThroughData;
        std::array<uint8_t, 108> passThroughBlock{};
        std::vector<PassThroughRecord> passThroughRecords;
        std::vector<uint8_t> unboundCarModels;
        size_t boundCarCount = 0;

        static Sections Of(const CityMap& map);
        bool IsIn(const CityMap& map) const;
        // Throws std::bad_alloc, leaving map as it was, when the memory cannot be had.
        void WriteTo(CityMap& map) const;
        size_t ByteCost() const;
        friend bool operator==(const Sections&, const Sections&) = default;
    };
    // Held apart, so that a change in the list costs no more for them.
    struct SectionsChange {
        std::shared_ptr<const Sections> before, after;
    };
    using Change = std::variant<BlockChange, CubeListChange, ObjectChange, SectionsChange>;

    // Makes the changes (forward) or takes them back.
    bool Run(CityMap& map, bool forward) const;
    static bool Make(CityMap& map, const Change& change, bool forward);
    static bool MakePacked(MapGrid& grid, const BlockChange& change, bool forward);
    static bool MakeCubes(MapGrid& grid, const CubeListChange& change, bool forward);
    // The smallest box holding the listed cubes.
    static CubeBox Bounds(const CubeListChange& change);
    // XORs the cubes of box (inside the grid) with diff, adding their values as they were to
    // seen when it is given.
    static void Flip(MapGrid& grid, const CubeBox& box, const std::vector<Block>& diff,
                     Digest* seen);

    std::vector<Change> m_changes;
};

} // namespace t7
