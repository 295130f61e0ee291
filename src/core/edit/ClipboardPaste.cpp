// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ClipboardPaste.h"

#include "core/format/ClipboardBlock.h"
#include "core/format/ClipboardStyleTag.h"
#include "core/map/MapGrid.h"

#include <cstring>
#include <optional>

namespace t7 {

namespace {

// The box a paste of data at selection writes, or why there is none.
ClipboardPaste::Result Place(std::span<const uint8_t> data, const CubeBox& selection,
                             CubeBox& box) {
    using Result = ClipboardPaste::Result;
    if (selection.IsEmpty())
        return Result::NoSelection;
    const std::optional<CubeBox> header = ClipboardBlock::ReadHeader(data);
    if (!header)
        return Result::BadData;

    const bool sameShape = selection.Nx() == header->Nx() && selection.Ny() == header->Ny() &&
                           selection.Nz() == header->Nz();
    if (selection.CubeCount() != 1 && !sameShape)
        return Result::WrongShape;
    // For a one-cube selection this is the fit rule; for a larger one it only refuses a
    // selection that reaches outside the grid, which no command makes.
    box = CubeBox::FromCorner(selection.x0, selection.y0, selection.z0, header->Nx(), header->Ny(),
                              header->Nz());
    if (!box.InsideGrid())
        return Result::WontFit;
    return Result::Pasted;
}

} // namespace

ClipboardPaste::Result ClipboardPaste::Check(std::span<const uint8_t> data,
                                             const CubeBox& selection) {
    CubeBox box;
    return Place(data, selection, box);
}

MapEdit ClipboardPaste::Edit(std::span<const uint8_t> data, const CubeBox& selection,
                             const MapGrid& grid) {
    MapEdit edit;
    CubeBox box;
    if (Place(data, selection, box) != Result::Pasted)
        return edit;
    // The box lies inside the grid, so the edit's blocks are exactly the clipboard's cubes in
    // their order.
    const std::span<Block> after = edit.ChangeBlocks(grid, box);
    std::memcpy(static_cast<void*>(after.data()), data.data() + ClipboardBlock::HeaderSize,
                sizeof(Block) * after.size());
    return edit;
}

const char* ClipboardPaste::Message(Result result) {
    switch (result) {
    case Result::Pasted:
        return nullptr;
    case Result::NoSelection:
        return NoSelectionToPaste;
    case Result::BadData:
        return BadDataMessage;
    case Result::WontFit:
        return WontFitMessage;
    case Result::WrongShape:
        return WrongShapeMessage;
    }
    return nullptr;
}

std::optional<UiText> ClipboardPaste::StyleQuestion(std::span<const uint8_t> tagData,
                                                    const std::string& styleSha256) {
    const std::optional<ClipboardStyleTag> tag = ClipboardStyleTag::Decode(tagData);
    if (!tag || tag->sha256 == styleSha256)
        return std::nullopt;
    return T7_TR("t7::ClipboardPaste", "These blocks were copied from a map drawn with %1. Their "
                                       "tiles will show this style's pictures. Paste anyway?")
        .Arg(tag->styleName);
}

} // namespace t7
