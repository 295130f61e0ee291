// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/edit/Selection.h"

namespace t7::test {

// The test program started again with this first argument and a map path runs a whole editor
// in its own process, for the tests that kill one: it opens the map, makes ChildEdit through the
// Cube Edit window, prints "edited" and then runs until it is killed (or a minute has passed).
inline constexpr const char* EditorChildOption = "--editor-child";

// The edit: every cube of the box becomes of block type ChildEditBlockType.
inline constexpr Selection ChildEditBox{40, 50, 2, 43, 52, 3};
inline constexpr int ChildEditBlockType = 5;

// The child's main; argv[1] is EditorChildOption, argv[2] the map.
int RunEditorChild(int argc, char** argv);

} // namespace t7::test
