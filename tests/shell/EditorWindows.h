// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace t7 {

class CZantStyle;
class ToolWindows;

namespace test {

// One of the editor's windows, for the checks that go over every one of them.
struct EditorWindow {
    const char* name;
    // Builds the window; the test owns what it puts in owned.
    std::function<QWidget*(std::unique_ptr<QWidget>& owned)> build;
};

// Every dialog and tool window, each built as the program builds it: the tool windows of the
// main window's tools, the dialogs on style. Built when asked, so in the language installed then.
std::vector<EditorWindow> EditorWindows(ToolWindows& tools, const CZantStyle& style);

// Every text of a shown window that its control is too narrow to show whole: a label that does
// not wrap, a button's or group box's text, a drop-down list's longest entry. One line each.
std::vector<std::string> ClippedTexts(QWidget* window);

} // namespace test
} // namespace t7
