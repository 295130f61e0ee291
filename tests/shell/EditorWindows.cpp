// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWindows.h"
#include "MnemonicText.h"

#include "core/document/InfoTexts.h"
#include "core/edit/AutoSlope.h"
#include "core/style/CZantStyle.h"
#include "shell/app/HelpWindow.h"
#include "shell/app/ToolWindows.h"
#include "shell/cubeedit/CCubeEditDlg.h"
#include "shell/dialogs/CAboutDlg.h"
#include "shell/dialogs/CAutoSlopeDlg.h"
#include "shell/dialogs/CCarDlg.h"
#include "shell/dialogs/CExportDlg.h"
#include "shell/dialogs/CInfoDlg.h"
#include "shell/dialogs/CNewMapDlg.h"
#include "shell/dialogs/CObjectDlg.h"
#include "shell/dialogs/CTextureDlg.h"
#include "shell/dialogs/CWorkingDialog.h"
#include "shell/view/CFindTilesDlg.h"
#include "shell/view/CMapProblemsWnd.h"
#include "shell/view/CMiniMapWnd.h"
#include "shell/view/CSelectorDlg.h"
#include "shell/view/CTilesWnd.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace t7::test {

namespace {

// Hands the window to the caller's pointer and returns it as a plain one. The raw pointer is read
// before the move, which leaves the argument null. A window already in owned is destroyed by the
// assignment.
template <class T> QWidget* Own(std::unique_ptr<QWidget>& owned, std::unique_ptr<T> window) {
    T* raw = window.get();
    owned = std::move(window);
    return raw;
}

} // namespace

// Pairs each name with a function that yields the window when called. The first six come from
// tools, which keeps them, and leave owned untouched; the others are made anew at each call and
// live as long as owned holds them. The functions keep references to tools and style, so both must
// outlive the returned list.
std::vector<EditorWindow> EditorWindows(ToolWindows& tools, const CZantStyle& style) {
    const CZantStyle& s = style;
    return {
        {"Cube Edit", [&tools](auto&) -> QWidget* { return tools.CubeEdit(); }},
        {"Selector", [&tools](auto&) -> QWidget* { return tools.Selector(); }},
        {"Mini Map", [&tools](auto&) -> QWidget* { return tools.MiniMap(); }},
        {"Map Problems", [&tools](auto&) -> QWidget* { return tools.Problems(); }},
        {"Tiles", [&tools](auto&) -> QWidget* { return tools.Tiles(); }},
        {"Find and Replace Tiles", [&tools](auto&) -> QWidget* { return tools.FindTiles(); }},
        {"Export", [](auto& owned) { return Own(owned, std::make_unique<CExportDlg>(true)); }},
        {"New Map", [&s](auto& owned) { return Own(owned, std::make_unique<CNewMapDlg>(s)); }},
        {"Car", [&s](auto& owned) { return Own(owned, std::make_unique<CCarDlg>(s)); }},
        {"Object", [&s](auto& owned) { return Own(owned, std::make_unique<CObjectDlg>(s)); }},
        {"Auto Slope",
         [](auto& owned) {
             // A box of 3 by 5 cubes in the single layer 3.
             return Own(owned, std::make_unique<CAutoSlopeDlg>(Selection{10, 10, 3, 12, 14, 3},
                                                               AutoSlope::Direction::North));
         }},
        {"Information",
         [](auto& owned) {
             const auto parts = InfoTexts::Split(InfoTexts::Text(InfoTexts::Welcome));
             // The body is the source text that translations are looked up by, so the window shows
             // it in the installed language, or unchanged if there is no translation.
             return Own(owned, std::make_unique<CInfoDlg>(QCoreApplication::translate(
                                   InfoTexts::TranslationContext, parts->body.c_str())));
         }},
        {"About", [](auto& owned) { return Own(owned, std::make_unique<CAboutDlg>()); }},
        {"Texture picker",
         [&s](auto& owned) {
             return Own(owned, std::make_unique<CTextureDlg>(s.lidTiles, s.lidTileCount,
                                                             CTextureDlg::LidTitle()));
         }},
        {"Working",
         [](auto& owned) {
             auto dialog = std::make_unique<CWorkingDialog>();
             // Create runs before ownership passes on. A failure is recorded, but the window is
             // still returned.
             EXPECT_TRUE(dialog->Create());
             return Own(owned, std::move(dialog));
         }},
        {"Help", [](auto& owned) { return Own(owned, std::make_unique<HelpWindow>()); }},
    };
}

// Compares the width of each text widget below window, at any depth, with the width its text
// needs, and returns one sentence for each that is too narrow; an empty result means that nothing
// is cut off. Widths are taken as they stand, so the layout must be done before the call.
std::vector<std::string> ClippedTexts(QWidget* window) {
    std::vector<std::string> problems;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Asks whether the widget would show if window did, so this also works on a window that is
        // not shown itself, and passes over widgets that are hidden within it.
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label that wraps can grow in height instead, so its width says nothing about
            // clipping.
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
            needed = label->minimumSizeHint().width();
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            // A push button's size hint has a least width of its own: count the text alone.
            if (push->text().isEmpty())
                continue;
            text = push->text();
            // Leaves 8 pixels beside the text: one that is 50 pixels wide needs a button of 58.
            needed = push->fontMetrics().horizontalAdvance(ShownText(text)) + 8;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            text = button->text();
            needed = button->sizeHint().width();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            text = group->title();
            needed = group->minimumSizeHint().width();
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            // The first item only identifies the box in the message; the width needed comes from
            // the size hint of the whole box.
            text = list->count() > 0 ? list->itemText(0) : QString();
            needed = list->sizeHint().width();
        } else {
            // Other kinds of widget are not measured.
            continue;
        }
        // An exact fit passes: 58 pixels for a need of 58 is not reported, 57 is.
        if (widget->width() < needed)
            problems.push_back(std::string(widget->metaObject()->className()) + " \"" +
                               text.toStdString() + "\" is " + std::to_string(widget->width()) +
                               " pixels wide, needs " + std::to_string(needed));
    }
    return problems;
}

} // namespace t7::test
