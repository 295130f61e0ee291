// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/PointerStatus.h"

#include "core/edit/CubeEditMerge.h"
#include "core/edit/ObjectList.h"
#include "core/edit/RotationText.h"
#include "core/map/Block.h"
#include "core/map/MapObject.h"

namespace t7 {

// Builds the status texts for a cube or a record from translatable templates with numbered
// arguments. CubeText names the block type through BlockTypeName, while ObjectText borrows the
// dialog conversion for type and rotation.
UiText PointerStatus::BlockTypeName(int type) {
    // The Cube Edit list starts with "[Unchanged]"; type n is entry n + 1.
    const auto names = CubeEditMerge::BlockTypeEntries();
    // The sign test must precede the cast, as a negative type would turn into a huge index. Type 0
    // takes entry 1.
    if (type >= 0 && size_t(type) + 1 < names.size())
        return UiText(CubeEditMerge::TranslationContext, names[size_t(type) + 1]);
    return T7_TR("t7::PointerStatus", "type %1").Arg(type);
}

UiText PointerStatus::CubeText(int x, int y, int z, const Block& block) {
    return T7_TR("t7::PointerStatus", "x %1, y %2, z %3: %4, lid %5, slope %6")
        .Arg(x)
        .Arg(y)
        .Arg(z)
        .Arg(BlockTypeName(block.BlockType()))
        .Arg(int(block.lid))
        .Arg(int(block.Slope()));
}

UiText PointerStatus::ObjectText(int index, const MapObject& object) {
    const ObjectFields fields = ObjectList::FieldsOf(object);
    UiText text = object.IsCar()
                      ? T7_TR("t7::PointerStatus", "Car %1: type %2 at %3, %4, %5, rotation %6")
                      : T7_TR("t7::PointerStatus", "Object %1: type %2 at %3, %4, %5, rotation %6");
    // Both templates number their places alike, so one chain serves cars and objects. The position
    // comes from the record itself, but rotation is in degrees: 256 units shows as 90.
    return text.Arg(index)
        .Arg(int(fields.type))
        .Arg(int(object.x))
        .Arg(int(object.y))
        .Arg(int(object.z))
        .Arg(RotationText::Format(fields.rotation));
}

} // namespace t7
