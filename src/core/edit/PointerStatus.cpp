// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PointerStatus.h"

#include "core/edit/CubeEditMerge.h"
#include "core/edit/ObjectList.h"
#include "core/edit/RotationText.h"
#include "core/map/Block.h"
#include "core/map/MapObject.h"

namespace t7 {

// Builds the status bar's text for a cube or a record from decimal numbers and from names and
// formats other editor classes own. CubeText gets its type name through BlockTypeName, and
// ObjectText takes degrees from ObjectList and their text from RotationText.
std::string PointerStatus::BlockTypeName(int type) {
    // The Cube Edit list starts with "[Unchanged]"; type n is entry n + 1.
    const auto names = CubeEditMerge::BlockTypeEntries();
    // The sign test must come first: size_t(-1) + 1 wraps to 0 and would pick "[Unchanged]".
    if (type >= 0 && size_t(type) + 1 < names.size())
        return names[size_t(type) + 1];
    return "type " + std::to_string(type);
}

std::string PointerStatus::CubeText(int x, int y, int z, const Block& block) {
    return "x " + std::to_string(x) + ", y " + std::to_string(y) + ", z " + std::to_string(z) +
           ": " + BlockTypeName(block.BlockType()) + ", lid " + std::to_string(block.lid) +
           ", slope " + std::to_string(block.Slope());
}

std::string PointerStatus::ObjectText(int index, const MapObject& object) {
    const ObjectFields fields = ObjectList::FieldsOf(object);
    // Coordinates are printed as stored, so a height of -1 shows as 65535.
    return std::string(object.IsCar() ? "Car " : "Object ") + std::to_string(index) + ": type " +
           std::to_string(fields.type) + " at " + std::to_string(object.x) + ", " +
           std::to_string(object.y) + ", " + std::to_string(object.z) + ", rotation " +
           RotationText::Format(fields.rotation);
}

} // namespace t7
