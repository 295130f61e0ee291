// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/CubeEditMerge.h"

#include "core/edit/FaceTile.h"
#include "core/map/MapGrid.h"
#include "core/text/UiText.h"

#include <algorithm>
#include <cstring>

namespace t7 {

namespace {

// The shell translates the words of the lists, "[Unchanged]" and the block types, where it shows
// them.
constexpr const char* Unchanged = T7_TRANSLATE_NOOP("t7::CubeEditMerge", "[Unchanged]");
constexpr const char* LidRotationList[] = {Unchanged, "0", "90", "180", "270"};
constexpr const char* BlockTypeList[] = {Unchanged,
                                         T7_TRANSLATE_NOOP("t7::CubeEditMerge", "Air"),
                                         T7_TRANSLATE_NOOP("t7::CubeEditMerge", "Water"),
                                         T7_TRANSLATE_NOOP("t7::CubeEditMerge", "Road"),
                                         T7_TRANSLATE_NOOP("t7::CubeEditMerge", "Pavement"),
                                         T7_TRANSLATE_NOOP("t7::CubeEditMerge", "Field"),
                                         T7_TRANSLATE_NOOP("t7::CubeEditMerge", "Building")};
constexpr const char* TrafficLightList[] = {Unchanged, "0: 000", "1: 001", "2: 010", "3: 011",
                                            "4: 100",  "5: 101", "6: 110", "7: 111"};
constexpr const char* RemapList[] = {Unchanged, "0", "1", "2", "3"};

// The eight bytes of a block as one little-endian number: type word in bits 0-15, extension
// byte in 16-23, then the five tiles a byte each.
constexpr int ExtShift = 16;

// The bits of that number that hold the face's tile.
uint64_t TileBits(CubeFace face) {
    Block probe;
    if (uint8_t* tile = FaceTile::Byte(probe, face))
        *tile = 0xFF;
    return probe.Bits();
}

// A property's bit range in the type word or extension byte and the one mask bit that stands
// for it.
struct Property {
    uint16_t range;
    uint16_t flag;
};

constexpr Property TypeProperties[] = {
    {Block::DirUp, Block::DirUp},     {Block::DirDown, Block::DirDown},
    {Block::DirLeft, Block::DirLeft}, {Block::DirRight, Block::DirRight},
    {Block::TypeMask, 0x0010},        {Block::FlatBit, Block::FlatBit},
    {Block::SlopeMask, 0x0100},       {Block::RotationMask, 0x4000},
};
constexpr Property ExtProperties[] = {
    {Block::TrafficLightMask, 0x01}, {Block::RemapMask, 0x08},  {Block::FlipTopBottomBit, 0x20},
    {Block::FlipLeftRightBit, 0x40}, {Block::RailwayBit, 0x80},
};

// The masks of the properties that differ somewhere in diff (bits of the type word or the
// extension byte).
template <size_t N> unsigned MixedFlags(unsigned diff, const Property (&properties)[N]) {
    unsigned mixed = 0;
    for (const Property& p : properties)
        if (diff & p.range)
            mixed |= p.flag;
    return mixed;
}

// The bits of a mask's properties that are mixed (any bit of the range set), whole ranges.
template <size_t N> unsigned MixedRanges(unsigned mask, const Property (&properties)[N]) {
    unsigned ranges = 0;
    for (const Property& p : properties)
        if (mask & p.range)
            ranges |= p.range;
    return ranges;
}

uint64_t Load(const Block* b) {
    uint64_t v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

CubeEditMerge::Check CheckOf(bool mixed, bool on) {
    if (mixed)
        return CubeEditMerge::Check::Greyed;
    return on ? CubeEditMerge::Check::Checked : CubeEditMerge::Check::Clear;
}

// The list entry of a field value, -1 when the list has no entry for it.
int EntryOf(bool mixed, int value, std::span<const char* const> entries) {
    if (mixed)
        return 0;
    return value + 1 < int(entries.size()) ? value + 1 : -1;
}

// Sets or clears the mask flag of a property and, if the property is not mixed, the reference
// bits; the rest of the property's mask range is cleared.
template <typename T> void SetMixed(T& mask, Property p, bool mixed) {
    mask = T(mask & ~p.range);
    if (mixed)
        mask = T(mask | p.flag);
}

} // namespace

std::span<const char* const> CubeEditMerge::LidRotationEntries() {
    return LidRotationList;
}
std::span<const char* const> CubeEditMerge::BlockTypeEntries() {
    return BlockTypeList;
}
std::span<const char* const> CubeEditMerge::TrafficLightEntries() {
    return TrafficLightList;
}
std::span<const char* const> CubeEditMerge::RemapEntries() {
    return RemapList;
}

void CubeEditMerge::Refresh(const MapGrid& grid, const CubeBox& selection) {
    referenceBlock = Block{};
    typeMixed = 0;
    extMixed = 0;
    faceMixed.fill(0);

    const CubeBox box = selection.ClippedToGrid();
    if (box.IsEmpty())
        return;
    const auto [x0, y0, z0, x1, y1, z1] = box;
    // Every block is compared with the first, so the order of the visit makes no difference
    // to the result; memory order is the fast one.
    referenceBlock = grid.At(x0, y0, z0);
    const uint64_t reference = referenceBlock.Bits();
    const int width = x1 - x0 + 1;
    uint64_t diff = 0;
    for (int z = z0; z <= z1; ++z) {
        for (int y = y0; y <= y1; ++y) {
            const Block* row = &grid.At(x0, y, z);
            uint64_t rowDiff = 0;
            for (int i = 0; i < width; ++i)
                rowDiff |= Load(row + i) ^ reference;
            diff |= rowDiff;
        }
    }

    typeMixed = uint16_t(MixedFlags(unsigned(diff & 0xFFFF), TypeProperties));
    extMixed = uint8_t(MixedFlags(unsigned((diff >> ExtShift) & 0xFF), ExtProperties));
    for (const CubeFace face : AllCubeFaces)
        faceMixed[size_t(face)] = (diff & TileBits(face)) != 0;
}

Block CubeEditMerge::PreviewBlock() const {
    Block b = referenceBlock;
    if (typeMixed & Block::SlopeMask)
        b.SetSlope(0);
    if (extMixed & Block::FlipTopBottomBit)
        b.SetFlipTopBottom(false);
    if (extMixed & Block::FlipLeftRightBit)
        b.SetFlipLeftRight(false);
    return b;
}

CubeEditMerge::FaceFlags CubeEditMerge::PreviewFaceMixed() const {
    return faceMixed;
}

CubeEditMerge::Controls CubeEditMerge::ShownControls() const {
    const Block& r = referenceBlock;
    const auto type = [this, &r](uint16_t range) {
        return CheckOf((typeMixed & range) != 0, (r.type & range) != 0);
    };
    const auto ext = [this, &r](uint8_t range) {
        return CheckOf((extMixed & range) != 0, (r.ext & range) != 0);
    };
    Controls c;
    c.up = type(Block::DirUp);
    c.down = type(Block::DirDown);
    c.left = type(Block::DirLeft);
    c.right = type(Block::DirRight);
    c.lidRotation =
        EntryOf((typeMixed & Block::RotationMask) != 0, r.LidRotation(), LidRotationEntries());
    c.flat = type(Block::FlatBit);
    c.blockType = EntryOf((typeMixed & Block::TypeMask) != 0, r.BlockType(), BlockTypeEntries());
    c.flipLeftRight = ext(Block::FlipLeftRightBit);
    c.flipTopBottom = ext(Block::FlipTopBottomBit);
    c.trafficLight =
        EntryOf((extMixed & Block::TrafficLightMask) != 0, r.TrafficLight(), TrafficLightEntries());
    c.slope =
        (typeMixed & Block::SlopeMask) ? std::string(MixedSlopeText) : std::to_string(r.Slope());
    c.remap = EntryOf((extMixed & Block::RemapMask) != 0, r.Remap(), RemapEntries());
    c.railway = ext(Block::RailwayBit);
    return c;
}

void CubeEditMerge::ReadControls(const Controls& c, const Block& workingBlock,
                                 const FaceFlags& previewFaceMixed) {
    Block& r = referenceBlock;
    for (const CubeFace face : AllCubeFaces) {
        const size_t i = size_t(face);
        faceMixed[i] = previewFaceMixed[i] ? 1 : 0;
        uint8_t* tile = FaceTile::Byte(r, face);
        if (!previewFaceMixed[i] && tile)
            *tile = FaceTile::Tile(workingBlock, face);
    }

    const auto typeCheck = [this, &r](Check check, uint16_t bit) {
        SetMixed(typeMixed, {bit, bit}, check == Check::Greyed);
        if (check != Check::Greyed)
            r.type = uint16_t(check == Check::Checked ? (r.type | bit) : (r.type & ~bit));
    };
    const auto extCheck = [this, &r](Check check, uint8_t bit) {
        SetMixed(extMixed, {bit, bit}, check == Check::Greyed);
        if (check != Check::Greyed)
            r.ext = uint8_t(check == Check::Checked ? (r.ext | bit) : (r.ext & ~bit));
    };
    // A list entry above 0 sets the field to entry - 1; "[Unchanged]" or no entry leaves it.
    const auto typeList = [this](int entry, Property p, auto set) {
        SetMixed(typeMixed, p, entry <= 0);
        if (entry > 0)
            set(entry - 1);
    };
    const auto extList = [this](int entry, Property p, auto set) {
        SetMixed(extMixed, p, entry <= 0);
        if (entry > 0)
            set(entry - 1);
    };

    typeCheck(c.up, Block::DirUp);
    typeCheck(c.down, Block::DirDown);
    typeCheck(c.left, Block::DirLeft);
    typeCheck(c.right, Block::DirRight);
    typeList(c.blockType, TypeProperties[4], [&r](int v) { r.SetBlockType(v); });
    const std::optional<int> slope = ScanSlope(c.slope);
    SetMixed(typeMixed, TypeProperties[6], !slope.has_value());
    if (slope)
        r.SetSlope(*slope);
    typeCheck(c.flat, Block::FlatBit);
    typeList(c.lidRotation, TypeProperties[7], [&r](int v) { r.SetLidRotation(v); });
    extList(c.trafficLight, ExtProperties[0], [&r](int v) { r.SetTrafficLight(v); });
    extList(c.remap, ExtProperties[1], [&r](int v) { r.SetRemap(v); });
    extCheck(c.flipTopBottom, Block::FlipTopBottomBit);
    extCheck(c.flipLeftRight, Block::FlipLeftRightBit);
    extCheck(c.railway, Block::RailwayBit);
}

uint64_t CubeEditMerge::KeptBits() const {
    uint64_t keep = uint64_t(MixedRanges(typeMixed, TypeProperties)) |
                    (uint64_t(MixedRanges(extMixed, ExtProperties)) << ExtShift);
    for (const CubeFace face : AllCubeFaces)
        if (faceMixed[size_t(face)])
            keep |= TileBits(face);
    return keep;
}

MapEdit CubeEditMerge::Edit(const MapGrid& grid, const CubeBox& selection) const {
    MapEdit edit;
    const CubeBox box = selection.ClippedToGrid();
    if (box.IsEmpty())
        return edit;
    const auto [x0, y0, z0, x1, y1, z1] = box;
    const uint64_t keep = KeptBits();
    const uint64_t written = referenceBlock.Bits() & ~keep;
    // Row by row, so that the edit holds only the runs that change.
    std::array<Block, MapGrid::Width> row;
    const size_t width = size_t(x1 - x0 + 1);
    const std::span<Block> blocks(row.data(), width);
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y) {
            std::copy_n(&grid.At(x0, y, z), width, row.begin());
            WriteBlocks(blocks, keep, written);
            edit.ChangeRun(grid, x0, y, z, blocks);
        }
    return edit;
}

void CubeEditMerge::WriteBlocks(std::span<Block> blocks, uint64_t keep, uint64_t written) {
    for (Block& block : blocks) {
        const uint64_t v = (Load(&block) & keep) | written;
        std::memcpy(static_cast<void*>(&block), &v, sizeof v);
    }
}

std::optional<int> CubeEditMerge::ScanSlope(std::string_view text) {
    size_t i = 0;
    const auto blank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
    };
    while (i < text.size() && blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    // Only the lowest six bits are kept, so the digits are summed modulo 64: no overflow
    // however long the number.
    unsigned value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = (value * 10 + unsigned(text[i] - '0')) & 63;
    if (negative)
        value = (64 - value) & 63;
    return int(value);
}

} // namespace t7
