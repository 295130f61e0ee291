// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"
#include "core/map/CubeBox.h"
#include "core/text/UiText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace t7 {

class MapGrid;

// Pasting "T7_MAP" clipboard bytes into the map: where the cubes go for a selection, and the
// edit that puts them there.
class ClipboardPaste {
public:
    enum class Result { Pasted, NoSelection, BadData, WontFit, WrongShape };

    // The messages, marked for translation under this context.
    static constexpr const char* TranslationContext = "t7::ClipboardPaste";
    static constexpr const char* NoSelectionToPaste =
        T7_TRANSLATE_NOOP("t7::ClipboardPaste", "No selection to paste into!");
    static constexpr const char* BadDataMessage =
        T7_TRANSLATE_NOOP("t7::ClipboardPaste", "Error: Cannot get the clipboard data!");
    static constexpr const char* WontFitMessage =
        T7_TRANSLATE_NOOP("t7::ClipboardPaste", "Map blocks on the clipboard wouldn't fit there!");
    static constexpr const char* WrongShapeMessage = T7_TRANSLATE_NOOP(
        "t7::ClipboardPaste", "Selected area is not the same shape as the clipboard blocks!");

    // Whether data pastes at selection: a one-cube selection takes the box with its first cube
    // there if it fits in the grid; a larger selection must have the box's shape. An empty
    // selection is reported before the data is looked at, bad data before the shape.
    static Result Check(std::span<const uint8_t> data, const CubeBox& selection);
    // The paste of data at selection as a change of the box; an empty edit on every result of
    // Check but Pasted.
    static MapEdit Edit(std::span<const uint8_t> data, const CubeBox& selection,
                        const MapGrid& grid);

    // The message that reports result; null for Pasted.
    static const char* Message(Result result);

    // The question to ask before pasting blocks whose style tag is tagData (empty without one)
    // into a map drawn with the style of digest styleSha256 (empty when it is not known):
    // nothing when the blocks come from the same style or carry no tag that reads.
    static std::optional<UiText> StyleQuestion(std::span<const uint8_t> tagData,
                                               const std::string& styleSha256);
};

} // namespace t7
