// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/edit/CubeFace.h"
#include "core/map/Block.h"
#include "core/map/CubeBox.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace t7 {

class MapGrid;

// The Cube Edit window's logic: merges the selected blocks into one reference block with masks
// of the properties that differ, turns that into control values, and turns the controls back
// into the edit of the selected blocks.
class CubeEditMerge {
public:
    // A three-state check box; Greyed means the property is mixed and is to be left alone.
    enum class Check : uint8_t { Clear, Checked, Greyed };

    // What the thirteen property controls show, in the window's tab order. A list value is the
    // entry index: 0 "[Unchanged]", n + 1 for field value n, -1 for no selection.
    struct Controls {
        Check up = Check::Clear;
        Check down = Check::Clear;
        Check left = Check::Clear;
        Check right = Check::Clear;
        int lidRotation = 0;
        Check flat = Check::Clear;
        int blockType = 0;
        Check flipLeftRight = Check::Clear;
        Check flipTopBottom = Check::Clear;
        int trafficLight = 0;
        std::string slope;
        int remap = 0;
        Check railway = Check::Clear;

        friend bool operator==(const Controls&, const Controls&) = default;
    };

    // One flag per face, indexed by CubeFace.
    using FaceFlags = std::array<uint8_t, CubeFaceCount>;

    // The drop-down lists' entries, "[Unchanged]" first; their words are marked for translation
    // under this context.
    static constexpr const char* TranslationContext = "t7::CubeEditMerge";
    static std::span<const char* const> LidRotationEntries();
    static std::span<const char* const> BlockTypeEntries();
    static std::span<const char* const> TrafficLightEntries();
    static std::span<const char* const> RemapEntries();
    static constexpr const char* MixedSlopeText = "[--]";

    // Merges the blocks of selection (clipped to the grid) into referenceBlock and the masks.
    // An empty selection leaves an all-zero block and nothing mixed.
    void Refresh(const MapGrid& grid, const CubeBox& selection);

    // The preview's working block and flags after Refresh: the reference block with a mixed
    // slope and mixed flips cleared, and faceMixed.
    Block PreviewBlock() const;
    FaceFlags PreviewFaceMixed() const;
    // The control values after Refresh.
    Controls ShownControls() const;

    // Reads the controls and the preview's working block and flags into referenceBlock and
    // the masks: the first half of the Apply button.
    void ReadControls(const Controls& controls, const Block& workingBlock,
                      const FaceFlags& previewFaceMixed);
    // The second half: every property that is not mixed written to every block of selection
    // cut to the grid, as an edit; an empty edit when no cube of the selection lies inside.
    MapEdit Edit(const MapGrid& grid, const CubeBox& selection) const;

    // The integer at the start of text as a "%d" scan reads it (leading blanks and a sign
    // accepted, anything after the digits ignored), reduced to its lowest six bits; none when
    // no digits follow the blanks and sign.
    static std::optional<int> ScanSlope(std::string_view text);

    Block referenceBlock;
    // Laid out like Block::type and Block::ext; a property is mixed when any bit of its range is
    // set. Refresh and ReadControls set only the lowest bit of a range.
    uint16_t typeMixed = 0;
    uint8_t extMixed = 0;
    // Non-zero where a face's tile differs or is to be left alone.
    FaceFlags faceMixed{};

private:
    // The bits every written block keeps: those of mixed properties and mixed faces.
    uint64_t KeptBits() const;
    // Sets every block to its kept bits and the written ones.
    static void WriteBlocks(std::span<Block> blocks, uint64_t keep, uint64_t written);
};

} // namespace t7
